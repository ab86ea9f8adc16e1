/*
 * Keeps the native tree consistent and answers where a node lies, what is under a point and
 * whether its picture changed. Adding or removing a child updates the parent's list, the child's
 * parent pointer and the stage pointer of its whole subtree together. Setters that alter the
 * picture report through changed(), while pixels altered without a setter are found by comparing
 * contentRevision() with the count stored at the last sync. Measuring, drawing and hit testing all
 * recurse through transformationMatrix(), hit testing with its inverse.
 */
#include "platform/native/NativeDisplayObject.hpp"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/loop/Runtime.hpp"
#include "platform/native/NativeStage.hpp"

namespace native {

using platform::Matrix;
using platform::Point;
using platform::Rect;

// Defined here because the header only forward declares the JSON type, and the unique_ptr member
// needs the full type to be destroyed.
NativeDisplayObject::NativeDisplayObject() = default;

NativeDisplayObject::~NativeDisplayObject() {
    // Children someone else still holds must not point back at a dead parent.
    for (auto& child : _children) {
        child->_parent = nullptr;
        child->leaveStage();
    }
}

void NativeDisplayObject::addChild(std::shared_ptr<NativeDisplayObject> child) {
    if (!child) return;
    for (const NativeDisplayObject* node = this; node != nullptr; node = node->_parent) {
        if (node == child.get()) return;  // a node cannot hold its own ancestor
    }
    // A child already in this node is taken out first too, so adding it again moves it to the end
    // of the list, on top of its siblings.
    if (child->_parent != nullptr) child->_parent->removeChild(child);
    child->_parent = this;
    _children.push_back(child);
    changed();
    // Comes last, so that "addedToStage" handlers find the child already listed and with its
    // parent set.
    if (_stage != nullptr) child->joinStage(_stage);
}

void NativeDisplayObject::removeChild(const std::shared_ptr<NativeDisplayObject>& child) {
    auto found = std::find(_children.begin(), _children.end(), child);
    if (found == _children.end()) return;
    // `child` may refer to the very list entry being erased; this copy keeps the node alive until
    // it has left the stage.
    auto keep = *found;
    _children.erase(found);
    changed();
    keep->_parent = nullptr;
    keep->leaveStage();
}

void NativeDisplayObject::removeFromParent() {
    if (_parent == nullptr) return;
    // The parent holds this node through a shared_ptr, so the lock succeeds.
    if (auto self = weak_from_this().lock()) {
        platform::Runtime::instance().releaseLater(self);
        _parent->removeChild(self);
    }
}

std::shared_ptr<NativeDisplayObject> NativeDisplayObject::getChildByName(const std::string& name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child;
    }
    return nullptr;
}

void NativeDisplayObject::setX(double value) {
    // Setting the value a node already has marks nothing, here and in the setters below, so it may
    // be set every frame without forcing a redraw.
    if (value == _x) return;
    _x = value;
    changed();
}

void NativeDisplayObject::setY(double value) {
    if (value == _y) return;
    _y = value;
    changed();
}

void NativeDisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void NativeDisplayObject::setScaleX(double value) {
    if (value == _scaleX) return;
    _scaleX = value;
    changed();
}

void NativeDisplayObject::setScaleY(double value) {
    if (value == _scaleY) return;
    _scaleY = value;
    changed();
}

void NativeDisplayObject::setRotation(double radians) {
    if (radians == _rotation) return;
    _rotation = radians;
    changed();
}

void NativeDisplayObject::setAlpha(double value) {
    double clamped = value > 0 ? std::min(value, 1.0) : 0.0;  // NaN gives 0
    // Compared after clamping: 1.5 on an opaque node is no change.
    if (clamped == _alpha) return;
    _alpha = clamped;
    changed();
}

void NativeDisplayObject::setVisible(bool value) {
    if (value == _visible) return;
    _visible = value;
    changed();
}

const nlohmann::json& NativeDisplayObject::properties() const {
    // One shared empty object, so a reference can be returned without making a property set for
    // each node.
    static const nlohmann::json none = nlohmann::json::object();
    return _properties ? *_properties : none;
}

void NativeDisplayObject::setProperty(const std::string& name, nlohmann::json value) {
    if (!_properties) _properties = std::make_unique<nlohmann::json>(nlohmann::json::object());
    (*_properties)[name] = std::move(value);
}

Matrix NativeDisplayObject::transformationMatrix() const {
    // The leftmost matrix applies first. With scaleX 2, x 10 and no rotation, a point at 3 lands
    // on 16.
    return Matrix::scaling(_scaleX, _scaleY).concat(Matrix::rotation(_rotation)).concat(Matrix::translation(_x, _y));
}

// Joins the areas in this node's own space, where the children's bounds already are, and
// transforms the union once. Visibility is not looked at, so hidden children count.
Rect NativeDisplayObject::bounds() const {
    std::optional<Rect> area;
    if (Rect own = localBounds(); !own.empty()) area = own;
    for (const auto& child : _children) {
        Rect inner = child->bounds();
        if (inner.empty()) continue;
        area = area ? area->united(inner) : inner;
    }
    return area ? transformationMatrix().bounds(*area) : Rect{};
}

NativeDisplayObject* NativeDisplayObject::hitTest(const Point& local) {
    if (!_visible || !_mouseEnabled) return nullptr;
    // Backwards, because render() draws later children over earlier ones; the node's own area,
    // lowest of all, is tried after them.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        auto inverse = (*child)->transformationMatrix().inverted();
        if (!inverse) continue;  // a zero scale covers nothing
        // The inverse takes the point into the child's space: 16 becomes 3 for a child at x 10
        // with scaleX 2.
        if (auto* hit = (*child)->hitTest(inverse->apply(local))) return hit;
    }
    Rect own = localBounds();
    return !own.empty() && own.contains(local.x, local.y) ? this : nullptr;
}

void NativeDisplayObject::changed() {
    // A node off the stage marks nothing; addChild() marks the parent's stage when the node joins.
    if (_stage != nullptr) _stage->setRequiresRedraw();
}

void NativeDisplayObject::render(platform::Canvas& canvas, const Matrix& parentToCanvas, double parentAlpha) const {
    if (!_visible) return;
    double alpha = parentAlpha * _alpha;
    if (alpha <= 0) return;
    Matrix toCanvas = transformationMatrix().concat(parentToCanvas);
    drawContent(canvas, toCanvas, alpha);
    for (const auto& child : _children) child->render(canvas, toCanvas, alpha);
}

bool NativeDisplayObject::contentChangedInTree() const {
    // Any difference counts, not just a higher number, since a node may switch to another picture
    // with a lower count.
    if (contentRevision() != _shownRevision) return true;
    return std::any_of(_children.begin(), _children.end(),
                       [](const auto& child) { return child->contentChangedInTree(); });
}

void NativeDisplayObject::syncContentInTree() {
    _shownRevision = contentRevision();
    for (auto& child : _children) child->syncContentInTree();
}

void NativeDisplayObject::joinStage(NativeStage* stage) {
    // Set before the event, so handlers can already use stage().
    _stage = stage;
    dispatchEventWith(ADDED_TO_STAGE);
    // A handler may have changed the children; walk a copy.
    auto children = _children;
    for (auto& child : children) {
        // An earlier child's handler may have removed this one; the copy keeps it alive and this
        // test leaves it out.
        if (child->_parent == this) child->joinStage(stage);
    }
}

// Sends no event, so no handler can alter the lists during the walk.
void NativeDisplayObject::leaveStage() {
    _stage = nullptr;
    for (auto& child : _children) child->leaveStage();
}

}  // namespace native
