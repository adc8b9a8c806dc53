/*
 * Fixes at compile time how the window, buttons and labels start out, how often each timer ticks,
 * how many card boxes there are and which pictures they carry. FrmKS hands each entry to the
 * control of the same name as its members are built, and the handlers then show, hide, move and
 * recaption the controls. Of the buttons and labels, only Cmdstart, the title and the two credits
 * show at first. The last check stops the build unless there is one picture for each of the 56
 * pairs.
 */
#pragma once

#include <array>
#include <chrono>

#include "game/grid.h"
#include "toolkit/button.h"
#include "toolkit/label.h"
#include "toolkit/picture_box.h"
#include "toolkit/timer.h"
#include "toolkit/window.h"

// The window and its controls as they are created. Places and sizes are in twips.
namespace game::design {

using namespace std::chrono_literals;
using namespace toolkit;
using enum Alignment;
using enum Slant;
using enum Visibility;

// clang-format off
constexpr Colour black   {  0,   0,   0};
constexpr Colour red     {255,   0,   0};
constexpr Colour orange  {255, 128,   0};
constexpr Colour yellow  {255, 255,   0};
constexpr Colour green   {  0, 255,   0};
constexpr Colour cyan    {  0, 255, 255};
constexpr Colour magenta {255,   0, 255};

// A pixel is 15 twips, so the window opens at 905 by 641 pixels. Its width fits the grid: the last
// column ends at 120 + 13 * 960 + 855 = 13455, which leaves 120 twips on the right as on the left.
constexpr WindowDesign FrmKS {"FrmKS", "Kessamor", {13575, 9615}, black, "kessamor.ico"};

// Cmdpause and Cmdnew can share one place because opening the last card hides Cmdpause before the
// win shows Cmdnew. Cmdstart and Cmdstop can share the access key S because they never show
// together. Cmdstop stands just under the deck, which ends at 4860 + 855 = 5715.
constexpr ButtonDesign
    Cmdstart {"Cmdstart", "&Start",        {4920, 9120}, {3735, 375}, green,   shown},
    Cmdstop  {"Cmdstop",  "&Stop shaking", {4920, 5760}, {3735, 375}, green,   hidden},
    Cmdpause {"Cmdpause", "&Pause",        {3000, 9120}, {1815, 375}, orange,  hidden},
    Cmdquit  {"Cmdquit",  "&Quit",         {5880, 9120}, {1815, 375}, magenta, hidden},
    Cmdnew   {"Cmdnew",   "&New game",     {3000, 9120}, {1815, 375}, cyan,    hidden};

// The figures begin with a blank to match shownNumber(), and are written afresh before their
// labels first show. The lowest of the upper labels end at 840 + 375 = 1215, above the first cards
// at 1320.
constexpr LabelDesign
    Lblotsikko {"Lblotsikko", "KESSAMOR",             { 2280, -120}, {9015, 975}, yellow, 36,    italic,  centred, shown},
    Lblcopy    {"Lblcopy",    "© Kessamor",           {  120, 9000}, {2175, 495}, green,  14.25, italic,  left,    shown},
    Lblwritten {"Lblwritten", "By the Kessamor team", { 9600, 9000}, {3855, 495}, green,  14.25, italic,  left,    shown},
    Lbltime1   {"Lbltime1",   "Used time",            {  360,    0}, {1575, 375}, orange, 12,    upright, centred, hidden},
    Lbltime2   {"Lbltime2",   "Min :",                {  360,  480}, { 735, 375}, orange, 12,    upright, centred, hidden},
    Lbltime3   {"Lbltime3",   "Sec :",                { 1200,  480}, { 735, 375}, orange, 12,    upright, centred, hidden},
    Lbltime4   {"Lbltime4",   " 0",                   {  360,  840}, { 735, 375}, orange, 12,    upright, centred, hidden},
    Lbltime5   {"Lbltime5",   " 0",                   { 1200,  840}, { 735, 375}, orange, 12,    upright, centred, hidden},
    Lblbtime1  {"Lblbtime1",  "Best time",            {11640,    0}, {1575, 375}, red,    12,    upright, centred, hidden},
    Lblbtime2  {"Lblbtime2",  "Min :",                {11640,  480}, { 735, 375}, red,    12,    upright, centred, hidden},
    Lblbtime3  {"Lblbtime3",  "Sec :",                {12480,  480}, { 735, 375}, red,    12,    upright, centred, hidden},
    Lblbtime4  {"Lblbtime4",  " 0",                   {11640,  840}, { 735, 375}, red,    12,    upright, centred, hidden},
    Lblbtime5  {"Lblbtime5",  " 0",                   {12480,  840}, { 735, 375}, red,    12,    upright, centred, hidden},
    Lblpairs1  {"Lblpairs1",  "Pairs left :",         { 5760,  840}, {1455, 375}, cyan,   12,    upright, left,    hidden},
    Lblpairs2  {"Lblpairs2",  " 56",                  { 7200,  840}, { 615, 375}, cyan,   12,    upright, centred, hidden},
    Lblpause   {"Lblpause",   "Paused!",              { 2760,  840}, {1335, 375}, orange, 14.25, upright, left,    hidden};

// Tmr5 and Tmr6 handle one slot per tick, so the sweep lasts 112 * 20 = 2240 ms and the gathering
// 112 * 10 = 1120 ms. The tests wait for these sums, so a new period here needs new waits there.
constexpr TimerDesign
    Tmr1 {"Tmr1",    2ms},
    Tmr2 {"Tmr2", 1000ms},
    Tmr3 {"Tmr3", 1000ms},
    Tmr4 {"Tmr4",  200ms},
    Tmr5 {"Tmr5",   20ms},
    Tmr6 {"Tmr6",   10ms},
    Tmr7 {"Tmr7",   50ms},
    Tmr8 {"Tmr8",  100ms};

// A box of 855 twips in a pitch of 960 leaves 105 twips, or 7 pixels, between neighbours.
constexpr PictureBoxArrayDesign
    Piccard       {"Piccard",       cardCount, cardSize},
    Piccardkuva   {"Piccardkuva",   cardCount, cardSize},
    Piccardtausta {"Piccardtausta", cardCount, cardSize};

// The picture of each pair, by its name in assets/faces/: one line to a row of the start screen.
constexpr std::array subjects {
    "cat",      "elephant", "rabbit",   "pig",       "giraffe",    "frog",      "snail",
    "owl",      "duck",     "penguin",  "butterfly", "bee",        "ladybird",  "snake",
    "fish",     "whale",    "crab",     "octopus",   "turtle",     "sailboat",  "anchor",
    "apple",    "banana",   "cherries", "pineapple", "carrot",     "ice-cream", "cake",
    "tree",     "flower",   "cactus",   "mushroom",  "sun",        "moon",      "rainbow",
    "car",      "train",    "bicycle",  "aeroplane", "helicopter", "rocket",    "house",
    "guitar",   "drum",     "trumpet",  "bell",      "hammer",     "scissors",  "key",
    "umbrella", "snowman",  "clock",    "crown",     "teapot",     "kite",      "robot",
};
// clang-format on

static_assert(subjects.size() == pairCount);

}  // namespace game::design
