#!/usr/bin/env bash
# desktop.sh EXECUTABLE: plays the real game with a real mouse and keyboard, and judges it by what
# the screen shows. Run it through scripts/on-desktop.
set -euo pipefail

assets=$(cd "$(dirname "$0")/../assets" && pwd)
scratch=$(mktemp -d)
trap 'jobs -p | xargs -r kill; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    cat "$scratch/output" >&2
    exit 1
}

# await CONDITION...
await() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < deadline)) || fail "waited in vain for: $*"
        sleep 0.02
    done
}

# ---- Looking. An area is WIDTHxHEIGHT+LEFT+TOP, and its look is a digest of its pixels.

table=889x505+8+88
seconds_label=49x25+80+56
pause_label=89x25+184+56
green=00FF00 orange=FF8000 magenta=FF00FF black=000000

digest() { convert "$1" -depth 8 rgb:- | cksum; }
look() { import -silent -window "$window" -crop "$1" -depth 8 rgb:- | cksum; }
looks() { [[ $(look "$1") == "$2" ]]; }
differs() { [[ $(look "$1") != "$2" ]]; }
has_colour() { looks "1x1+$1+$2" "$(digest "xc:#$3")"; }
card() { echo "55x55+$((9 + 64 * ($1 % 14)))+$((89 + 64 * ($1 / 14)))"; }

back=$(digest "$assets/back.bmp")
faces=$(for file in "$assets"/faces/*.bmp; do digest "$file"; done)
is_face_down() { looks "$(card "$1")" "$back"; }
is_face_up() { grep -qxF "$(look "$(card "$1")")" <<<"$faces"; }

offers_start() { has_colour 340 620 $green; }
offers_stop() { has_colour 340 396 $green; }
offers_pause() { has_colour 212 620 $orange; }
offers_quit() { has_colour 404 620 $magenta; }
has_focus() { window=$(xdotool getactivewindow 2>/dev/null); }
has_ended() { ! kill -0 "$game" 2>/dev/null; }

# ---- Acting

click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
click_card() { click_at $((36 + 64 * ($1 % 14))) $((116 + 64 * ($1 / 14))); }

# ---- The story

# Alone in an empty folder, and with options that Qt would obey if it saw them.
mkdir "$scratch/alone"
cp "$1" "$scratch/alone"
cd "$scratch/alone"
./kessamor -geometry 200x200 -title Other -style none &>"$scratch/output" &
game=$!

await has_focus
await offers_start
await is_face_up 111
[[ $(xdotool getwindowname "$window") == Kessamor ]] || fail "the window has the wrong title"
[[ $(xdotool getwindowgeometry "$window") == *905x641 ]] || fail "the window has the wrong size"
[[ $(xdotool mousemove --window "$window" 452 320 getmouselocation) == "x:639 y:399 "* ]] ||
    fail "the window is not in the middle of the 1280x800 screen"
preview=$(look $table)
no_pause=$(look $pause_label)
no_clock=$(look $seconds_label)

echo "Start, with the mouse"
click_at 450 620
await offers_stop
await has_colour 36 116 $black
await looks 55x55+425+325 "$back"
click_at 450 396
await offers_quit
await is_face_down 111
full_table=$(look $table)

echo "A lone card turns back"
click_card 17
await is_face_up 17
await is_face_down 17

echo "The pause blocks the cards"
await offers_pause
xdotool key alt+p
await differs $pause_label "$no_pause"
click_card 0
xdotool key alt+p # had the card opened, it would have hidden the button and the pause would stay
await looks $pause_label "$no_pause"
looks $table "$full_table" || fail "a card opened in the pause"
await differs $seconds_label "$(look $seconds_label)"

echo "Two cards open together"
click_card 0
click_card 111
await is_face_up 111
await is_face_up 0

echo "Quit"
click_at 450 620
await offers_start
await looks $table "$preview"
await looks $seconds_label "$no_clock"

echo "Start again, with the keyboard"
xdotool key alt+s
await offers_stop
xdotool key alt+s
await looks $table "$full_table"

echo "Close the window"
xdotool key alt+F4
await has_ended
wait "$game" || fail "the game ended with status $?"
[[ ! -s $scratch/output ]] || fail "the game printed something"
[[ $(ls -A) == kessamor ]] || fail "the game left files behind"
