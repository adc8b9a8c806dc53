#pragma once

#include "toolkit/checked.h"
#include "toolkit/units.h"

namespace game {

// A cell of the grid, counted row by row from the top left.
using Slot = toolkit::Int16;

// One of the cards. Faces 2k and 2k + 1 carry the same picture and form pair k.
using Face = toolkit::Int16;

constexpr int columnCount = 14;
constexpr int rowCount = 8;
constexpr int cardCount = columnCount * rowCount;
constexpr int pairCount = cardCount / 2;

constexpr toolkit::Size cardSize{855, 855};
constexpr toolkit::Point deckPosition{6360, 4860};

inline toolkit::Point gridCell(Slot slot) {
    constexpr toolkit::Point firstCell{120, 1320};
    constexpr toolkit::Twips pitch = 960;
    return {firstCell.left + pitch * (slot % columnCount),
            firstCell.top + pitch * (slot / columnCount)};
}

// Before the first deal every slot holds face 0, and a face makes no pair with itself.
inline bool isPair(Face one, Face other) {
    return one / 2 == other / 2 && one != other;
}

}  // namespace game
