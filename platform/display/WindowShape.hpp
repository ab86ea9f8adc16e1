#pragma once

namespace platform {

// A window's size in screen points.
struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

// The size a window the player resized from `before` to `after` takes so it keeps the
// proportion of `shape`: the side that changed more, relative to its old length, is the
// player's and stays; the other follows. A size already at the proportion (to the
// rounding of a point) comes back as it is, so applying the answer never asks for
// another change. With a shape of no area, `after` stands.
WindowSize resizedKeepingShape(WindowSize before, WindowSize after, WindowSize shape);

}  // namespace platform
