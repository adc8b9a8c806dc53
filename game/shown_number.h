#pragma once

#include <cstdint>
#include <string>

namespace game {

// A number as the labels show it, with a blank in the place of a sign. None is ever negative.
inline std::string shownNumber(std::int64_t number) {
    return ' ' + std::to_string(number);
}

}  // namespace game
