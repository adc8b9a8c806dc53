#pragma once

namespace toolkit {

// 1/1440 inch: the unit of every place and size.
using Twips = int;

// Measured from the top-left corner of the window's client area.
struct Point {
    Twips left;
    Twips top;
};

struct Size {
    Twips width;
    Twips height;
};

struct Colour {
    int red;
    int green;
    int blue;
};

}  // namespace toolkit
