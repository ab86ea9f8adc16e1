#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.hpp"
#include "platform/geom/Matrix.hpp"
#include "platform/render/Canvas.hpp"

namespace pyrel {

class DisplayObjectContainer;
class Stage;

using platform::Matrix;
using platform::Point;
using platform::Rect;

// What a node needs while it draws itself: the canvas, the transform from its own
// coordinates to canvas pixels, and the alpha of its ancestors multiplied with its own.
struct RenderState {
    platform::Canvas& canvas;
    Matrix toCanvas;
    double alpha = 1;
};

// A node of the GPU display list, in design units. Its parent owns it through a
// shared_ptr; the node keeps a plain back pointer, cleared when it is removed.
//
// Transform: translate by -pivot, scale, rotate, then translate to (x, y). Rotation is
// kept exactly as set (never wrapped into -pi..pi), scale may be negative. Every change
// that alters the picture marks the stage for redrawing.
class DisplayObject : public platform::EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* ADDED = "added";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* TOUCH = "touch";

    DisplayObject() = default;
    ~DisplayObject() override = default;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    DisplayObjectContainer* parent() const { return _parent; }
    Stage* stage() const { return _stage; }
    // The topmost ancestor (the node itself when it has no parent).
    const DisplayObject* root() const;

    double x() const { return _x; }
    double y() const { return _y; }
    double pivotX() const { return _pivotX; }
    double pivotY() const { return _pivotY; }
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    double rotation() const { return _rotation; }
    double alpha() const { return _alpha; }
    bool visible() const { return _visible; }
    bool touchable() const { return _touchable; }
    void setX(double value);
    void setY(double value);
    void setPosition(double x, double y);
    void setPivotX(double value);
    void setPivotY(double value);
    void setScaleX(double value);
    void setScaleY(double value);
    void setScale(double value);  // both axes
    void setRotation(double radians);
    void setAlpha(double value);  // clamped to 0..1
    void setVisible(bool value);
    void setTouchable(bool value);

    // Size of the bounds in the parent's space; setting one scales along that axis,
    // keeping the sign of the present scale.
    double width() const;
    double height() const;
    void setWidth(double value);
    void setHeight(double value);

    // The transform from this node's space into its parent's.
    Matrix transformationMatrix() const;
    // From this node's space into `targetSpace`'s (nullptr: the root's, the stage when
    // on stage). Works between any two nodes of one tree.
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    // The bounds, children included, in `targetSpace`'s coordinates (nullptr: the root's).
    virtual Rect getBounds(const DisplayObject* targetSpace) const;
    Point localToGlobal(const Point& local) const;
    Point globalToLocal(const Point& global) const;

    // The topmost node under `local` (a point in this node's space), or nothing.
    // Invisible and untouchable nodes, and everything under them, are never hit; alpha
    // does not matter.
    virtual DisplayObject* hitTest(const Point& local);

    // Draws the node; called only for visible nodes with alpha above 0.
    virtual void render(RenderState& state);

    // Takes the node out of its parent; it stays alive until the current pass of the
    // loop ends, so a node may remove itself inside its own handler.
    void removeFromParent(bool dispose = false);
    // Releases what the node holds (containers: their children, recursively). A
    // disposed node draws nothing and takes no touches.
    virtual void dispose();
    bool disposed() const { return _disposed; }

    // Marks the picture changed, so a renderer that skips unchanged frames draws again.
    void setRequiresRedraw();

    // Sends `type` on this node and then on each ancestor, in order.
    void dispatchBubbling(const std::string& type, std::shared_ptr<const platform::EventData> data);

    virtual void broadcastEnterFrame();

protected:
    friend class DisplayObjectContainer;
    // The node's own area in its own space, without children (empty for a bare node).
    virtual Rect localBounds() const { return {}; }
    virtual void joinStage(Stage* stage);
    virtual void leaveStage();
    // The stage is being destroyed: forget it, quietly (no handler may run on a
    // half-destroyed tree).
    virtual void forgetStage() { _stage = nullptr; }

private:
    std::string _name;
    DisplayObjectContainer* _parent = nullptr;
    Stage* _stage = nullptr;
    double _x = 0, _y = 0, _pivotX = 0, _pivotY = 0;
    double _scaleX = 1, _scaleY = 1, _rotation = 0, _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    bool _disposed = false;
};

// A node with children, drawn in order (the last on top).
class DisplayObjectContainer : public DisplayObject {
public:
    DisplayObjectContainer() = default;
    // Children held elsewhere outlive their container: they must not point back at it.
    ~DisplayObjectContainer() override;
    void addChild(std::shared_ptr<DisplayObject> child);
    // `index` is clamped to 0..numChildren.
    void addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index);
    void removeChild(const std::shared_ptr<DisplayObject>& child, bool dispose = false);
    void removeChild(DisplayObject* child, bool dispose = false);
    void removeChildAt(std::size_t index, bool dispose = false);
    void removeChildren(bool dispose = false);
    std::size_t numChildren() const { return _children.size(); }
    std::shared_ptr<DisplayObject> childAt(std::size_t index) const;
    std::shared_ptr<DisplayObject> getChildByName(const std::string& name) const;
    // The index of `child`, or -1 when it is no child of this container.
    long getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, std::size_t index);
    void moveToTop(const DisplayObject* child);
    void moveToBottom(const DisplayObject* child);
    bool contains(const DisplayObject* node) const;  // the node or any descendant
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return _children; }

    Rect getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(const Point& local) override;
    void render(RenderState& state) override;
    void dispose() override;
    void broadcastEnterFrame() override;

protected:
    void joinStage(Stage* stage) override;
    void leaveStage() override;
    void forgetStage() override;

private:
    void detach(std::size_t index, bool dispose);
    std::vector<std::shared_ptr<DisplayObject>> _children;
};

using Sprite = DisplayObjectContainer;

// A filled rectangle of width x height from (0, 0).
class Quad : public DisplayObject {
public:
    Quad(double width, double height, std::uint32_t rgb = 0xFFFFFF);
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t rgb);
    void render(RenderState& state) override;

protected:
    Rect localBounds() const override { return {0, 0, _width, _height}; }

private:
    double _width;
    double _height;
    std::uint32_t _color;
};

// The root of the GPU display list, in design units: its size is the design resolution
// the renderer maps onto the viewport.
class Stage : public DisplayObjectContainer {
public:
    Stage(double stageWidth = 768, double stageHeight = 1364);
    ~Stage() override;

    double stageWidth() const { return _stageWidth; }
    double stageHeight() const { return _stageHeight; }
    void setStageSize(double stageWidth, double stageHeight);
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t rgb);

    // Every node that hears it gets "enterFrame", in display order.
    bool requiresRedraw() const { return _requiresRedraw; }
    void markRedraw() { _requiresRedraw = true; }
    void clearRedraw() { _requiresRedraw = false; }

    // The stage itself is hit where no child is, within its size.
    DisplayObject* hitTest(const Point& local) override;

private:
    double _stageWidth;
    double _stageHeight;
    std::uint32_t _color = 0x000000;
    bool _requiresRedraw = true;
};

}  // namespace pyrel
