#pragma once

#include <string_view>

#include "toolkit/control.h"

namespace toolkit {

enum class Slant { upright, italic };
enum class Alignment { left, centred };

struct LabelDesign {
    std::string_view name;
    std::string_view caption;
    Point place;
    Size size;
    Colour text;
    double pointSize;
    Slant slant;
    Alignment alignment;
    Visibility visibility;
};

// One line of heavy type, written from the top of an opaque box in the window's colour.
class Label : public Control {
public:
    Label(Window& window, const LabelDesign& design);

    void setCaption(std::string_view caption);
};

}  // namespace toolkit
