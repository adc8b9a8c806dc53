#pragma once

#include <cstdint>

#include "game/design.h"
#include "game/grid.h"
#include "toolkit/checked.h"
#include "toolkit/random.h"

namespace game {

// The game: one window, its controls, and one handler for each click and tick.
//
//   start screen -> face sweep -> gathering -> shaking -> deal -> turns -> win or quit
//
// No handler ever waits. Every delay and animation is a timer that makes one step per tick, and a
// phase ends by stopping its own timer and starting the next.
class FrmKS : public toolkit::Window {
public:
    FrmKS();

private:
    using Button = toolkit::Button;
    using Int16 = toolkit::Int16;
    using Label = toolkit::Label;
    using PictureBoxArray = toolkit::PictureBoxArray;
    using Timer = toolkit::Timer;

    // ---- Creation (frmks.cpp)

    void createCards();
    void orderControls();
    void connectHandlers();

    // A card is face down while its back box shows, open while its face box shows, and off the
    // table when neither does.
    PictureBoxArray Piccard{*this, design::Piccard};              // by face: holds the pictures
    PictureBoxArray Piccardkuva{*this, design::Piccardkuva};      // by slot: the face boxes
    PictureBoxArray Piccardtausta{*this, design::Piccardtausta};  // by slot: the back boxes

    Label Lblotsikko{*this, design::Lblotsikko};  // the title
    Label Lblcopy{*this, design::Lblcopy};
    Label Lblwritten{*this, design::Lblwritten};

    // ---- Start screen and start sequence (start.cpp)

    void Load();
    void layOutStartScreen();
    void CmdstartClick();
    void Tmr5Timer();
    void Tmr6Timer();
    void Tmr7Timer();

    Button Cmdstart{*this, design::Cmdstart};
    Timer Tmr5{*this, design::Tmr5};  // face sweep: pictures give way to backs
    Timer Tmr6{*this, design::Tmr6};  // gathering: backs jump to the deck
    Timer Tmr7{*this, design::Tmr7};  // shaking
    int animstep = 0;                 // the next slot to sweep or gather, or the next shake step

    // ---- The deal (start.cpp)

    void Tmr1Timer();
    Slot randomSlot();
    void CmdstopClick();
    void asetakortit();  // "place the cards": lays the table and starts play

    Button Cmdstop{*this, design::Cmdstop};
    Timer Tmr1{*this, design::Tmr1};  // stirs the random source, from start-up to exit
    toolkit::Random random;
    toolkit::CheckedArray<Face, cardCount> slotface;   // the face dealt to each slot
    toolkit::CheckedArray<bool, cardCount> slottaken;  // the slots that the deal has filled so far
    bool playing = false;                              // from the deal to the win or the quit

    // ---- A turn (play.cpp)

    void PiccardtaustaClick(Slot slot);
    void tarkistus();  // "check": are the two open cards a pair?
    void Tmr3Timer();
    void turnFaceUp(Slot slot);
    void turnFaceDown(Slot slot);

    Timer Tmr3{*this, design::Tmr3};  // turn-back countdown; keeps ticking between turns
    Int16 turned;                     // cards open in this turn: 0, 1 or 2
    Slot firstslot;
    Slot secondslot;
    Int16 countdown;  // ticks of Tmr3 until the open cards turn back

    // ---- A match (play.cpp)

    void Tmr4Timer();
    void Tmr8Timer();
    void endMatch();
    void writePairsLeft();

    // These two hand over to each other at every tick, and go on doing so between matches.
    Timer Tmr4{*this, design::Tmr4};  // hides the blinking pair, and in the end removes it
    Timer Tmr8{*this, design::Tmr8};  // shows it again
    Int16 blinkstep;                  // hides and shows so far; 10 is the removal, 11 is rest
    bool paircounts = false;          // whether the blinking pair was found during play
    Int16 pairsleft;
    Label Lblpairs1{*this, design::Lblpairs1};
    Label Lblpairs2{*this, design::Lblpairs2};  // shows pairsleft

    // ---- Clock and pause (play.cpp)

    void Tmr2Timer();
    void writeUsedTime();
    void CmdpauseClick();
    void setBacksEnabled(bool enabled);
    void setPlayLabelsVisible(bool visible);

    Timer Tmr2{*this, design::Tmr2};  // play clock
    std::int64_t usedmin = 0;
    Int16 usedsec;
    Label Lbltime1{*this, design::Lbltime1};
    Label Lbltime2{*this, design::Lbltime2};
    Label Lbltime3{*this, design::Lbltime3};
    Label Lbltime4{*this, design::Lbltime4};  // shows usedmin
    Label Lbltime5{*this, design::Lbltime5};  // shows usedsec

    Button Cmdpause{*this, design::Cmdpause};
    Label Lblpause{*this, design::Lblpause};
    bool paused = false;

    // ---- Win, new game and quit (end.cpp)

    void tarkistus2();  // "second check": was that the last pair?
    void recordBestTime();
    void CmdnewClick();
    void CmdquitClick();
    void returnToStartScreen();

    Button Cmdnew{*this, design::Cmdnew};
    Button Cmdquit{*this, design::Cmdquit};
    std::int64_t bestmin = 0;
    Int16 bestsec;
    Label Lblbtime1{*this, design::Lblbtime1};
    Label Lblbtime2{*this, design::Lblbtime2};
    Label Lblbtime3{*this, design::Lblbtime3};
    Label Lblbtime4{*this, design::Lblbtime4};  // shows bestmin
    Label Lblbtime5{*this, design::Lblbtime5};  // shows bestsec
};

}  // namespace game
