// What the window paints. These tests also run at other display scales and with other fonts.

#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "tests/player.h"

namespace {

constexpr QColor orange(255, 128, 0);
constexpr QColor green(0, 255, 0);
constexpr QColor red(255, 0, 0);
constexpr QColor cyan(0, 255, 255);

// The smallest rectangle around the pixels that are not black.
QRect inkOf(const QImage& image) {
    // Uniting a null QRect with another gives the other, so the first lit pixel starts the
    // rectangle, and an all-black image returns a size of 0 by 0.
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != Qt::black) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

int countOf(const QImage& image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

}  // namespace

class Look : public Player {
protected:
    // The area is in the window's logical units but the image in device pixels: at a scale of 2,
    // an area 57 wide comes back 114 wide.
    [[nodiscard]] QImage onScreen(QRect area) const { return window->grab(area).toImage(); }
};

TEST_F(Look, ButtonsAreFilledFlatWithTheirOwnColour) {
    struct Expected {
        const char* name;
        const char* caption;
        QRect place;
        QColor face;
    };
    for (const auto& [name, text, place, face] : {
             Expected{"Cmdstart", "&Start", {328, 608, 249, 25}, green},
             Expected{"Cmdstop", "&Stop shaking", {328, 384, 249, 25}, green},
             Expected{"Cmdpause", "&Pause", {200, 608, 121, 25}, orange},
             Expected{"Cmdquit", "&Quit", {392, 608, 121, 25}, {255, 0, 255}},
             Expected{"Cmdnew", "&New game", {200, 608, 121, 25}, cyan},
         }) {
        SCOPED_TRACE(name);
        auto& button = control<QPushButton>(name);
        EXPECT_EQ(button.text(), text);
        EXPECT_EQ(button.geometry(), place);
        // Grabbing the button itself paints it even while it is hidden; a grab of the window could
        // not show both Cmdpause and Cmdnew, which share one place.
        const QImage image = button.grab().toImage();
        // A third is left for what is drawn over the face. At scale 1, Cmdquit has 121 * 25 = 3025
        // pixels, so more than 2016 must match exactly, which a gradient would fail.
        EXPECT_GT(countOf(image, face), image.width() * image.height() * 2 / 3);
        EXPECT_GT(countOf(image, Qt::black), 0);
    }
}

TEST_F(Look, AButtonShowsItsFocusAndItsPress) {
    const QRect area = control("Cmdstart").geometry();
    const QImage plain = onScreen(area);
    press(Qt::Key_Backtab);
    const QImage focused = onScreen(area);
    // keyPress sends no release, so the button is still held down when the last image is taken.
    QTest::keyPress(window->windowHandle(), Qt::Key_Space);
    EXPECT_NE(focused, plain);
    EXPECT_NE(onScreen(area), focused);
}

TEST_F(Look, AButtonUnderlinesItsAccessKey) {
    auto& button = control<QPushButton>("Cmdstart");
    const QImage underlined = onScreen(button.geometry());
    // The letters stay the same without the ampersand, so the underline is what makes the images
    // differ.
    button.setText("Start");
    EXPECT_NE(onScreen(button.geometry()), underlined);
}

TEST_F(Look, LabelsHaveTheirPlaceColourAndType) {
    struct Expected {
        const char* name;
        const char* caption;
        QRect place;
        QColor colour;
        // Rows below may stop early and take these defaults, but they fill the fields in order:
        // one that sets the alignment must spell out points and italic too.
        double points = 12;
        bool italic = false;
        Qt::Alignment alignment = Qt::AlignHCenter;
    };
    const Qt::Alignment left = Qt::AlignLeft;
    for (const Expected& expected : std::vector<Expected>{
             {"Lblotsikko", "KESSAMOR", {152, -8, 601, 65}, {255, 255, 0}, 36, true},
             {"Lblcopy", "© Kessamor", {8, 600, 145, 33}, green, 14.25, true, left},
             {"Lblwritten", "By the Kessamor team", {640, 600, 257, 33}, green, 14.25, true, left},
             {"Lbltime1", "Used time", {24, 0, 105, 25}, orange},
             {"Lbltime2", "Min :", {24, 32, 49, 25}, orange},
             {"Lbltime3", "Sec :", {80, 32, 49, 25}, orange},
             {"Lbltime4", " 0", {24, 56, 49, 25}, orange},
             {"Lbltime5", " 0", {80, 56, 49, 25}, orange},
             {"Lblbtime1", "Best time", {776, 0, 105, 25}, red},
             {"Lblbtime2", "Min :", {776, 32, 49, 25}, red},
             {"Lblbtime3", "Sec :", {832, 32, 49, 25}, red},
             {"Lblbtime4", " 0", {776, 56, 49, 25}, red},
             {"Lblbtime5", " 0", {832, 56, 49, 25}, red},
             {"Lblpairs1", "Pairs left :", {384, 56, 97, 25}, cyan, 12, false, left},
             {"Lblpairs2", " 56", {480, 56, 41, 25}, cyan},
             {"Lblpause", "Paused!", {184, 56, 89, 25}, orange, 14.25, false, left},
         }) {
        SCOPED_TRACE(expected.name);
        auto& label = control<QLabel>(expected.name);
        EXPECT_EQ(label.text(), expected.caption);
        EXPECT_EQ(label.geometry(), expected.place);
        EXPECT_EQ(label.alignment(), Qt::AlignTop | expected.alignment);
        // pointSizeF is -1 for a font sized in pixels, so this also demands sizes in points. 14.25
        // is exact in binary, so plain equality will do.
        EXPECT_EQ(label.font().pointSizeF(), expected.points);
        EXPECT_EQ(label.font().italic(), expected.italic);
        EXPECT_GT(countOf(label.grab().toImage(), expected.colour), 0);
    }
}

TEST_F(Look, LabelsUseTheHeaviestFaceAtHand) {
    EXPECT_EQ(control("Lbltime1").font().families().value(0), "Arial Black");

    // font() holds what was asked for, fontInfo() what the system found to match it.
    const QFontInfo used = control("Lbltime1").fontInfo();
    if (QFontDatabase::hasFamily("Arial Black")) {
        EXPECT_EQ(used.family(), "Arial Black");
    } else if (QFontDatabase::hasFamily("Open Sans Extrabold")) {
        EXPECT_TRUE(used.family().startsWith("Open Sans"));
        EXPECT_GE(used.weight(), QFont::ExtraBold);
    } else {
        EXPECT_EQ(used.family(), window->fontInfo().family());
        EXPECT_GE(used.weight(), QFont::Bold);
    }
}

TEST_F(Look, NoCaptionIsClipped) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        label->show();
        // The title starts 8 rows above the window. The intersection drops those rows, so ink lost
        // there shows up as a smaller size.
        const QSize seen = inkOf(onScreen(label->geometry() & window->rect())).size();
        // Left showing, a label could lend its ink to an overlapping one: the title reaches down
        // to row 56, where Lblpairs1 begins.
        label->hide();

