#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

// Numbers and arrays that end the process, in every build, rather than go quietly wrong.
namespace toolkit {

std::int16_t checkedInt16(int value);
std::size_t checkedIndex(int index, std::size_t size);

// A signed 16-bit number. It converts to and from int freely: sums are worked out in int, and
// checked when they are stored.
class Int16 {
public:
    static constexpr int lowest = std::numeric_limits<std::int16_t>::min();

    Int16() = default;
    Int16(int value) : stored(checkedInt16(value)) {}
    operator int() const { return stored; }

    Int16& operator++() { return *this = stored + 1; }
    Int16& operator--() { return *this = stored - 1; }

private:
    std::int16_t stored = 0;
};

template <typename Item, std::size_t size>
class CheckedArray {
public:
    Item& operator[](int index) { return items[checkedIndex(index, size)]; }
    void fill(Item value) { items.fill(value); }

private:
    std::array<Item, size> items{};
};

}  // namespace toolkit
