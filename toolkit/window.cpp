/*
 * Builds a top-level widget from a design, centres it when shown, and arranges its controls. An
 * Entry turns a single control or an array into a list of widgets, so stacking and Tab order walk
 * both alike.
 */
#include "toolkit/window.h"

#include <QIcon>
#include <QScreen>
#include <QWidget>

#include "toolkit/picture_box.h"
#include "toolkit/to_qt.h"

namespace toolkit {

Window::Entry::Entry(Control& control) : widgets{control.handle} {}

Window::Entry::Entry(PictureBoxArray& array) {
    for (const Control& box : array) {
        widgets.push_back(box.handle);
    }
}

Window::Window(const WindowDesign& design) : widget(std::make_unique<QWidget>()) {
    widget->setObjectName(toQt(design.name));
    widget->setWindowTitle(toQt(design.caption));
    widget->setWindowIcon(QIcon(":/" + toQt(design.iconFile)));
    widget->resize(toQt(design.clientArea));

    QPalette palette;
    palette.setColor(QPalette::Window, toQt(design.background));
    widget->setPalette(palette);
}

Window::~Window() = default;

void Window::show() {
    // Keeps the size and changes just the position, within the area that panels leave free.
    QRect area = widget->rect();
    area.moveCenter(widget->screen()->availableGeometry().center());
    widget->setGeometry(area);
    widget->show();
}

void Window::stackFromBottomUp(std::initializer_list<Entry> order) {
    for (const Entry& entry : order) {
        for (QWidget* next : entry.widgets) {
            // Each raise() goes above all siblings, so the last widget named ends on top.
            next->raise();
        }
    }
}

void Window::setFocusOrder(std::initializer_list<Entry> order) {
    QWidget* previous = nullptr;
    for (const Entry& entry : order) {
        for (QWidget* next : entry.widgets) {
            if (previous == nullptr) {
                next->setFocus();
            } else {
                // Pairs must be linked in sequence: A to B, then B to C.
                QWidget::setTabOrder(previous, next);
            }
            previous = next;
        }
    }
}

}  // namespace toolkit
