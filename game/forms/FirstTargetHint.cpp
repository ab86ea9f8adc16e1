/*
 * Walks from the round through its piano and tiles to the active row, then shifts the hint by the
 * gap between the two centres. Both rectangles are measured in the space of the hint's parent, so
 * they can be compared.
 */
#include "game/forms/FirstTargetHint.hpp"

#include "game/games/Game.hpp"
#include "game/games/piano/GamePiano.hpp"
#include "game/games/piano/GameTiles.hpp"
#include "game/games/piano/GameTilesLine.hpp"
#include "platform/core/Numbers.hpp"

namespace game {

std::optional<platform::Rect> firstTargetCell(const Game& round, const pyrel::DisplayObject& space) {
    const auto& piano = round.piano();
    const auto tiles = piano ? piano->tiles() : nullptr;
    const auto row = tiles ? tiles->acitivatedLine() : nullptr;
    if (!row) return std::nullopt;
    for (const auto& tile : row->tilesArray()) {
        // The wrong-tap marker covers the tile's cell exactly, target or not.
        if (tile && !tile->isEmpty() && tile->substrate()) return tile->substrate()->getBounds(&space);
    }
    return std::nullopt;
}

void pointAtFirstTarget(pyrel::DisplayObject& hint, const Game& round) {
    const pyrel::DisplayObject* space = hint.parent();
    if (space == nullptr) return;
    const auto cell = firstTargetCell(round, *space);
    if (!cell) return;
    const platform::Rect bounds = hint.getBounds(space);
    const double centreX = cell->x + cell->width / 2;
    const double centreY = cell->y + cell->height / 2;
    // The position need not be the hint's centre, so the gap is added: with x 140, bounds centre
    // 150 and cell centre 200, x becomes 190.
    hint.setPosition(platform::roundHalfUp(hint.x() + centreX - (bounds.x + bounds.width / 2)),
                     platform::roundHalfUp(hint.y() + centreY - (bounds.y + bounds.height / 2)));
}

}  // namespace game
