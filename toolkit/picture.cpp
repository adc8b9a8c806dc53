/*
 * Reads a BMP from Qt's resources into a shared, read-only pixmap.
 */
#include "toolkit/picture.h"

#include <QPixmap>

#include "toolkit/to_qt.h"

namespace toolkit {

Picture loadPicture(std::string_view file) {
    return std::make_shared<const QPixmap>(":/" + toQt(file), "BMP");
}

}  // namespace toolkit
