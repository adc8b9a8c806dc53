// The win, and the two ways back to the start screen.

#include <tuple>

#include "game/frmks.h"
#include "game/shown_number.h"

namespace game {

void FrmKS::tarkistus2() {
    if (pairsleft != 0) {
        return;
    }
    playing = false;
    Tmr2.stop();
    Cmdnew.show();
    Cmdquit.hide();
    // Minutes are compared first and seconds only when they tie, so 4: 9 beats 4: 10, and an equal
    // time leaves the record alone.
    if (std::tie(usedmin, usedsec) < std::tie(bestmin, bestsec)) {
        recordBestTime();
    }
}

void FrmKS::recordBestTime() {
    bestmin = usedmin;
    bestsec = usedsec;
    Lblbtime4.setCaption(shownNumber(bestmin));
    Lblbtime5.setCaption(shownNumber(bestsec));
    for (Label* label : {&Lblbtime1, &Lblbtime2, &Lblbtime3, &Lblbtime4, &Lblbtime5}) {
        label->show();
    }
}

void FrmKS::CmdnewClick() {
    Cmdnew.hide();
    returnToStartScreen();
}

void FrmKS::CmdquitClick() {
    playing = false;
    Cmdquit.hide();
    Cmdpause.hide();
    paused = false;
    Lblpause.hide();
    // Tmr1 is left out because it must go on stirring the random source on the start screen.
    for (Timer* timer : {&Tmr2, &Tmr3, &Tmr4, &Tmr5, &Tmr6, &Tmr7, &Tmr8}) {
        timer->stop();
    }
    // If 2 were left here, PiccardtaustaClick() would ignore every click on a back in the next
    // game.
    turned = 0;
    for (Slot slot = 0; slot < cardCount; ++slot) {
        Piccardkuva[slot].hide();
        Piccardtausta[slot].hide();
    }
    returnToStartScreen();
}

void FrmKS::returnToStartScreen() {
    setPlayLabelsVisible(false);
    layOutStartScreen();
    Cmdstart.show();
}

}  // namespace game
