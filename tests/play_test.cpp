/*
 * Plays a dealt game by clicks and virtual time, and checks how long cards stay open, how a pair
 * blinks out, how the clock runs and what a pause stops. The fixture's constructor has already
 * shaken and dealt, so a test starts with all cards face down. Many checks come in twos, 1 ms
 * before a change and right at it, so an extra wait in between would break them.
 */
#include "tests/player.h"

class Play : public Player {
protected:
    Play() { startPlay(); }
};

TEST_F(Play, ALoneCardTurnsBackAfterFiveSeconds) {
    // The second time round, the countdown's timer is already running.
    for (const int slot : {0, 111}) {
        click(slot);
        wait(4s);
        // A second click on the open card must not restart the countdown: 4 s + 999 ms + 1 ms
        // still make five seconds.
        click(slot);
        wait(999ms);
        EXPECT_TRUE(isOpen(slot));
        EXPECT_EQ(countShown(backs), 111);
        EXPECT_FALSE(shows("Cmdpause"));
        wait(1ms);
        EXPECT_TRUE(isFaceDown(slot));
        EXPECT_TRUE(shows("Cmdpause"));
        wait(1300ms);
    }
}

TEST_F(Play, TwoDifferentCardsTurnBackAfterTwoSecondsAndBlockTheRest) {
    const int second = strangerTo(0);
    click(0);
    wait(4999ms);
    // The second card replaces the five-second limit, 1 ms before it runs out, with two seconds of
    // its own.
    click(second);
    click(partnerOf(0));
    wait(1999ms);
    EXPECT_TRUE(isOpen(0) && isOpen(second));
    EXPECT_EQ(countShown(faces), 2);
    wait(1ms);
    EXPECT_TRUE(isFaceDown(0) && isFaceDown(second));
    EXPECT_TRUE(shows("Cmdpause"));
}

TEST_F(Play, NeighboursOnTheStartScreenAreNoPair) {
    for (int first = 0; first < 112; ++first) {
        for (int second = 0; second < 112; ++second) {
            // Two slots hold picture 0 and two hold picture 1, so four mixed couples are tried.
            if (pairAt.at(first) == 0 && pairAt.at(second) == 1) {
                click(first);
                click(second);
                wait(2s);
            }
        }
    }
    EXPECT_EQ(countShown(backs), 112);
}

TEST_F(Play, APairBlinksFiveTimesAndLeaves) {
    click(0);
    wait(4999ms);
    click(partnerOf(0));
    // One blink is 200 ms open and 100 ms gone. Five of them and a last 200 ms open make 1700 ms,
    // and only then does the count of pairs drop.
    for (int blink = 0; blink < 5; ++blink) {
        wait(199ms);
        ASSERT_TRUE(isOpen(0) && isOpen(partnerOf(0)));
        wait(1ms);
        click(strangerTo(0));
        wait(99ms);
        ASSERT_EQ(cardsOnTable(), 110);
        ASSERT_EQ(countShown(faces), 0);
        wait(1ms);
    }
    wait(199ms);
    EXPECT_EQ(countShown(faces), 2);
    EXPECT_EQ(pairsLeft(), 56);
    wait(1ms);
    EXPECT_TRUE(isGone(0) && isGone(partnerOf(0)));
    EXPECT_EQ(caption("Lblpairs2"), " 55");

    wait(10s);
    EXPECT_EQ(cardsOnTable(), 110);
    EXPECT_EQ(shownButtons(), Names{"Cmdquit"});  // only a turn-back offers the pause again
}

TEST_F(Play, ALaterPairBlinksFiveTimesWheneverItIsFound) {
    takePair(0);
    for (auto delay = 0ms; delay < 300ms; delay += 50ms) {
        wait(delay);
        const int pairsBefore = pairsLeft();
        const int slot = strangerTo(0);
        openPair(slot);

        int vanishings = 0;
        for (auto time = 0ms; time < 3s; time += 10ms) {
            const bool wasOpen = isOpen(slot);
            wait(10ms);
            // Counts steps from open to gone: five blinks and the final leaving.
            vanishings += wasOpen && isGone(slot) ? 1 : 0;
        }
        EXPECT_EQ(vanishings, 5 + 1);
        EXPECT_EQ(pairsLeft(), pairsBefore - 1);
    }
}

TEST_F(Play, TheClockCountsSecondsIntoMinutesAndNoHours) {
    wait(59'999ms);
    EXPECT_EQ(usedTime(), " 0: 59");
    wait(1ms);
    EXPECT_EQ(usedTime(), " 1: 0");
    waitWithoutStirring(1h);
    EXPECT_EQ(usedTime(), " 61: 0");
}

TEST_F(Play, APauseBlocksTheCardsAndDropsTheSecondUnderWay) {
    wait(1900ms);
    clickButton("Cmdpause");
    EXPECT_TRUE(shows("Lblpause"));
    click(0);
    EXPECT_TRUE(isFaceDown(0));
    wait(10s);

    clickButton("Cmdpause");
    EXPECT_FALSE(shows("Lblpause"));
    // The 900 ms begun before the pause are lost, so the next second takes a full 1000 ms.
    wait(999ms);
    EXPECT_EQ(usedTime(), " 0: 1");
    wait(1ms);
    EXPECT_EQ(usedTime(), " 0: 2");
    click(0);
    EXPECT_TRUE(isOpen(0));
}

TEST_F(Play, TheGameOutlastsAPauseLongerThanTheCountdownCanCount) {
    click(0);
    // The pause is not offered while a lone card is open, so the card must turn back first.
    wait(5s);
    alt('P');
    waitWithoutStirring(20h);
    alt('P');
    click(0);
    wait(4999ms);
    EXPECT_TRUE(isOpen(0));
    wait(1ms);
    EXPECT_TRUE(isFaceDown(0));
}
