#pragma once

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>
#include <string_view>

#include "toolkit/units.h"

// For the toolkit's own sources: its other headers keep Qt out of sight.
namespace toolkit {

// Qt lays out at 96 pixels to the inch on every display, and applies the display's scale itself.
constexpr int toPixels(Twips twips) {
    return twips / (1440 / 96);
}

inline QPoint toQt(Point point) {
    return {toPixels(point.left), toPixels(point.top)};
}

inline QSize toQt(Size size) {
    return {toPixels(size.width), toPixels(size.height)};
}

inline QColor toQt(Colour colour) {
    return {colour.red, colour.green, colour.blue};
}

inline QString toQt(std::string_view text) {
    return QString::fromUtf8(text);
}

}  // namespace toolkit
