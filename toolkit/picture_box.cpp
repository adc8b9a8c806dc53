#include "toolkit/picture_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <string>
#include <utility>

#include "toolkit/to_qt.h"

namespace toolkit {
namespace {

constexpr QColor borderColour(84, 76, 100);
constexpr QColor emptyColour(255, 255, 255);  // whatever the desktop's theme

// Not a QLabel, which would turn its picture grey when disabled.
class BoxWidget final : public QWidget {
public:
    BoxWidget() { setFocusPolicy(Qt::StrongFocus); }

    Picture picture;
    std::function<void()> clicked;

private:
    // Paints in the display's own pixels: at a scale such as 1.5, Qt's would give a border that is
    // thicker on some sides than on others.
    void paintEvent(QPaintEvent* /*event*/) override {
        const qreal scale = devicePixelRatioF();
        const auto wholePixels = [scale](int length) { return static_cast<int>(length * scale); };
        const int border = std::max(1, wholePixels(1));
        const QRect outer(0, 0, wholePixels(width()), wholePixels(height()));
        const QRect inner = outer.adjusted(border, border, -border, -border);

        QPainter painter(this);
        painter.scale(1 / scale, 1 / scale);
        painter.fillRect(outer, borderColour);
        if (!picture) {
            painter.fillRect(inner, emptyColour);
            return;
        }
        // A whole multiple stays sharpest unsmoothed; any other would look ragged.
        painter.setRenderHint(QPainter::SmoothPixmapTransform,
                              inner.width() % picture->width() != 0);
        painter.drawPixmap(inner, *picture);
    }

    // QWidget passes the second press of a double click on to here, so a fast click is not lost.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            pressed = isInside(*event);
        }
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) {
            return;
        }
        if (std::exchange(pressed, false) && isInside(*event) && clicked) {
            clicked();
        }
    }

    [[nodiscard]] bool isInside(const QMouseEvent& event) const {
        return rect().contains(event.position().toPoint());
    }

    bool pressed = false;
};

}  // namespace

PictureBox::PictureBox(Window& window, std::string_view name, Size size)
    : Control(window, new BoxWidget, name, {0, 0}, size, Visibility::hidden) {}

void PictureBox::moveTo(Point place) {
    widget().move(toQt(place));
}

void PictureBox::setEnabled(bool enabled) {
    if (!enabled) {
        giveUpFocus();
    }
    widget().setEnabled(enabled);
}

Picture PictureBox::picture() const {
    return widget<BoxWidget>().picture;
}

void PictureBox::setPicture(Picture picture) {
    widget<BoxWidget>().picture = std::move(picture);
    widget().update();
}

void PictureBox::onClick(std::function<void()> handler) {
    widget<BoxWidget>().clicked = std::move(handler);
}

PictureBoxArray::PictureBoxArray(Window& window, const PictureBoxArrayDesign& design) {
    for (int index = 0; index < design.count; ++index) {
        const std::string name = std::string(design.name) + '(' + std::to_string(index) + ')';
        boxes.emplace_back(window, name, design.size);
    }
}

void PictureBoxArray::onClick(const std::function<void(int)>& handler) {
    for (int index = 0; index < std::ssize(boxes); ++index) {
        (*this)[index].onClick([handler, index] { handler(index); });
    }
}

}  // namespace toolkit
