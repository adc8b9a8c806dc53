// From the start screen, through the start sequence, to the deal.

#include <array>

#include "game/frmks.h"

namespace game {
namespace {

constexpr int lastSlot = cardCount - 1;

// The Left of the deck's top two backs at each tick of the shaking. The top one slides out, and
// the one beneath it slides back in, a little faster: to the eye they are one card.
struct ShakeStep {
    toolkit::Twips topBack;
    toolkit::Twips nextBack;
};
constexpr toolkit::Twips inDeck = deckPosition.left;
constexpr std::array<ShakeStep, 8> shakeCycle{{
    {6120, inDeck},
    {5880, inDeck},
    {5640, inDeck},
    {5400, inDeck},
    {inDeck, 5160},
    {inDeck, 5400},
    {inDeck, 5880},
    {inDeck, 6120},
}};

}  // namespace

void FrmKS::Load() {
    layOutStartScreen();
    bestmin = 999;  // the time to beat until a game has been won; never shown
    bestsec = 0;
}

// Every picture lies face up beside its twin, and the hidden backs wait in the same cells.
void FrmKS::layOutStartScreen() {
    for (Slot slot = 0; slot < cardCount; ++slot) {
        Piccard[slot].moveTo(gridCell(slot));
        Piccardtausta[slot].moveTo(gridCell(slot));
        Piccard[slot].show();
    }
}

void FrmKS::CmdstartClick() {
    Cmdstart.hide();
    setBacksEnabled(true);  // the last game may have been quit in a pause
    animstep = 0;
    Tmr5.start();
}

void FrmKS::Tmr5Timer() {
    Piccard[animstep].hide();
    Piccardtausta[animstep].show();
    if (++animstep > lastSlot) {
        animstep = lastSlot;
        Tmr5.stop();
        Tmr6.start();
    }
}

void FrmKS::Tmr6Timer() {
    Piccardtausta[animstep].moveTo(deckPosition);
    if (--animstep < 0) {
        animstep = 0;
        Cmdstop.show();
        Tmr6.stop();
        Tmr7.start();
    }
}

void FrmKS::Tmr7Timer() {
    const ShakeStep step = shakeCycle.at(animstep);
    Piccardtausta[lastSlot].moveTo({step.topBack, deckPosition.top});
    Piccardtausta[lastSlot - 1].moveTo({step.nextBack, deckPosition.top});
    if (++animstep == std::ssize(shakeCycle)) {
        animstep = 0;
    }
}

// The random source is never seeded. Wasting a draw at every tick makes the deal depend on the
// moment of the player's click instead.
void FrmKS::Tmr1Timer() {
    randomSlot();
}

Slot FrmKS::randomSlot() {
    return static_cast<int>(random.next() * cardCount);
}

void FrmKS::CmdstopClick() {
    Tmr7.stop();
    Cmdstop.hide();

    slottaken.fill(false);
    for (Face face = 0; face < cardCount; ++face) {
        Slot slot = randomSlot();
        while (slottaken[slot]) {
            slot = randomSlot();
        }
        slottaken[slot] = true;
        Piccardkuva[slot].setPicture(Piccard[face].picture());
        slotface[slot] = face;
    }
    asetakortit();
}

// The backs take clicks all through the start sequence, so a turn may be under way here, or even a
// pause. Either carries on into play.
void FrmKS::asetakortit() {
    for (Slot slot = 0; slot < cardCount; ++slot) {
        Piccardtausta[slot].moveTo(gridCell(slot));
        Piccardtausta[slot].show();
    }

    usedmin = 0;
    usedsec = 0;
    pairsleft = pairCount;
    writeUsedTime();
    writePairsLeft();
    setPlayLabelsVisible(true);

    playing = true;
    if (!paused) {
        Tmr2.start();
    }
    Cmdquit.show();
    Cmdpause.show();
}

}  // namespace game
