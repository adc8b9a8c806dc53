#pragma once

#include <string_view>

#include "toolkit/units.h"

class QWidget;

namespace toolkit {

class Window;

enum class Visibility { shown, hidden };

// What buttons, labels and picture boxes have in common. A control is a handle to a widget that
// its window owns.
class Control {
public:
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

protected:
    // Hands the newly made widget over to the window.
    Control(Window& window, QWidget* made, std::string_view name, Point place, Size size,
            Visibility visibility);

    // To be called before the widget is hidden or disabled.
    void giveUpFocus();

    template <typename Widget = QWidget>
    [[nodiscard]] Widget& widget() const {
        return static_cast<Widget&>(*handle);
    }

private:
    friend class Window;

    QWidget* handle;
};

}  // namespace toolkit
