// A player who clicks anywhere and presses any key at any moment, yet knows the deal well enough to
// win. Whatever they do, the game must keep its promises.

#include <optional>
#include <random>
#include <utility>

#include "tests/player.h"
#include "tests/virtual_time.h"

using std::chrono::milliseconds;

// The parameter is the seed, so a failing run can be repeated move by move.
class RandomPlayer : public Player, public testing::WithParamInterface<int> {
protected:
    using Time = std::pair<int, int>;  // minutes and seconds

    struct View {
        bool playing;
        bool paused;
        bool won;
        int openCards;
        Time used;
        std::optional<Time> best;
    };

    [[nodiscard]] View look() const {
        const auto read = [this](const std::string& clock) {
            // Pairs compare minutes first and then seconds, so < on two times means faster.
            return Time{std::stoi(caption(clock + "4")), std::stoi(caption(clock + "5"))};
        };
        return {
            .playing = shows("Cmdquit"),
            .paused = shows("Lblpause"),
            .won = shows("Cmdnew"),
            .openCards = countShown(faces),
            .used = read("Lbltime"),
            .best = shows("Lblbtime1") ? std::optional(read("Lblbtime")) : std::nullopt,
        };
    }

    void move(const View& view) {
        // In 1000 throws, about 450 go for a card, 50 anywhere, 60 to the pause, 60 to Alt+S or
        // Alt+N, one to Quit and 379 to waiting. Quitting has to be rare, or hardly a game would
        // reach its end.
        const int dice = below(1000);
        if (dice < 450) {
            clickACard(view);
        } else if (dice < 500) {
            clickAt({below(905), below(641)});
        } else if (dice < 560) {
            alt('P');
            EXPECT_FALSE(view.paused && shows("Lblpause")) << "the pause cannot be left";
        } else if (dice < 620) {
            alt(below(2) == 0 ? 'S' : 'N');
        } else if (dice < 621) {
            alt('Q');
        } else {
            // Short steps in the start sequence leave room for more to happen in it.
            wait(milliseconds(below(view.playing ? 2500 : 700)));
        }
    }

    void checkPromises(const View& before, const View& now) {
        if (now.playing) {
            checkCount(now);
        }
        EXPECT_FALSE(now.won && cardsOnTable() > 0) << "a win with cards on the table";
        EXPECT_FALSE(shows("Cmdstart") && cardsOnTable() > 0) << "a card on the start screen";
        EXPECT_FALSE(now.paused && !shows("Cmdpause")) << "a pause with no way out";
        EXPECT_NE(focus(), "Cmdquit") << "the focus came to Quit without a Tab";
        if (before.paused && before.playing) {
            EXPECT_EQ(now.used, before.used) << "the clock ran in a pause";
        }

        const bool justWon = before.playing && now.won;
        // Without a best time, a win under 999 minutes sets one. An equal time changes nothing:
        // against 2:05, a win at 2:04 is the new best and one at 2:05 is not.
        const Time toBeat = before.best.value_or(Time{999, 0});
        EXPECT_EQ(now.best, justWon && now.used < toBeat ? now.used : before.best);
    }

    milliseconds secondCardOpenedAt{};

private:
    // The limit must be above zero. mt19937 gives the same numbers everywhere, and a plain
    // remainder keeps that true of the moves, which the standard distributions do not promise.
    int below(int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); }

    // Mostly the right one: the partner of the open card, or else any card still face down.
    void clickACard(const View& view) {
        int slot = below(112);
        // Searches from a random slot and wraps round; if nothing fits, 112 steps lead back to
        // where it began.
        for (int tries = 0; tries < 112; ++tries, slot = (slot + 1) % 112) {
            if (view.openCards == 1 ? isOpen(slot) : isFaceDown(slot)) {
                break;
            }
        }
        if (view.openCards == 1) {
            // One time in eight the second card is a blind guess, so that mismatches happen too.
            slot = below(8) == 0 ? below(112) : partnerOf(slot);
        }
        // Aims at where the back lies now, which during the start sequence may be the deck and not
        // its cell.
        clickAt(backs.at(slot)->geometry().center());
    }

    void checkCount(const View& now) {
        const bool mayBeBlinkedOut =
            now.openCards == 0 && VirtualTime::current().now() - secondCardOpenedAt < 1800ms;
        // While a pair is blinked out it is off the table but still counted: 56 pairs with 110
        // cards gives 2. That is allowed only with no card open and within 1800 ms of the second
        // card, as the blinking takes 1700.
        const int missing = 2 * pairsLeft() - cardsOnTable();
        EXPECT_TRUE(missing == 0 || (missing == 2 && mayBeBlinkedOut))
            << cardsOnTable() << " cards for " << pairsLeft() << " pairs";
    }

    std::mt19937 random{static_cast<unsigned>(GetParam())};
};

TEST_P(RandomPlayer, FindsEveryPromiseKept) {
    int wins = 0;
    View before = look();
    for (int moves = 1; wins < 5; ++moves) {
        SCOPED_TRACE("seed " + std::to_string(GetParam()) + ", move " + std::to_string(moves));
        ASSERT_LT(moves, 50'000) << "the game cannot be won";

        move(before);
        const View now = look();
        if (now.playing && !before.playing) {
            // A new deal makes pairAt stale, so it is read again before the next move needs a
            // partner.
            peekAtDeal();
        }
        // Must come before checkPromises, which measures the blinking from this moment.
        if (now.openCards == 2 && before.openCards == 1) {
            secondCardOpenedAt = VirtualTime::current().now();
        }
        wins += now.won && !before.won ? 1 : 0;

        checkPromises(before, now);
        // The checks inside the helpers do not stop the test by themselves; this ends it at the
        // first broken promise.
        ASSERT_FALSE(HasFailure());
        before = now;
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlayer, testing::Range(0, 8));
