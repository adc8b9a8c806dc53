// How the window answers the mouse and the keyboard.

#include <QTest>
#include <QTimer>
#include <QWindow>

#include "tests/player.h"

// Adds separate presses and releases to Player, for gestures that begin in one place and end in
// another, and a way to write long lists of controls briefly.
class Controls : public Player {
protected:
    void mouseDown(QPoint point, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(window->windowHandle(), button, {}, point);
    }
    void mouseUp(QPoint point, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(window->windowHandle(), button, {}, point);
    }

    // Replaces the name of each array of boxes with the names of its items.
    static Names spelledOut(const Names& order) {
        // "Piccard" becomes the 112 names from Piccard(0) to Piccard(111), while a name such as
        // "Cmdstart" stays as it is.
        Names names;
        for (const std::string& name : order) {
            if (!name.starts_with("Pic")) {
                names.push_back(name);
                continue;
            }
            for (int index = 0; index < 112; ++index) {
                names.push_back(item(name, index));
            }
        }
        return names;
    }
};

TEST_F(Controls, TheWindowOpensOnTheStartScreenAndResizingMovesNothing) {
    EXPECT_EQ(window->objectName(), "FrmKS");
    EXPECT_EQ(window->windowTitle(), "Kessamor");
    EXPECT_EQ(window->windowIcon().availableSizes(), (QList<QSize>{{32, 32}, {16, 16}}));
    EXPECT_EQ(window->size(), QSize(905, 641));
    EXPECT_EQ(bestTime(), "");
    expectStartScreen();

    // The layout does not follow the window's size, and no timer but Tmr1 runs yet, so neither the
    // resizing nor the minute may change anything.
    window->resize(1200, 300);
    wait(1min);
    expectStartScreen();
}

TEST_F(Controls, EveryTimerIsPreciseAndOnlyTheStirringRunsAtFirst) {
    const auto timers = window->findChildren<QTimer*>();
    EXPECT_EQ(timers.size(), 8);
    for (const QTimer* timer : timers) {
        EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
        // The comparison works both ways: Tmr1 must be running and the other seven must not.
        EXPECT_EQ(timer->isActive(), timer->objectName() == "Tmr1");
    }
}

TEST_F(Controls, CardsAndButtonsAreStackedAboveTheLabels) {
    Names bottomUp;
    // Qt keeps child widgets in stacking order, the lowest first, so this list can be compared
    // with the order set in orderControls().
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        bottomUp.push_back(child->objectName().toStdString());
    }
    EXPECT_EQ(bottomUp,
              spelledOut({"Lblotsikko",    "Lblcopy",     "Lblwritten", "Lblpairs1", "Lblpairs2",
                          "Lbltime1",      "Lbltime2",    "Lbltime3",   "Lbltime4",  "Lbltime5",
                          "Lblbtime1",     "Lblbtime2",   "Lblbtime3",  "Lblbtime4", "Lblbtime5",
                          "Lblpause",      "Piccard",     "Cmdstart",   "Cmdquit",   "Cmdnew",
                          "Piccardtausta", "Piccardkuva", "Cmdstop",    "Cmdpause"}));
}

TEST_F(Controls, TabGoesRoundTheCardsAndButtons) {
    // Tab skips hidden widgets, so all are shown to walk the whole order.
    for (QWidget* child : window->findChildren<QWidget*>()) {
        child->show();
    }
    for (const std::string& name :
         spelledOut({"Piccard", "Cmdstart", "Cmdquit", "Cmdnew", "Piccardtausta", "Piccardkuva",
                     "Cmdstop", "Cmdpause"})) {
        ASSERT_EQ(focus(), name);
        press(Qt::Key_Tab);
    }
    EXPECT_EQ(focus(), "Piccard(0)");
}

TEST_F(Controls, SpaceStartsTheGameOnlyOnceTheFocusIsOnStart) {
    press(Qt::Key_Space);
    press(Qt::Key_Return);
    click(0);
    wait(1s);
    expectStartScreen();

    // Going back from the first picture wraps round past the hidden controls to Cmdstart, the last
    // one in the order that shows.
    press(Qt::Key_Backtab);
    press(Qt::Key_Space);
    EXPECT_FALSE(shows("Cmdstart"));
}

