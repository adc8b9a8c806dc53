// Turns, matches, the clock and the pause.

#include "game/frmks.h"
#include "game/shown_number.h"

namespace game {
namespace {

// How many ticks of Tmr3 open cards stay open.
constexpr int loneCardTicks = 5;
constexpr int mismatchTicks = 2;

// The steps before it are five blinks: a hide on each even step, a show on each odd one.
constexpr int removalStep = 10;

}  // namespace

void FrmKS::PiccardtaustaClick(Slot slot) {
    if (turned == 2) {
        return;
    }
    turnFaceUp(slot);
    Cmdpause.hide();  // only a turn-back brings it back, not a match
    if (++turned == 1) {
        firstslot = slot;
        countdown = loneCardTicks;
        Tmr3.start();
    } else {
        secondslot = slot;
        tarkistus();
    }
}

void FrmKS::tarkistus() {
    if (!isPair(slotface[firstslot], slotface[secondslot])) {
        countdown = mismatchTicks;
        Tmr3.start();
        return;
    }

    // If the first card was open across the deal, its back lies beneath it and must leave too.
    Piccardtausta[firstslot].hide();

    // A pair found in the start sequence is one of the last game's deal.
    paircounts = playing;

    Tmr3.stop();
    blinkstep = 0;
    Tmr4.start();
}

void FrmKS::Tmr3Timer() {
    // Nine hours without a turn, as in a long pause, would run the count off its 16 bits.
    if (countdown > Int16::lowest) {
        --countdown;
    }
    if (countdown != 0 || turned == 0) {
        return;
    }
    turnFaceDown(firstslot);
    if (turned == 2) {
        turnFaceDown(secondslot);
    }
    turned = 0;
    Cmdpause.show();
}

void FrmKS::turnFaceUp(Slot slot) {
    Piccardtausta[slot].hide();
    Piccardkuva[slot].show();
}

void FrmKS::turnFaceDown(Slot slot) {
    Piccardkuva[slot].hide();
    Piccardtausta[slot].show();
}

void FrmKS::Tmr4Timer() {
    if (blinkstep <= removalStep && blinkstep % 2 == 0) {
        Piccardkuva[firstslot].hide();
        Piccardkuva[secondslot].hide();
        if (blinkstep == removalStep) {
            endMatch();
        }
        ++blinkstep;
    }
    Tmr4.stop();
    Tmr8.start();
}

void FrmKS::Tmr8Timer() {
    if (blinkstep < removalStep && blinkstep % 2 == 1) {
        Piccardkuva[firstslot].show();
        Piccardkuva[secondslot].show();
        ++blinkstep;
    }
    Tmr8.stop();
    Tmr4.start();
}

// The backs are left alone: if the deal came during the blink it has shown them, and the two cards
// are now face down and in play.
void FrmKS::endMatch() {
    turned = 0;
    if (paircounts) {
        --pairsleft;
        writePairsLeft();
        tarkistus2();
    }
}

void FrmKS::writePairsLeft() {
    Lblpairs2.setCaption(shownNumber(pairsleft));
}

void FrmKS::Tmr2Timer() {
    if (++usedsec == 60) {
        usedsec = 0;
        ++usedmin;
    }
    writeUsedTime();
}

void FrmKS::writeUsedTime() {
    Lbltime4.setCaption(shownNumber(usedmin));
    Lbltime5.setCaption(shownNumber(usedsec));
}

void FrmKS::CmdpauseClick() {
    paused = !paused;
    Lblpause.setVisible(paused);
    if (paused) {
        Tmr2.stop();
    } else {
        Tmr2.start();
    }
    setBacksEnabled(!paused);
}

void FrmKS::setBacksEnabled(bool enabled) {
    for (toolkit::PictureBox& back : Piccardtausta) {
        back.setEnabled(enabled);
    }
}

void FrmKS::setPlayLabelsVisible(bool visible) {
    for (Label* label :
         {&Lbltime1, &Lbltime2, &Lbltime3, &Lbltime4, &Lbltime5, &Lblpairs1, &Lblpairs2}) {
        label->setVisible(visible);
    }
}

}  // namespace game
