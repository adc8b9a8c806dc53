#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/units.h"

class QWidget;

namespace toolkit {

class PictureBoxArray;

struct WindowDesign {
    std::string_view name;
    std::string_view caption;
    Size clientArea;
    Colour background;
    std::string_view iconFile;
};

// A top-level window. It owns the controls and timers made for it.
class Window {
public:
    // Opens the window in the middle of the screen.
    void show();

protected:
    // One entry in an order of controls: a single control, or a whole array from item 0 up.
    struct Entry {
        Entry(Control& control);
        Entry(PictureBoxArray& array);

        std::vector<QWidget*> widgets;
    };

    explicit Window(const WindowDesign& design);
    ~Window();

    static void stackFromBottomUp(std::initializer_list<Entry> order);

    // Sets the way that Tab takes, and gives the focus to the first control on it.
    static void setFocusOrder(std::initializer_list<Entry> order);

private:
    friend class Control;
    friend class Timer;

    std::unique_ptr<QWidget> widget;
};

}  // namespace toolkit
