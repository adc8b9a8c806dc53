/*
 * Follows the start sequence step by step in virtual time: the pictures turn over, gather into a
 * deck, the deck is shaken, and a click deals the cards. The first tests check visibility and
 * positions at each tick; the later ones compare pairAt, which stopShaking fills by peeking at the
 * deal.
 */
#include <algorithm>
#include <utility>

#include "tests/player.h"

using Start = Player;

TEST_F(Start, ThePicturesTurnOverOneByOneAndThenGatherIntoADeck) {
    clickButton("Cmdstart");
    for (int slot = 0; slot < 112; ++slot) {
        wait(19ms);
        ASSERT_EQ(countShown(backs), slot);
        wait(1ms);
        ASSERT_TRUE(isFaceDown(slot));
        ASSERT_FALSE(previews.at(slot)->isVisible());
    }
    // The deck is gathered from the last slot to the first, one card each 10 ms.
    for (int slot = 111; slot >= 0; --slot) {
        wait(9ms);
        ASSERT_EQ(shownButtons(), Names{});
        ASSERT_EQ(backs.at(slot)->geometry(), cell(slot));
        wait(1ms);
        ASSERT_EQ(backs.at(slot)->pos(), deck);
    }
    EXPECT_EQ(shownButtons(), Names{"Cmdstop"});
}

TEST_F(Start, OneBackSlidesOutOfTheDeckAndAnotherSlidesIn) {
    // How far to the left backs 111 and 110 lie.
    const std::vector<std::pair<int, int>> cycle{{16, 0}, {32, 0}, {48, 0}, {64, 0},
                                                 {0, 80}, {0, 64}, {0, 32}, {0, 16}};
    startShaking();
    // 24 ticks are three full cycles, so the step from the last entry back to the first is checked
    // too.
    for (int tick = 0; tick < 24; ++tick) {
        wait(50ms);
        const auto [top, next] = cycle.at(tick % 8);
        ASSERT_EQ(backs[111]->pos(), deck - QPoint(top, 0)) << "tick " << tick;
        ASSERT_EQ(backs[110]->pos(), deck - QPoint(next, 0)) << "tick " << tick;
    }
}

TEST_F(Start, TheDealLaysEveryPictureFaceDownTwice) {
    startShaking();
    // Five ticks in, back 110 lies 80 to the left of the deck, so the deal has to fetch it from
    // there.
    wait(250ms);
    stopShaking();
    EXPECT_EQ(usedTime(), " 0: 0");
    EXPECT_EQ(caption("Lblpairs2"), " 56");
    EXPECT_EQ(shownButtons(), (Names{"Cmdpause", "Cmdquit"}));
    EXPECT_EQ(shownLabels(), (Names{"Lblcopy", "Lblotsikko", "Lblpairs1", "Lblpairs2", "Lbltime1",
                                    "Lbltime2", "Lbltime3", "Lbltime4", "Lbltime5", "Lblwritten"}));

    wait(1s);
    // Undealt cards would read 0, 0, 1, 1 and so on, which is sorted.
    EXPECT_FALSE(std::ranges::is_sorted(pairAt));
    for (int slot = 0; slot < 112; ++slot) {
        EXPECT_TRUE(isFaceDown(slot));
        EXPECT_EQ(backs.at(slot)->geometry(), cell(slot));
        EXPECT_EQ(std::ranges::count(pairAt, slot / 2), 2);
    }
}

TEST(Deal, DependsOnTheMomentOfTheClickAndOnNothingElse) {
    struct Newcomer : Player {
        // Needed because testing::Test leaves it abstract; these players are made by hand.
        void TestBody() override {}
        auto dealAfterWaiting(std::chrono::milliseconds span) {
            wait(span);
            startPlay();
            return pairAt;
        }
    };
    // Each Newcomer is gone by the end of its statement, so the next one finds its own window
    // first in the list.
    const auto deal = Newcomer().dealAfterWaiting(10ms);
    EXPECT_EQ(Newcomer().dealAfterWaiting(11ms), deal);
    EXPECT_NE(Newcomer().dealAfterWaiting(12ms), deal);
}
