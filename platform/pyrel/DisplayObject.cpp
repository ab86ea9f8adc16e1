/*
 * Keeps a tree of drawable nodes and carries transforms, bounds, touches, drawing and events
 * through it. Points and bounds move between spaces through matrices multiplied from a node up to
 * the root, while hit tests and drawing walk down from container to child. Adding and removing
 * children sends events at once, so handlers can change the tree in the middle of an operation;
 * the code therefore copies child lists or checks parents again around such calls. Nodes share a
 * pointer to their stage, through which a change of the picture is marked for redrawing.
 */
#include "platform/pyrel/DisplayObject.hpp"

#include <algorithm>
#include <cmath>

#include "platform/loop/Runtime.hpp"

namespace pyrel {

namespace {

// Keeps a node that leaves the tree alive until the pass ends: its handler may still be
// on the stack.
void releaseAfterPass(std::shared_ptr<DisplayObject> node) {
    // With no runtime there is no pass to wait for, and this reference is dropped on return.
    if (platform::Runtime::exists()) platform::Runtime::instance().releaseLater(std::move(node));
}

}  // namespace

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* node = this;
    while (node->_parent != nullptr) node = node->_parent;
    return node;
}

// A node off the stage has nothing to mark; addChildAt marks the stage itself when the node is put
// on it.
void DisplayObject::setRequiresRedraw() {
    if (_stage != nullptr) _stage->markRedraw();
}

// Setting the value already held returns early, so code that assigns the same position every frame
// causes no redraw.
#define PYREL_SETTER(name, field)           \
    void DisplayObject::name(double value) { \
        if (field == value) return;          \
        field = value;                       \
        setRequiresRedraw();                 \
    }
PYREL_SETTER(setX, _x)
PYREL_SETTER(setY, _y)
PYREL_SETTER(setPivotX, _pivotX)
PYREL_SETTER(setPivotY, _pivotY)
PYREL_SETTER(setScaleX, _scaleX)
PYREL_SETTER(setScaleY, _scaleY)
PYREL_SETTER(setRotation, _rotation)
#undef PYREL_SETTER

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setScale(double value) {
    setScaleX(value);
    setScaleY(value);
}

void DisplayObject::setAlpha(double value) {
    // NaN is caught first because clamp would let it through, and it would then spread into the
    // alpha of everything drawn below this node.
    value = std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0);
    if (_alpha == value) return;
    _alpha = value;
    setRequiresRedraw();
}

void DisplayObject::setVisible(bool value) {
    if (_visible == value) return;
    _visible = value;
    setRequiresRedraw();
}

// No redraw is asked for, since this affects hit tests only and not the picture.
void DisplayObject::setTouchable(bool value) { _touchable = value; }

double DisplayObject::width() const { return getBounds(_parent).width; }
double DisplayObject::height() const { return getBounds(_parent).height; }

// The size in the parent's space at a scale of 1 along the axis, found from the present
// size; a zero scale is first reset to 1 so the size can be measured at all.
void DisplayObject::setWidth(double value) {
    if (_scaleX == 0 || std::isnan(_scaleX)) setScaleX(1);
    // An unrotated node 100 wide at scale -0.5 has width 50, so actual is 100; asking for 200
    // gives scale -2, still mirrored. When actual is 0 no scale could reach the value, and the
    // scale is left alone.
    double actual = std::fabs(width() / _scaleX);
    if (actual > 0) setScaleX(std::copysign(value / actual, _scaleX));
}

void DisplayObject::setHeight(double value) {
    if (_scaleY == 0 || std::isnan(_scaleY)) setScaleY(1);
    double actual = std::fabs(height() / _scaleY);
    if (actual > 0) setScaleY(std::copysign(value / actual, _scaleY));
}

// The order matters: the pivot must reach the origin before scaling and rotating, so that it ends
// exactly at (x, y). With pivot 10, scale 2 and x 100, local x 10 lands on 100 and local x 15 on
// 110.
Matrix DisplayObject::transformationMatrix() const {
    Matrix m = Matrix::translation(-_pivotX, -_pivotY).concat(Matrix::scaling(_scaleX, _scaleY));
    if (_rotation != 0) m = m.concat(Matrix::rotation(_rotation));
    return m.concat(Matrix::translation(_x, _y));
}

