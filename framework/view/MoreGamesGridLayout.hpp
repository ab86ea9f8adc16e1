#pragma once
#include <cstddef>

#include "platform/geom/Matrix.hpp"

namespace ambrix {

// Where the more-games page puts its tiles, in design pixels from its background's top
// left corner: one layout per orientation. Tile i fills the rows left to right, top to
// bottom; a page shows `mostTiles` at most.
struct MoreGamesGridLayout {
    double originX;
    double originY;
    double columnStep;
    double rowStep;
    std::size_t columns;
    std::size_t mostTiles;

    static constexpr MoreGamesGridLayout of(bool landscape);

    // The tile's top left corner relative to the background.
    constexpr platform::Point tilePosition(std::size_t index) const {
        return {originX + static_cast<double>(index % columns) * columnStep,
                originY + static_cast<double>(index / columns) * rowStep};
    }
};

inline constexpr MoreGamesGridLayout LANDSCAPE_GRID{48, 65, 156, 176, 6, 24};
inline constexpr MoreGamesGridLayout PORTRAIT_GRID{72, 76, 160, 192, 4, 20};

constexpr MoreGamesGridLayout MoreGamesGridLayout::of(bool landscape) { return landscape ? LANDSCAPE_GRID : PORTRAIT_GRID; }

}  // namespace ambrix
