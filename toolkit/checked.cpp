/*
 * Tests a number's range before converting it; qFatal ends the process on a failure.
 */
#include "toolkit/checked.h"

#include <QtGlobal>
#include <utility>

namespace toolkit {

std::int16_t checkedInt16(int value) {
    if (!std::in_range<std::int16_t>(value)) {
        qFatal("Overflow: %d does not fit in 16 bits", value);
    }
    return static_cast<std::int16_t>(value);
}

std::size_t checkedIndex(int index, std::size_t size) {
    // The size itself is already out: 5 items admit 0 to 4.
    if (index < 0 || std::cmp_greater_equal(index, size)) {
        qFatal("Index %d is out of range", index);
    }
    return static_cast<std::size_t>(index);
}

}  // namespace toolkit
