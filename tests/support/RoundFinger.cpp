/*
 * Plays a round by touch: `nextTarget` picks a point from the round's active row, and `Finger`
 * turns points into alternating press and release events.
 */
#include "tests/support/RoundFinger.hpp"

#include <memory>

#include "game/games/Game.hpp"
#include "game/games/piano/GamePiano.hpp"
#include "game/games/piano/GameTile.hpp"
#include "game/games/piano/GameTiles.hpp"
#include "game/games/piano/GameTilesLine.hpp"
#include "platform/pyrel/Renderer.hpp"

namespace test {

namespace {

// Looks at direct children only and returns the first match, or null.
std::shared_ptr<game::GamePiano> fieldOf(const game::Game& round) {
    for (const auto& child : round.children()) {
        if (auto field = std::dynamic_pointer_cast<game::GamePiano>(child)) return field;
    }
    return nullptr;
}

}  // namespace

platform::Point stageCentre(const pyrel::DisplayObject& node) {
    const platform::Rect bounds = node.getBounds(nullptr);
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

void Finger::tap(const std::optional<platform::Point>& point) {
    // A finger that is down lifts whatever `point` says, so a target passed on that frame is not
    // tapped. The tap was already counted on the way down.
    if (_down) {
        _renderer.stageTouch(0, pyrel::TouchPhase::ENDED, _down->x, _down->y);
        _down.reset();
    } else if (point) {
        _renderer.stageTouch(0, pyrel::TouchPhase::BEGAN, point->x, point->y);
        _down = point;
        ++_taps;
    }
}

std::optional<platform::Point> nextTarget(const game::Game& round, double topMargin) {
    const auto field = fieldOf(round);
    // Field, rows or active row may each be absent; a null at one step carries through to the
    // empty result.
    const auto rows = field ? field->tiles() : nullptr;
    const auto row = rows ? rows->acitivatedLine() : nullptr;
    if (!row) return std::nullopt;
    const auto* stage = round.stage();
    for (const auto& tile : row->tilesArray()) {
        if (tile->isEmpty()) continue;
        const platform::Point centre = stageCentre(*tile);
        // Both limits are exclusive, and a tile whose centre is outside them is passed over for
        // the next one in the row.
        if (stage && centre.y > topMargin && centre.y < stage->stageHeight()) return centre;
    }
    return std::nullopt;
}

}  // namespace test