namespace {

// Stops before the root, whose own position and scale are left out: the result is in the root's
// inner coordinates. For the root itself it is the identity.
Matrix toRoot(const DisplayObject* node) {
    Matrix m;
    for (; node != nullptr && node->parent() != nullptr; node = node->parent()) m = m.concat(node->transformationMatrix());
    return m;
}

}  // namespace

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return {};
    // The null check matters for a node without a parent: null means the root's space there, and
    // the node's own transform must not be applied.
    if (targetSpace == _parent && targetSpace != nullptr) return transformationMatrix();
    Matrix mine = toRoot(this);
    if (targetSpace == nullptr) return mine;
    // Goes up to the root and back down into the target. If the target's space has been scaled to
    // zero there is no way back, and the all-zero matrix sends every point to (0, 0).
    auto fromRoot = toRoot(targetSpace).inverted();
    return fromRoot ? mine.concat(*fromRoot) : Matrix{0, 0, 0, 0, 0, 0};
}

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    Matrix m = getTransformationMatrix(targetSpace);
    Rect local = localBounds();
    // An empty node still has a place: one at (30, 40) with no pivot yields a zero-sized rectangle
    // at (30, 40) in its parent.
    if (local.empty()) {
        Point at = m.apply(0, 0);
        return {at.x, at.y, 0, 0};
    }
    return m.bounds(local);
}

Point DisplayObject::localToGlobal(const Point& local) const { return toRoot(this).apply(local); }

Point DisplayObject::globalToLocal(const Point& global) const {
    auto inverse = toRoot(this).inverted();
    // A zero scale between the node and the root leaves no inverse; the answer is then NaN, which
    // compares false with any range.
    return inverse ? inverse->apply(global) : Point{NAN, NAN};
}

DisplayObject* DisplayObject::hitTest(const Point& local) {
    if (!_visible || !_touchable || _disposed) return nullptr;
    Rect area = localBounds();
    return !area.empty() && area.contains(local.x, local.y) ? this : nullptr;
}

void DisplayObject::render(RenderState&) {}

void DisplayObject::removeFromParent(bool dispose) {
    // The container does the removal, with its events and delayed release. A node without a parent
    // has nothing to leave but is still disposed.
    if (_parent != nullptr) _parent->removeChild(this, dispose);
    else if (dispose) this->dispose();
}

void DisplayObject::dispose() {
    _disposed = true;
    setRequiresRedraw();
}

void DisplayObject::dispatchBubbling(const std::string& type, std::shared_ptr<const platform::EventData> data) {
    // Each node on the way is kept alive while it hears the event, also when a handler
    // takes it out of the tree.
    std::vector<std::pair<DisplayObject*, std::shared_ptr<DisplayObject>>> path;
    // The whole path is fixed before the first handler runs, so later changes to the tree do not
    // alter who hears the event. The plain pointer is kept as well because the lock yields null
    // for a node no shared_ptr owns.
    for (DisplayObject* node = this; node != nullptr; node = node->_parent) path.emplace_back(node, node->weak_from_this().lock());
    for (auto& [node, keepAlive] : path) node->dispatchEventWith(type, true, data);
}

void DisplayObject::broadcastEnterFrame() { dispatchEventWith(ENTER_FRAME); }

void DisplayObject::joinStage(Stage* stage) {
    _stage = stage;
    dispatchEventWith(ADDED_TO_STAGE);
}

void DisplayObject::leaveStage() {
    _stage = nullptr;
    dispatchEventWith(REMOVED_FROM_STAGE);
}

// ---------------------------------------------------------------------------

void DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
    addChildAt(std::move(child), _children.size());
}

void DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index) {
    if (!child || child.get() == this) return;
    // A container never becomes its own descendant.
    if (auto* asContainer = dynamic_cast<DisplayObjectContainer*>(child.get()); asContainer && asContainer->contains(this)) {
        return;
    }
    // A child already here is only reordered, without removed or added events.
    if (child->_parent == this) {
        setChildIndex(child.get(), index);
        return;
    }
    if (child->_parent != nullptr) child->_parent->removeChild(child.get());
    // Clamped only after the child has left its old parent, since handlers run there may have
    // changed this list.
    index = std::min(index, _children.size());
    child->_parent = this;
    _children.insert(_children.begin() + static_cast<long>(index), child);
    child->dispatchEventWith(ADDED);
    // The added handler may have taken the child out again, so its parent is checked before it
    // joins the stage.
    if (stage() != nullptr && child->_parent == this) child->joinStage(stage());
    setRequiresRedraw();
}

void DisplayObjectContainer::detach(std::size_t index, bool dispose) {
    // This copy keeps the child alive once the list lets go of it. The parent is cleared before
    // "removed" is sent, but the stage pointer remains until leaveStage, so a handler of "removed"
    // can still reach the stage.
    auto child = _children[index];
    _children.erase(_children.begin() + static_cast<long>(index));
    setRequiresRedraw();
    child->_parent = nullptr;
    child->dispatchEventWith(REMOVED);
    if (child->_stage != nullptr) child->leaveStage();
    if (dispose) child->dispose();
    releaseAfterPass(std::move(child));
}

void DisplayObjectContainer::removeChild(const std::shared_ptr<DisplayObject>& child, bool dispose) {
    removeChild(child.get(), dispose);
}

void DisplayObjectContainer::removeChild(DisplayObject* child, bool dispose) {
    long index = getChildIndex(child);
    if (index >= 0) detach(static_cast<std::size_t>(index), dispose);
}

void DisplayObjectContainer::removeChildAt(std::size_t index, bool dispose) {
    if (index < _children.size()) detach(index, dispose);
}

// The list is read afresh each round, so children that handlers add meanwhile are removed too.
void DisplayObjectContainer::removeChildren(bool dispose) {
    while (!_children.empty()) detach(_children.size() - 1, dispose);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::childAt(std::size_t index) const {
    return index < _children.size() ? _children[index] : nullptr;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (const auto& child : _children) {
        if (child->name() == name) return child;
    }
    return nullptr;
}

long DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (_children[i].get() == child) return static_cast<long>(i);
    }
    return -1;
}

// The index counts in the list without the child: in A, B, C, moving A to 1 gives B, A, C. Moving
// it to 3 is clamped to 2 and gives B, C, A.
void DisplayObjectContainer::setChildIndex(const DisplayObject* child, std::size_t index) {
    long from = getChildIndex(child);
    if (from < 0) return;
    auto keep = _children[static_cast<std::size_t>(from)];
    _children.erase(_children.begin() + from);
    index = std::min(index, _children.size());
    _children.insert(_children.begin() + static_cast<long>(index), std::move(keep));
    setRequiresRedraw();
}

void DisplayObjectContainer::moveToTop(const DisplayObject* child) { setChildIndex(child, _children.size()); }
void DisplayObjectContainer::moveToBottom(const DisplayObject* child) { setChildIndex(child, 0); }

bool DisplayObjectContainer::contains(const DisplayObject* node) const {
    for (; node != nullptr; node = node->parent()) {
        if (node == this) return true;
    }
    return false;
}

// A container has no area of its own; childless, it falls back to a zero-sized rectangle at its
// origin. Invisible children count as well.
Rect DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const {
    if (_children.empty()) return DisplayObject::getBounds(targetSpace);
    Rect result;
    bool first = true;
    for (const auto& child : _children) {
        Rect bounds = child->getBounds(targetSpace);
        result = first ? bounds : result.united(bounds);
        first = false;
    }
    return result;
}

