/*
 * Maps a property to the getter and setter pair a track needs, and books that track with the
 * shared Tweener. tweenTo() passes the node twice: dereferenced for the track, and as the shared
 * pointer that owns the tween.
 */
#include "platform/native/NativeTweens.hpp"

namespace native {

tween::Track track(NativeDisplayObject& object, NativeProperty property, double end) {
    using Node = NativeDisplayObject;
    // A new enumerator needs its own case here; without one it would fall through to the last
    // return and move alpha.
    switch (property) {
        case NativeProperty::X: return tween::property(object, &Node::x, &Node::setX, end);
        case NativeProperty::Y: return tween::property(object, &Node::y, &Node::setY, end);
        case NativeProperty::SCALE_X: return tween::property(object, &Node::scaleX, &Node::setScaleX, end);
        case NativeProperty::SCALE_Y: return tween::property(object, &Node::scaleY, &Node::setScaleY, end);
        case NativeProperty::ROTATION: return tween::property(object, &Node::rotation, &Node::setRotation, end);
        case NativeProperty::ALPHA: return tween::property(object, &Node::alpha, &Node::setAlpha, end);
    }
    return tween::property(object, &Node::alpha, &Node::setAlpha, end);  // unreachable: every property is listed
}

tween::TweenHandle tweenTo(const std::shared_ptr<NativeDisplayObject>& object, NativeProperty property, double end,
                           tween::Options options) {
    // Must come before track(), which takes a reference to the node; the caller gets a
    // default-constructed handle.
    if (!object) return {};
    return tween::Tweener::instance().to(object, {track(*object, property, end)}, std::move(options));
}

}  // namespace native