        // The same caption again, with room to spill over on every side.
        const QMargins room(100, 100, 100, 100);
        label->setGeometry(label->geometry() + room);
        // Margins as wide as the growth keep the text's own box at its old size. Sizes are
        // compared, not positions, because the two images start at different points.
        label->setContentsMargins(room);
        EXPECT_EQ(inkOf(label->grab().toImage()).size(), seen) << qPrintable(label->objectName());
    }
}

TEST_F(Look, AnEmptyCardIsWhiteInsideAnEvenBorder) {
    startShaking();
    clickAt(deck);
    // Two units more on each side, so that the black around the card is in view and inkOf finds
    // its true edges.
    const QImage image = onScreen(cell(111).adjusted(-2, -2, 2, 2));
    const QRect card = inkOf(image);
    // The border is one logical unit cut down to whole device pixels: still 1 at a scale of 1.5.
    const int border = static_cast<int>(window->devicePixelRatioF());
    const QRect inside = card.adjusted(border, border, -border, -border);

    EXPECT_EQ(card.width(), static_cast<int>(57 * window->devicePixelRatioF()));
    EXPECT_EQ(card.height(), card.width());
    EXPECT_EQ(countOf(image.copy(inside), Qt::white), inside.width() * inside.height());
    // At scale 1 the card has 57 * 57 = 3249 pixels and the inside 55 * 55 = 3025, so exactly 224
    // must share the corner's colour. A gap or a second shade in the border changes that count.
    EXPECT_EQ(countOf(image, image.pixelColor(card.topLeft())),
              card.width() * card.height() - inside.width() * inside.height());
}

TEST_F(Look, BacksKeepTheirLookInAPause) {
    startPlay();
    // Uniting the first and last cells spans all 112, so one changed back is enough to fail.
    const QRect table = cell(0) | cell(111);
    const QImage inPlay = onScreen(table);
    alt('P');
    EXPECT_EQ(onScreen(table), inPlay);
}
