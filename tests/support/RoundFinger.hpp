#pragma once
#include <cstdint>
#include <optional>

#include "platform/geom/Matrix.hpp"

namespace game {
class Game;
}  // namespace game

namespace pyrel {
class DisplayObject;
class Renderer;
}  // namespace pyrel

namespace test {

// The centre of `node` on the GPU stage.
platform::Point stageCentre(const pyrel::DisplayObject& node);

// One finger on the stage: it comes down on one frame and lifts on the next, where it
// came down, so it taps every other frame.
class Finger {
public:
    explicit Finger(pyrel::Renderer& renderer) : _renderer(renderer) {}
    // The touch of the coming frame: down at `point` (none: stays up), or up again.
    void tap(const std::optional<platform::Point>& point);
    std::uint64_t taps() const { return _taps; }

private:
    pyrel::Renderer& _renderer;
    std::optional<platform::Point> _down;
    std::uint64_t _taps = 0;
};

// Where a player keeping up with the round taps next: the centre of a target of the row
// to clear next, when it is on the stage below `topMargin` (the screen's header takes the
// touches above it). None while no such target is in sight.
std::optional<platform::Point> nextTarget(const game::Game& round, double topMargin);

}  // namespace test
