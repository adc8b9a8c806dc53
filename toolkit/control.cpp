#include "toolkit/control.h"

#include <QWidget>

#include "toolkit/to_qt.h"
#include "toolkit/window.h"

namespace toolkit {

Control::Control(Window& window, QWidget* made, std::string_view name, Point place, Size size,
                 Visibility visibility)
    : handle(made) {
    handle->setParent(window.widget.get());
    handle->setObjectName(toQt(name));
    handle->setGeometry({toQt(place), toQt(size)});
    handle->setVisible(visibility == Visibility::shown);
}

void Control::setVisible(bool visible) {
    if (!visible) {
        giveUpFocus();
    }
    handle->setVisible(visible);
}

// Qt passes the focus of a hidden or disabled widget on to the next one, where Space might click a
// button that the user never chose. The window takes it instead, and does nothing with a key.
void Control::giveUpFocus() {
    // Not hasFocus(): that is false while the window is inactive, and Qt would pass the focus on
    // when the user comes back.
    QWidget* window = handle->window();
    if (window->focusWidget() == handle) {
        window->setFocus();
    }
}

}  // namespace toolkit
