/*
 * Pairs a display object's getter and setter with an end value to make a tween::Track, so callers
 * name a property instead of spelling out member pointers. No start value is passed, only the end.
 * The functions keep no state, so several tracks for one node can go into one tween.
 */
#pragma once
#include "platform/pyrel/DisplayObject.hpp"
#include "platform/tween/Tweener.hpp"

namespace pyrel::tracks {

// The display properties tweens animate, each ending on `end`:
//   Tweener::instance().to(node, {tracks::alpha(*node, 0)}, Options::frames(10))
inline tween::Track alpha(DisplayObject& node, double end) {
    return tween::property(node, &DisplayObject::alpha, &DisplayObject::setAlpha, end);
}
inline tween::Track x(DisplayObject& node, double end) {
    return tween::property(node, &DisplayObject::x, &DisplayObject::setX, end);
}
inline tween::Track y(DisplayObject& node, double end) {
    return tween::property(node, &DisplayObject::y, &DisplayObject::setY, end);
}
inline tween::Track scaleX(DisplayObject& node, double end) {
    return tween::property(node, &DisplayObject::scaleX, &DisplayObject::setScaleX, end);
}
inline tween::Track scaleY(DisplayObject& node, double end) {
    return tween::property(node, &DisplayObject::scaleY, &DisplayObject::setScaleY, end);
}

}  // namespace pyrel::tracks
