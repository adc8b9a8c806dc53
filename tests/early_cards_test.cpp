// Cards opened during the start sequence, and what becomes of them at the deal.

#include "tests/player.h"

class EarlyCards : public Player {
protected:
    // Every back lies in its cell, and the faces are still those of the last deal.
    void sweep() {
        alt('S');
        wait(2240ms);
    }
    static void gather() { wait(1120ms); }

    // Needs an earlier deal, whose faces the start sequence still holds. The pair matches and
    // leaves, but since playing is false it changes neither the count, the best time nor the
    // buttons. The deal then shows all 112 backs again, and a pair counts as usual: 56 - 1 = 55.
    void expectNoCountFromAnEarlyPair() {
        const int pairsBefore = pairsLeft();
        const std::string bestBefore = bestTime();
        sweep();
        takePair(0);
        EXPECT_TRUE(isGone(0) && isGone(partnerOf(0)));
        EXPECT_EQ(pairsLeft(), pairsBefore);
        EXPECT_EQ(bestTime(), bestBefore);
        EXPECT_EQ(shownButtons(), Names{"Cmdstop"});

        stopShaking();
        EXPECT_EQ(countShown(backs), 112);
        takePair(0);
        EXPECT_EQ(pairsLeft(), 55);
    }
};

TEST_F(EarlyCards, BeforeTheFirstDealNoTwoArePartnersAndTheyTurnBackInTheDeck) {
    sweep();
    click(0);
    click(1);
    // Two cards that differ stay open for two ticks of Tmr3, or 2000 ms. By then the gathering,
    // over after 1120 ms, has moved their hidden backs to the deck.
    wait(1999ms);
    EXPECT_TRUE(isOpen(0) && isOpen(1));
    wait(1ms);
    EXPECT_TRUE(isFaceDown(0) && isFaceDown(1));
    EXPECT_EQ(backs[0]->pos(), deck);
    EXPECT_EQ(shownButtons(), (Names{"Cmdpause", "Cmdstop"}));
}

TEST_F(EarlyCards, APairDoesNotFinishAGameThatWasQuit) {
    startPlay();
    takePairsUntilLeft(1);
    alt('Q');
    expectNoCountFromAnEarlyPair();
}

TEST_F(EarlyCards, APairDoesNotCountBelowZeroAfterAWin) {
    startPlay();
    takePairsUntilLeft(0);
    alt('N');
    expectNoCountFromAnEarlyPair();
}

TEST_F(EarlyCards, APairStillBlinkingAtTheDealEndsUpFaceDownAndInPlay) {
    startPlay();
    alt('Q');
    sweep();
    openPair(0);
    gather();
    stopShaking();
    // The blink lasts 5 * (200 + 100) + 200 = 1700 ms, and the gathering took 1120 of them.
    wait(580ms);
    EXPECT_EQ(countShown(faces), 0);
    EXPECT_EQ(countShown(backs), 112);
    EXPECT_EQ(pairsLeft(), 56);

    takePairsUntilLeft(1);
    EXPECT_FALSE(shows("Cmdnew"));
    takePairsUntilLeft(0);
    EXPECT_TRUE(shows("Cmdnew"));
}

TEST_F(EarlyCards, ACardOpenAcrossTheDealLeavesWholeWithItsPartner) {
    sweep();
    click(0);
    gather();
    stopShaking();
    EXPECT_TRUE(isOpen(0));

    click(0);  // its back lies beneath it now, but out of reach
    click(partnerOf(0));
    // The first hide comes after 200 ms and must take the back under the first card along, leaving
    // 110 cards.
    wait(200ms);
    EXPECT_EQ(cardsOnTable(), 110);
    wait(1500ms);
    EXPECT_EQ(cardsOnTable(), 110);
    EXPECT_EQ(pairsLeft(), 55);
}

TEST_F(EarlyCards, APauseInForceAtTheDealHoldsTheClock) {
    sweep();
    click(0);
    // The lone card turns back after five seconds, which shows Cmdpause before the deal.
    wait(5s);
    alt('P');
    stopShaking();
    click(0);
    wait(3s);
    EXPECT_TRUE(shows("Lblpause"));
    EXPECT_EQ(usedTime(), " 0: 0");

    alt('P');
    wait(1s);
    EXPECT_EQ(usedTime(), " 0: 1");
    EXPECT_TRUE(isFaceDown(0));
}