TEST_F(Controls, EitherEnterClicksOnlyTheButtonThatHoldsTheFocus) {
    press(Qt::Key_Backtab);
    press(Qt::Key_Return);
    wait(3360ms);
    // The sweep and the gathering have just ended, 2240 + 1120 = 3360 ms after the start. Cmdstop
    // shows but does not hold the focus, so Return must not click it.
    press(Qt::Key_Return);
    ASSERT_EQ(shownButtons(), Names{"Cmdstop"});

    stopShaking();
    // The click pauses the game and leaves the focus on Cmdpause, so the keypad's Enter clicks it
    // again and ends the pause.
    clickButton("Cmdpause");
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(shows("Lblpause"));

    // Cmdstop and the faces before Cmdpause are hidden, so the focus goes back to a card's back,
    // where Return must neither pause nor quit.
    press(Qt::Key_Backtab);
    press(Qt::Key_Return);
    EXPECT_FALSE(shows("Lblpause"));
    EXPECT_EQ(shownButtons(), (Names{"Cmdpause", "Cmdquit"}));
}

TEST_F(Controls, SpaceDoesNotQuitAfterTheCardWithTheFocusTurnsBack) {
    startPlay();
    click(0);
    // This click falls on the open face, which takes the focus. Five seconds later the lone card
    // turns back and that box is hidden, and Space must not reach Cmdquit.
    click(0);
    ASSERT_EQ(focus(), "Piccardkuva(0)");
    wait(5s);
    press(Qt::Key_Space);
    EXPECT_EQ(shownButtons(), (Names{"Cmdpause", "Cmdquit"}));

    press(Qt::Key_Backtab);
    EXPECT_EQ(focus(), "Cmdpause");
    alt('Q');
    expectStartScreen();
}

TEST_F(Controls, ACardThatTurnsBackWhileAnotherWindowIsActivePassesNoFocusOn) {
    startPlay();
    click(0);
    click(0);

    QWindow other;
    other.show();
    wait(0ms);
    // The test means something only if the card turns back while its window is inactive.
    ASSERT_FALSE(window->isActiveWindow());
    wait(5s);
    window->activateWindow();
    wait(0ms);
    EXPECT_EQ(focus(), "FrmKS");
}

TEST_F(Controls, OnlyAControlThatHoldsTheFocusGivesItUpWhenHiddenOrDisabled) {
    startPlay();
    press(Qt::Key_Tab);
    // The first pause disables the backs and the second click enables them, but Cmdquit holds the
    // focus and must keep it.
    alt('P');
    alt('P');
    EXPECT_EQ(focus(), "Cmdquit");

    press(Qt::Key_Tab);
    ASSERT_EQ(focus(), "Piccardtausta(0)");
    // Now the pause disables the very box that holds the focus, which falls to the window itself.
    alt('P');
    EXPECT_EQ(focus(), "FrmKS");
}

TEST_F(Controls, AnAccessKeyClicksAtOnceAndOnlyWhileItsButtonShows) {
    for (const char key : {'P', 'Q', 'N'}) {
        alt(key);
    }
    wait(1s);
    expectStartScreen();

    alt('S');
    EXPECT_EQ(shownButtons(), Names{});
    // One millisecond short of 3360 ms Cmdstop is still hidden, so its key must do nothing. The
    // next millisecond brings the last tick of the gathering, which shows it.
    wait(3359ms);
    alt('S');
    wait(1ms);
    EXPECT_EQ(shownButtons(), Names{"Cmdstop"});
    alt('S');
    alt('P');
    EXPECT_TRUE(shows("Lblpause"));
    alt('Q');
    expectStartScreen();
}

TEST_F(Controls, OnlyALeftPressAndReleaseInsideOneBackOpensIt) {
    startPlay();
    const QPoint here = cell(0).center();
    const QPoint there = cell(1).center();

    mouseDown(here, Qt::RightButton);
    mouseUp(here, Qt::RightButton);

    mouseDown(here);
    mouseUp(there);

    // While one button is held, Qt sends the presses of another to the same box, wherever they are.
    mouseDown(here, Qt::RightButton);
    mouseDown(there);
    mouseUp(here);
    mouseUp(here, Qt::RightButton);

    // The press alone opens nothing, and the release counts even in the far corner of the same
    // box.
    mouseDown(here);
    EXPECT_EQ(countShown(faces), 0);
    mouseUp(cell(0).bottomRight());
    EXPECT_TRUE(isOpen(0));
}

TEST_F(Controls, BothClicksOfADoubleClickCount) {
    startShaking();
    // The first click opens the top back, slot 111, and so bares slot 110 for the second. A box is
    // 855 / 15 = 57 pixels wide, so 28 is its middle.
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, deck + QPoint(28, 28));
    EXPECT_TRUE(isOpen(111));
    EXPECT_TRUE(isOpen(110));
}
