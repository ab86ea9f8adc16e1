#pragma once
#include <memory>

#include "platform/native/NativeDisplayObject.hpp"
#include "platform/tween/Tweener.hpp"

namespace native {

// The numbers of a native node a tween can move.
enum class NativeProperty { X, Y, SCALE_X, SCALE_Y, ROTATION, ALPHA };

// A track moving `property` of `object` to `end`. It holds `object` by reference: book it
// with `object` (or its owner) as the tween's target, so the tween dies with it. Works on
// every kind of node, where tween::property would need the base type spelled out.
tween::Track track(NativeDisplayObject& object, NativeProperty property, double end);

// Books a tween of one property of `object`, owned by `object`; a null object books nothing.
//   native::tweenTo(bar, NativeProperty::ALPHA, 0, tween::Options::seconds(0.5).ease("easeOutSine"));
tween::TweenHandle tweenTo(const std::shared_ptr<NativeDisplayObject>& object, NativeProperty property, double end,
                           tween::Options options);

}  // namespace native
