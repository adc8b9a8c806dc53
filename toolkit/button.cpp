#include "toolkit/button.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <utility>

#include "toolkit/to_qt.h"

namespace toolkit {
namespace {

class FlatButton final : public QPushButton {
public:
    FlatButton(const QString& caption, const QColor& face) : QPushButton(caption) {
        QPalette colours;
        colours.setColor(QPalette::Button, face);
        colours.setColor(QPalette::ButtonText, Qt::black);  // a dark theme's would be unreadable
        setPalette(colours);

        // Outside a dialog this makes no default button: Enter clicks only the one with the focus.
        setAutoDefault(true);
    }

private:
    // Qt answers an access key with a click 100 ms later, by when the game may have moved on.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Shortcut) {
            click();
            return true;
        }
        return QPushButton::event(event);
    }

    // Styles shade a button's colour or ignore it, and some hide the access key's underline.
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        const QColor face = palette().color(QPalette::Button);

        // Raised, the face casts its shadow down and to the right; pressed, it moves over it.
        const int depth = 2;
        const QRect top({isDown() ? depth : 0, isDown() ? depth : 0}, size() - QSize(depth, depth));
        painter.fillRect(rect(), face.darker(180));
        painter.fillRect(top, face);

        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(top.translated(1, 1), Qt::AlignCenter | Qt::TextShowMnemonic, text());
        if (hasFocus()) {
            painter.setPen({palette().color(QPalette::ButtonText), 1, Qt::DotLine});
            painter.drawRect(QRectF(top).adjusted(2.5, 2.5, -2.5, -2.5));
        }
    }
};

}  // namespace

Button::Button(Window& window, const ButtonDesign& design)
    : Control(window, new FlatButton(toQt(design.caption), toQt(design.face)), design.name,
              design.place, design.size, design.visibility) {}

void Button::onClick(std::function<void()> handler) {
    QObject::connect(&widget<QPushButton>(), &QPushButton::clicked, std::move(handler));
}

}  // namespace toolkit
