#pragma once
#include "platform/pyrel/DisplayObject.hpp"

namespace pyrel {

// Moves the object's pivot to its middle and the object by as much, so that it stays where
// it stood and then turns or scales about its middle.
inline void centrePivot(DisplayObject& object) {
    const double pivotX = object.scaleX() != 0 ? object.width() / object.scaleX() / 2 : 0;
    const double pivotY = object.scaleY() != 0 ? object.height() / object.scaleY() / 2 : 0;
    object.setPivotX(pivotX);
    object.setPivotY(pivotY);
    object.setPosition(object.x() + pivotX * object.scaleX(), object.y() + pivotY * object.scaleY());
}

}  // namespace pyrel
