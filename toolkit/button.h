#pragma once

#include <functional>
#include <string_view>

#include "toolkit/control.h"

namespace toolkit {

struct ButtonDesign {
    std::string_view name;
    std::string_view caption;  // an ampersand stands before the access key
    Point place;
    Size size;
    Colour face;
    Visibility visibility;
};

class Button : public Control {
public:
    Button(Window& window, const ButtonDesign& design);

    void onClick(std::function<void()> handler);
};

}  // namespace toolkit
