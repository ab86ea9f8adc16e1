#pragma once
#include <optional>

#include "platform/geom/Matrix.hpp"

namespace pyrel {
class DisplayObject;
}

namespace game {

class Game;

// Where the level's tap hint belongs: over the target the round's first step needs, the
// first filled tile of the row the round made active. The rows stand still until that
// step, so the place read once the round is built holds until the hint fades.

// The cell of that target in `space`'s coordinates; nothing when the round has no field
// or no active row.
std::optional<platform::Rect> firstTargetCell(const Game& round, const pyrel::DisplayObject& space);

// Centres `hint` on that cell, on whole design pixels; a round without one leaves it
// where it stands.
void pointAtFirstTarget(pyrel::DisplayObject& hint, const Game& round);

}  // namespace game
