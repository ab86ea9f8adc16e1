/*
 * Runs the root of the native tree: it spreads frame events, tells when a redraw is due and turns
 * raw touches into events on nodes. touch() finds the node with hitAt() and sends events up its
 * parents with dispatchAlong(), while a record per touch id ties the beginning to the moves and
 * the end. Handlers may change the tree, so nodes are held strongly while events run and only
 * weakly between phases.
 */
#include "platform/native/NativeStage.hpp"

#include <vector>

namespace native {

// The stage is its own stage, so addChild() on it makes the new child join at once.
NativeStage::NativeStage() { NativeDisplayObject::joinStage(this); }

// Negative rates and NaN give 0.
void NativeStage::setFrameRate(double rate) { _frameRate = rate > 0 ? rate : 0; }

void NativeStage::finishLoading() {
    // Set before the event, so a handler finds complete() true.
    _loaderInfo.bytesLoaded = _loaderInfo.bytesTotal;
    dispatchEventWith(LOADER_COMPLETE);
}

namespace {
void broadcast(NativeDisplayObject& node) {
    node.dispatchEventWith(NativeDisplayObject::ENTER_FRAME);
    // Copied after the node's own handlers ran, so children they add hear this frame too, and a
    // child removed during the walk stays alive and still hears it.
    auto children = node.children();
    for (auto& child : children) broadcast(*child);
}
}  // namespace

void NativeStage::broadcastEnterFrame() { broadcast(*this); }

void NativeStage::setSize(int width, int height) {
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    setRequiresRedraw();
    dispatchEventWith(RESIZE);
}

bool NativeStage::requiresRedraw() const { return _redraw || contentChangedInTree(); }

void NativeStage::clearRedraw() {
    _redraw = false;
    // Without this a picture drawn into would keep requiresRedraw() true.
    syncContentInTree();
}

void NativeStage::render(platform::Canvas& canvas) const { NativeDisplayObject::render(canvas, platform::Matrix{}, 1); }

std::shared_ptr<NativeDisplayObject> NativeStage::hitAt(double x, double y) {
    auto inverse = transformationMatrix().inverted();
    if (!inverse) return nullptr;
    // Like any other node, the bare stage hears the touches that hit nothing on it.
    NativeDisplayObject* hit = hitTest(inverse->apply(x, y));
    return (hit != nullptr ? hit : this)->weak_from_this().lock();
}

bool NativeStage::takesTouches(const NativeDisplayObject& hit) const {
    // Stops below the stage: it is hit wherever no node is, so its own listeners would otherwise
    // take every touch there.
    for (const NativeDisplayObject* node = &hit; node != nullptr && node != this; node = node->parent()) {
        if (node->hasEventListener(MOUSE_DOWN) || node->hasEventListener(MOUSE_UP) || node->hasEventListener(CLICK))
            return true;
    }
    return false;
}

void NativeStage::dispatchAlong(const std::shared_ptr<NativeDisplayObject>& hit, const char* type, double x,
                                double y) {
    // Held before the first handler runs, so a handler that removes nodes frees nothing
    // that is still to hear the event.
    std::vector<std::shared_ptr<NativeDisplayObject>> chain;
    for (NativeDisplayObject* node = hit.get(); node != nullptr; node = node->parent()) {
        if (auto held = node->weak_from_this().lock()) chain.push_back(std::move(held));
    }
    auto point = std::make_shared<const platform::EventData>(platform::EventData{{STAGE_X, x}, {STAGE_Y, y}});
    for (auto& node : chain) node->dispatchEventWith(type, true, point);
}

bool NativeStage::touch(int id, TouchPhase phase, double x, double y) {
    switch (phase) {
        case TouchPhase::BEGAN: {
            auto hit = hitAt(x, y);
            // Judged and recorded before any handler runs, so a handler that removes the node does
            // not alter the answer.
            bool taken = hit && takesTouches(*hit);
            _touches[id] = {hit, taken};
            if (hit) dispatchAlong(hit, MOUSE_DOWN, x, y);
            return taken;
        }
        case TouchPhase::MOVED: {
            auto found = _touches.find(id);
            return found != _touches.end() && found->second.taken;
        }
        case TouchPhase::ENDED: {
            auto hit = hitAt(x, y);
            auto found = _touches.find(id);
            // An end without a beginning (the touch began before the stage existed) is
            // judged where it ends.
            ActiveTouch began = found != _touches.end() ? found->second : ActiveTouch{{}, hit && takesTouches(*hit)};
            if (found != _touches.end()) _touches.erase(found);
            // Null when the node was destroyed since the touch began; then neither "click" nor
            // "releaseOutside" is sent. Locking before "mouseUp" keeps the node alive through its
            // handlers.
            auto downTarget = began.target.lock();
            if (hit) dispatchAlong(hit, MOUSE_UP, x, y);
            // The very same node is required: down on a child and up on its parent is a release
            // outside.
            if (downTarget && downTarget == hit) {
                dispatchAlong(hit, CLICK, x, y);
            } else if (downTarget) {
                dispatchAlong(downTarget, RELEASE_OUTSIDE, x, y);
            }
            return began.taken;
        }
    }
    return false;
}

}  // namespace native
