#include "platform/pyrel/DisplayObject.hpp"

#include <algorithm>

namespace pyrel {

void DisplayObject::broadcastEnterFrame() { dispatchEventWith(ENTER_FRAME); }

void DisplayObject::joinStage(Stage* stage) {
    _stage = stage;
    dispatchEventWith(ADDED_TO_STAGE);
}

void DisplayObject::leaveStage() {
    _stage = nullptr;
    dispatchEventWith(REMOVED_FROM_STAGE);
}

void DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
    if (!child || child.get() == this) return;
    if (child->_parent != nullptr) child->_parent->removeChild(child);
    child->_parent = this;
    _children.push_back(child);
    if (stage() != nullptr) child->joinStage(stage());
}

void DisplayObjectContainer::removeChild(const std::shared_ptr<DisplayObject>& child) {
    auto found = std::find(_children.begin(), _children.end(), child);
    if (found == _children.end()) return;
    auto keep = *found;
    _children.erase(found);
    keep->_parent = nullptr;
    if (keep->stage() != nullptr) keep->leaveStage();
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::childAt(std::size_t index) const {
    return index < _children.size() ? _children[index] : nullptr;
}

void DisplayObjectContainer::broadcastEnterFrame() {
    DisplayObject::broadcastEnterFrame();
    // Children added by a handler join the next broadcast.
    auto children = _children;
    for (auto& child : children) {
        if (child->parent() == this) child->broadcastEnterFrame();
    }
}

void DisplayObjectContainer::joinStage(Stage* stage) {
    DisplayObject::joinStage(stage);
    auto children = _children;
    for (auto& child : children) {
        if (child->parent() == this) child->joinStage(stage);
    }
}

void DisplayObjectContainer::leaveStage() {
    auto children = _children;
    for (auto& child : children) child->leaveStage();
    DisplayObject::leaveStage();
}

Stage::Stage() { DisplayObject::joinStage(this); }

}  // namespace pyrel
