/*
 * Corrects a resized window to a given proportion by keeping one side and computing the other from
 * it.
 */
#include "platform/display/WindowShape.hpp"

#include <algorithm>
#include <cstdlib>

#include "platform/core/Numbers.hpp"

namespace platform {

namespace {

// The length of the other side for `side` at the proportion `to` / `from`, a point at least.
int follow(int side, int from, int to) {
    // Multiplying as double keeps large sides from overflowing int.
    return std::max(static_cast<int>(roundHalfUp(static_cast<double>(side) * to / from)), 1);
}

double relativeChange(int before, int after) { return std::abs(after - before) / static_cast<double>(std::max(before, 1)); }

}  // namespace

WindowSize resizedKeepingShape(WindowSize before, WindowSize after, WindowSize shape) {
    if (shape.width <= 0 || shape.height <= 0 || after.width <= 0 || after.height <= 0) return after;
    // Either side may be the rounded one: for shape 320x480, 101x151 fails the first test (152
    // expected) but passes the second.
    const bool inShape = after.height == follow(after.width, shape.width, shape.height) ||
                         after.width == follow(after.height, shape.height, shape.width);
    if (inShape) return after;
    // From 320x480 to 400x500 the width changed by 25% and the height by about 4%, so the result
    // is 400x600. A tie keeps the width.
    if (relativeChange(before.width, after.width) >= relativeChange(before.height, after.height))
        return {after.width, follow(after.width, shape.width, shape.height)};
    return {follow(after.height, shape.height, shape.width), after.height};
}

}  // namespace platform