DisplayObject* DisplayObjectContainer::hitTest(const Point& local) {
    if (!visible() || !touchable() || disposed()) return nullptr;
    // Runs from the last child, drawn on top, to the first. The point is taken into each child's
    // space: 130 becomes 30 for a child at x 100. A child scaled to zero has no inverse and cannot
    // be hit.
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        auto inverse = (*it)->transformationMatrix().inverted();
        if (!inverse) continue;
        if (DisplayObject* hit = (*it)->hitTest(inverse->apply(local))) return hit;
    }
    return nullptr;
}

void DisplayObjectContainer::render(RenderState& state) {
    if (disposed()) return;
    for (const auto& child : _children) {
        if (!child->visible() || child->alpha() <= 0 || child->disposed()) continue;
        // Alphas multiply down the tree: a child at 0.5 in a container drawn at 0.5 is painted at
        // 0.25.
        RenderState childState{state.canvas, child->transformationMatrix().concat(state.toCanvas), state.alpha * child->alpha()};
        child->render(childState);
    }
}

void DisplayObjectContainer::dispose() {
    // Children are disposed before their container, yet stay in its list.
    auto children = _children;
    for (auto& child : children) child->dispose();
    DisplayObject::dispose();
}

void DisplayObjectContainer::broadcastEnterFrame() {
    DisplayObject::broadcastEnterFrame();
    // Children added by a handler join the next broadcast; one removed is skipped.
    auto children = _children;
    // The copy keeps the loop valid and the nodes alive while handlers change the real list.
    for (auto& child : children) {
        if (child->parent() == this) child->broadcastEnterFrame();
    }
}

DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& child : _children) child->_parent = nullptr;
}

void DisplayObjectContainer::forgetStage() {
    for (auto& child : _children) child->forgetStage();
    DisplayObject::forgetStage();
}

void DisplayObjectContainer::joinStage(Stage* stage) {
    DisplayObject::joinStage(stage);
    auto children = _children;
    for (auto& child : children) {
        // A child added by a handler of the container's own event has already joined through
        // addChildAt; the stage check keeps it from hearing "addedToStage" twice.
        if (child->parent() == this && child->stage() != stage) child->joinStage(stage);
    }
}

void DisplayObjectContainer::leaveStage() {
    auto children = _children;
    // Children leave before their container, the reverse of joining, so each handler still finds
    // its ancestors on the stage. One that a handler has already removed has no stage and is
    // skipped.
    for (auto& child : children) {
        if (child->stage() != nullptr) child->leaveStage();
    }
    DisplayObject::leaveStage();
}

// ---------------------------------------------------------------------------

Quad::Quad(double width, double height, std::uint32_t rgb) : _width(width), _height(height), _color(rgb) {}

void Quad::setColor(std::uint32_t rgb) {
    if (_color == rgb) return;
    _color = rgb;
    setRequiresRedraw();
}

void Quad::render(RenderState& state) {
    state.canvas.fillRect(_width, _height, state.toCanvas, _color, state.alpha);
}

// ---------------------------------------------------------------------------

Stage::Stage(double stageWidth, double stageHeight) : _stageWidth(stageWidth), _stageHeight(stageHeight) {
    // The stage is its own stage, which is how children added to it learn that they are on one.
    DisplayObject::joinStage(this);
}

// Runs before the base destructors, so nodes held elsewhere do not keep a pointer to a stage that
// is gone.
Stage::~Stage() { forgetStage(); }

void Stage::setStageSize(double stageWidth, double stageHeight) {
    if (_stageWidth == stageWidth && _stageHeight == stageHeight) return;
    _stageWidth = stageWidth;
    _stageHeight = stageHeight;
    markRedraw();
}

void Stage::setColor(std::uint32_t rgb) {
    if (_color == rgb) return;
    _color = rgb;
    markRedraw();
}

DisplayObject* Stage::hitTest(const Point& local) {
    if (DisplayObject* hit = DisplayObjectContainer::hitTest(local)) return hit;
    // Both edges count as inside: at 768 x 1364 the point (768, 1364) hits the stage and (769, 0)
    // does not.
    bool inside = local.x >= 0 && local.y >= 0 && local.x <= _stageWidth && local.y <= _stageHeight;
    return inside ? this : nullptr;
}

}  // namespace pyrel
