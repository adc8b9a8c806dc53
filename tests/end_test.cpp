/*
 * Plays whole games to check how they end: a win stops the clock, only a faster time replaces the
 * best one, and a quit clears whatever was under way. The best time lasts from game to game within
 * a test, so the order of the games matters.
 */
#include <functional>
#include <map>

#include "tests/player.h"

class End : public Player {
protected:
    // The 56 pairs take 112 seconds, and the last one leaves within the final second.
    void winIn(std::chrono::seconds time) {
        startPlay();
        // Only the time beyond the 111 seconds that the clock shows at the win is waited out: for
        // 4: 10 that is 250 - 111 = 139 seconds.
        waitWithoutStirring(time - 111s);
        takePairsUntilLeft(0);
    }
};

TEST_F(End, TheLastPairStopsTheClockAndOffersANewGame) {
    startPlay();
    takePairsUntilLeft(1);
    EXPECT_EQ(shownButtons(), Names{"Cmdquit"});
    EXPECT_EQ(bestTime(), "");

    takePairsUntilLeft(0);
    // Long enough to show up a clock that was still running.
    wait(1min);
    EXPECT_EQ(cardsOnTable(), 0);
    EXPECT_EQ(shownButtons(), Names{"Cmdnew"});
    EXPECT_EQ(shownLabels().size(), 15);  // all but "Paused!"
    EXPECT_EQ(caption("Lblpairs2"), " 0");
    EXPECT_EQ(usedTime(), " 1: 51");
    EXPECT_EQ(bestTime(), " 1: 51");

    clickButton("Cmdnew");
    expectStartScreen();
    EXPECT_EQ(bestTime(), " 1: 51");
}

TEST_F(End, OnlyAFasterGameBecomesTheBestTime) {
    struct Game {
        std::chrono::seconds time;
        const char* bestAfterwards;
    };
    // The first game only ties the starting value of 999: 0, so no best time appears. Later, 5: 0
    // loses on minutes despite its fewer seconds, and 3: 59 wins on them despite its more.
    for (const auto& [time, bestAfterwards] : {
             Game{999min, ""},
             Game{998min + 59s, " 998: 59"},
             Game{4min + 10s, " 4: 10"},
             Game{4min + 11s, " 4: 10"},
             Game{5min, " 4: 10"},
             Game{4min + 9s, " 4: 9"},
             Game{3min + 59s, " 3: 59"},
         }) {
        winIn(time);
        EXPECT_EQ(bestTime(), bestAfterwards) << "after a game of" << usedTime();
        alt('N');
    }
}

TEST_F(End, AQuitLeavesNothingBehindWhateverWasUnderWay) {
    winIn(10min);
    alt('N');

    const std::map<std::string, std::function<void()>> moments{
        {"between turns", [this] { takePair(0); }},
        {"in a pause", [this] { alt('P'); }},
        {"with one card open", [this] { click(0); }},
        {"with two different cards open",
         [this] {
             click(strangerTo(0));
             click(0);
         }},
        {"with a pair blinked out",
         [this] {
             openPair(0);
             // The pair is hidden at 200 ms and shown again at 300 ms, so the quit finds it out of
             // sight.
             wait(250ms);
         }},
        {"with the last pair blinking",
         [this] {
             takePairsUntilLeft(1);
             openPair(firstFaceDown());
         }},
    };
    for (const auto& [moment, bringAbout] : moments) {
        SCOPED_TRACE(moment);
        startPlay();
        bringAbout();
        clickButton("Cmdquit");
        const std::string timeAtQuit = usedTime();
        wait(10s);
        expectStartScreen();
        EXPECT_EQ(usedTime(), timeAtQuit);
        EXPECT_EQ(bestTime(), " 10: 0");

        startPlay();
        EXPECT_EQ(usedTime(), " 0: 0");
        takePair(0);
        EXPECT_EQ(pairsLeft(), 55);
        click(strangerTo(0));
        // Taking a pair hid Cmdpause, and only this turn-back shows it again for the key to work.
        wait(5s);
        alt('P');
        EXPECT_TRUE(shows("Lblpause"));
        alt('Q');
    }
}
