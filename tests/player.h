#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <array>
#include <chrono>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/frmks.h"

using namespace std::chrono_literals;

// So that a failure prints places and sizes readably.
inline std::ostream& operator<<(std::ostream& out, QPoint point) {
    return out << point.x() << ", " << point.y();
}
inline std::ostream& operator<<(std::ostream& out, QSize size) {
    return out << size.width() << " x " << size.height();
}
inline std::ostream& operator<<(std::ostream& out, const QRect& rect) {
    return out << rect.size() << " at " << rect.topLeft();
}

// A player at a freshly started game: they have a mouse, a keyboard and eyes, and know nothing of
// the game's fields.
class Player : public testing::Test {
protected:
    using Names = std::vector<std::string>;

    static constexpr QPoint deck{424, 324};

    Player();

    // ---- The window

    template <typename Control = QWidget>
    [[nodiscard]] Control& control(const std::string& name) const {
        auto* found = window->findChild<Control*>(QString::fromStdString(name));
        if (found == nullptr) {
            throw std::invalid_argument("There is no control named " + name);
        }
        return *found;
    }
    static std::string item(const std::string& array, int index);
    static QRect cell(int slot);

    // ---- Looking

    [[nodiscard]] bool shows(const std::string& name) const;
    [[nodiscard]] Names shownButtons() const;
    [[nodiscard]] Names shownLabels() const;
    [[nodiscard]] std::string caption(const std::string& label) const;
    [[nodiscard]] std::string usedTime() const;  // as " 1: 59"
    [[nodiscard]] std::string bestTime() const;  // the same, or empty while it is hidden
    [[nodiscard]] int pairsLeft() const;
    static std::string focus();  // the name of whatever takes the keys

    using Boxes = std::array<QWidget*, 112>;
    static int countShown(const Boxes& boxes);
    [[nodiscard]] bool isOpen(int slot) const;
    [[nodiscard]] bool isFaceDown(int slot) const;
    [[nodiscard]] bool isGone(int slot) const;
    [[nodiscard]] int cardsOnTable() const;
    void expectStartScreen() const;

    // ---- Acting

    static void wait(std::chrono::milliseconds span);
    void waitWithoutStirring(std::chrono::milliseconds span);  // spares millions of ticks
    void clickAt(QPoint point);
    void click(int slot);
    void clickButton(const std::string& name);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void alt(char accessKey);

    // ---- Playing

    void startShaking();
    void stopShaking();  // and peeks at the deal
    void startPlay();
    void peekAtDeal();
    [[nodiscard]] int firstFaceDown() const;
    [[nodiscard]] int partnerOf(int slot) const;
    [[nodiscard]] int strangerTo(int slot) const;  // a face-down card of another pair
    void openPair(int slot);
    void takePair(int slot);  // takes two seconds
    void takePairsUntilLeft(int pairs);

    game::FrmKS game;
    QWidget* window;
    Boxes previews{};
    Boxes faces{};
    Boxes backs{};
    std::array<int, 112> pairAt{};  // by slot: which of the start screen's pictures lies there
};
