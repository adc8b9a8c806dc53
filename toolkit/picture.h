#pragma once

#include <memory>
#include <string_view>

class QPixmap;

namespace toolkit {

// One of the bitmaps built into the executable. Copies share its pixels.
using Picture = std::shared_ptr<const QPixmap>;

// The file is named by its path within assets/.
Picture loadPicture(std::string_view file);

}  // namespace toolkit
