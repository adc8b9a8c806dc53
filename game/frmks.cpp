/*
 * Sets the window up once, in the constructor: the boxes get their pictures, the controls their
 * stacking and focus order, and the clicks and ticks their handlers. Only then does Tmr1 start and
 * Load() lay out the start screen. From there on the game runs from the connected handlers.
 */
#include "game/frmks.h"

#include <string>

namespace game {

FrmKS::FrmKS() : Window(design::FrmKS) {
    createCards();
    orderControls();
    connectHandlers();
    Tmr1.start();
    Load();
}

void FrmKS::createCards() {
    // Both faces of a pair get one picture, as isPair() expects: the owl, pair 7, goes to faces 14
    // and 15.
    for (int pair = 0; const std::string subject : design::subjects) {
        const toolkit::Picture picture = toolkit::loadPicture("faces/" + subject + ".bmp");
        Piccard[2 * pair].setPicture(picture);
        Piccard[2 * pair + 1].setPicture(picture);
        ++pair;
    }

    const toolkit::Picture back = toolkit::loadPicture("back.bmp");
    for (Slot slot = 0; slot < cardCount; ++slot) {
        Piccardtausta[slot].setPicture(back);
        Piccardkuva[slot].moveTo(gridCell(slot));  // for good: only the backs travel
    }
}

void FrmKS::orderControls() {
    // The face boxes must lie above the backs: a card open across the deal has its back shown
    // again beneath it.
    stackFromBottomUp({Lblotsikko, Lblcopy,   Lblwritten,    Lblpairs1,   Lblpairs2, Lbltime1,
                       Lbltime2,   Lbltime3,  Lbltime4,      Lbltime5,    Lblbtime1, Lblbtime2,
                       Lblbtime3,  Lblbtime4, Lblbtime5,     Lblpause,    Piccard,   Cmdstart,
                       Cmdquit,    Cmdnew,    Piccardtausta, Piccardkuva, Cmdstop,   Cmdpause});
    setFocusOrder(
        {Piccard, Cmdstart, Cmdquit, Cmdnew, Piccardtausta, Piccardkuva, Cmdstop, Cmdpause});
}

void FrmKS::connectHandlers() {
    Cmdstart.onClick([this] { CmdstartClick(); });
    Cmdstop.onClick([this] { CmdstopClick(); });
    Cmdpause.onClick([this] { CmdpauseClick(); });
    Cmdquit.onClick([this] { CmdquitClick(); });
    Cmdnew.onClick([this] { CmdnewClick(); });
    Piccardtausta.onClick([this](Slot slot) { PiccardtaustaClick(slot); });
    Tmr1.onTick([this] { Tmr1Timer(); });
    Tmr2.onTick([this] { Tmr2Timer(); });
    Tmr3.onTick([this] { Tmr3Timer(); });
    Tmr4.onTick([this] { Tmr4Timer(); });
    Tmr5.onTick([this] { Tmr5Timer(); });
    Tmr6.onTick([this] { Tmr6Timer(); });
    Tmr7.onTick([this] { Tmr7Timer(); });
    Tmr8.onTick([this] { Tmr8Timer(); });
}

}  // namespace game
