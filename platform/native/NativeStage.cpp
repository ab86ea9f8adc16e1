#include "platform/native/NativeStage.hpp"

#include <algorithm>

namespace native {

void NativeDisplayObject::addChild(std::shared_ptr<NativeDisplayObject> child) {
    if (!child || child.get() == this) return;
    if (child->_parent != nullptr) child->_parent->removeChild(child);
    child->_parent = this;
    _children.push_back(child);
    if (_stage != nullptr) child->joinStage(_stage);
}

void NativeDisplayObject::removeChild(const std::shared_ptr<NativeDisplayObject>& child) {
    auto found = std::find(_children.begin(), _children.end(), child);
    if (found == _children.end()) return;
    auto keep = *found;
    _children.erase(found);
    keep->_parent = nullptr;
    keep->leaveStage();
}

void NativeDisplayObject::joinStage(NativeStage* stage) {
    _stage = stage;
    dispatchEventWith(ADDED_TO_STAGE);
    // A handler may have changed the children; walk a copy.
    auto children = _children;
    for (auto& child : children) {
        if (child->_parent == this) child->joinStage(stage);
    }
}

void NativeDisplayObject::leaveStage() {
    _stage = nullptr;
    for (auto& child : _children) child->leaveStage();
}

NativeStage::NativeStage() { NativeDisplayObject::joinStage(this); }

void NativeStage::setFrameRate(double rate) { _frameRate = rate > 0 ? rate : 0; }

void NativeStage::finishLoading() {
    _loaderInfo.bytesLoaded = _loaderInfo.bytesTotal;
    dispatchEventWith(LOADER_COMPLETE);
}

namespace {
void broadcast(NativeDisplayObject& node) {
    node.dispatchEventWith(NativeDisplayObject::ENTER_FRAME);
    auto children = node.children();
    for (auto& child : children) broadcast(*child);
}
}  // namespace

void NativeStage::broadcastEnterFrame() { broadcast(*this); }

}  // namespace native
