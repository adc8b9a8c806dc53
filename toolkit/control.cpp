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
    handle->setVisible(visible);
}

}  // namespace toolkit
