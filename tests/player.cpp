/*
 * Turns what a person would do and see at the game into calls on the real window. The constructor
 * shows the game and looks up the three boxes of each slot; looking then reads their visibility
 * and the labels' text, while acting sends mouse and key events and moves virtual time on.
 * partnerOf and strangerTo rely on pairAt, which peekAtDeal fills, so they mean nothing until a
 * deal has been peeked at. The playing helpers are built from those smaller steps.
 */
#include "tests/player.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "tests/virtual_time.h"

namespace {

template <typename Kind>
std::vector<std::string> namesShownIn(const QWidget& window) {
    std::vector<std::string> names;
    for (const Kind* control : window.findChildren<Kind*>()) {
        if (control->isVisible()) {
            names.push_back(control->objectName().toStdString());
        }
    }
    // Sorted by name, so lists to compare with must be in alphabetical order too.
    std::ranges::sort(names);
    return names;
}

int firstSlotWhere(const std::function<bool(int)>& fits) {
    for (int slot = 0; slot < 112; ++slot) {
        if (fits(slot)) {
            return slot;
        }
    }
    // Throwing fails the test at once, where a made-up slot would send a click to the wrong card.
    throw std::logic_error("There is no such card");
}

}  // namespace

// game is declared before window, so it already exists when the list of top-level widgets is read.
// The first one is taken, so no other window may be alive.
Player::Player() : window(QApplication::topLevelWidgets().constFirst()) {
    game.show();
    wait(0ms);
    for (int index = 0; index < 112; ++index) {
        previews.at(index) = &control(item("Piccard", index));
        faces.at(index) = &control(item("Piccardkuva", index));
        backs.at(index) = &control(item("Piccardtausta", index));
    }
}

std::string Player::item(const std::string& array, int index) {
    return array + "(" + std::to_string(index) + ")";
}

QRect Player::cell(int slot) {
    // 14 cells to a row, 64 apart: slot 17 is column 3 of row 1, at 200, 152.
    return {8 + 64 * (slot % 14), 88 + 64 * (slot / 14), 57, 57};
}

bool Player::shows(const std::string& name) const {
    return control(name).isVisible();
}

Player::Names Player::shownButtons() const {
    return namesShownIn<QPushButton>(*window);
}

Player::Names Player::shownLabels() const {
    return namesShownIn<QLabel>(*window);
}

std::string Player::caption(const std::string& label) const {
    return control<QLabel>(label).text().toStdString();
}

std::string Player::usedTime() const {
    // The captions bring their own leading space, which gives \" 1: 59\".
    return caption("Lbltime4") + ":" + caption("Lbltime5");
}

std::string Player::bestTime() const {
    return shows("Lblbtime4") ? caption("Lblbtime4") + ":" + caption("Lblbtime5") : "";
}

int Player::pairsLeft() const {
    return std::stoi(caption("Lblpairs2"));
}

std::string Player::focus() {
    const QWidget* holder = QApplication::focusWidget();
    return holder != nullptr ? holder->objectName().toStdString() : "";
}

int Player::countShown(const Boxes& boxes) {
    return static_cast<int>(std::ranges::count_if(boxes, &QWidget::isVisible));
}

bool Player::isOpen(int slot) const {
    return faces.at(slot)->isVisible();
}

bool Player::isFaceDown(int slot) const {
    // An open face wins over a back that is still visible, so a slot is exactly one of open, face
    // down or gone.
    return !isOpen(slot) && backs.at(slot)->isVisible();
}

bool Player::isGone(int slot) const {
    return !isOpen(slot) && !isFaceDown(slot);
}

int Player::cardsOnTable() const {
    int cards = 0;
    for (int slot = 0; slot < 112; ++slot) {
        cards += isGone(slot) ? 0 : 1;
    }
    return cards;
}

void Player::expectStartScreen() const {
    EXPECT_EQ(shownButtons(), Names{"Cmdstart"});

    Names labels{"Lblcopy", "Lblotsikko", "Lblwritten"};
    if (!bestTime().empty()) {
        // These names sort before Lblcopy, so inserting them in front keeps the list in order.
        labels.insert(labels.begin(),
                      {"Lblbtime1", "Lblbtime2", "Lblbtime3", "Lblbtime4", "Lblbtime5"});
    }
    EXPECT_EQ(shownLabels(), labels);

    EXPECT_EQ(cardsOnTable(), 0);
    EXPECT_EQ(countShown(previews), 112);
    for (int slot = 0; slot < 112; ++slot) {
        for (const Boxes* boxes : {&previews, &faces, &backs}) {
            // Hidden boxes count too: backs that were moved to the deck must be home again.
            ASSERT_EQ(boxes->at(slot)->geometry(), cell(slot)) << "slot " << slot;
        }
    }
}

void Player::wait(std::chrono::milliseconds span) {
    VirtualTime::current().advance(span);
}

void Player::waitWithoutStirring(std::chrono::milliseconds span) {
    control<QTimer>("Tmr1").stop();
    wait(span);
    // start() begins a whole new interval, so any part of one that had passed is lost.
    control<QTimer>("Tmr1").start();
}

// Events go to the window as a whole, so that Qt finds their way as it does for a real mouse.
void Player::clickAt(QPoint point) {
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point);
}

void Player::click(int slot) {
    clickAt(cell(slot).center());
}

void Player::clickButton(const std::string& name) {
    clickAt(control(name).geometry().center());
}

void Player::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

void Player::alt(char accessKey) {
    // Qt's codes for letter keys equal the ASCII capitals, so the access key must be given in
    // upper case.
    press(static_cast<Qt::Key>(accessKey), Qt::AltModifier);
}

void Player::startShaking() {
    clickButton("Cmdstart");
    // 112 cards turn over at 20 ms each and gather at 10 ms each: 2240 + 1120 = 3360 ms, when
    // Cmdstop appears.
    wait(3360ms);
}

void Player::stopShaking() {
    clickButton("Cmdstop");
    peekAtDeal();
}

void Player::startPlay() {
    startShaking();
    stopShaking();
}

void Player::peekAtDeal() {
    QList<QImage> pictures;
    // The start screen shows pairs side by side, so every second preview gives each picture once.
    // A slot's number is its picture's place in this list, 0 to 55, or -1 if none matches.
    for (int face = 0; face < 112; face += 2) {
        pictures.append(previews.at(face)->grab().toImage());
    }
    for (int slot = 0; slot < 112; ++slot) {
        pairAt.at(slot) = static_cast<int>(pictures.indexOf(faces.at(slot)->grab().toImage()));
    }
}

int Player::firstFaceDown() const {
    return firstSlotWhere([this](int slot) { return isFaceDown(slot); });
}

int Player::partnerOf(int slot) const {
    // Finds the partner even when it has left the table; strangerTo, in contrast, wants a card
    // still face down.
    return firstSlotWhere(
        [&](int other) { return other != slot && pairAt.at(other) == pairAt.at(slot); });
}

int Player::strangerTo(int slot) const {
    return firstSlotWhere(
        [&](int other) { return isFaceDown(other) && pairAt.at(other) != pairAt.at(slot); });
}

void Player::openPair(int slot) {
    click(slot);
    click(partnerOf(slot));
}

void Player::takePair(int slot) {
    openPair(slot);
    // Longer than the 1700 ms a pair needs to blink and leave.
    wait(2s);
}

void Player::takePairsUntilLeft(int pairs) {
    for (int slot = 0; slot < 112 && cardsOnTable() > 2 * pairs; ++slot) {
        if (isFaceDown(slot)) {
            takePair(slot);
        }
    }
}
