#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/events/EventDispatcher.hpp"
#include "platform/geom/Matrix.hpp"
#include "platform/render/Canvas.hpp"

namespace native {

class NativeStage;

// A node of the native display list, in window pixels above the GPU picture. The parent
// owns its children through shared_ptr; a node keeps plain back pointers to its parent
// and stage, cleared when it is removed or the parent goes away.
//
// Transform: scale, then rotate (radians, kept as set), then translate to (x, y). Every
// change that alters the picture marks the stage for redrawing. "addedToStage" is
// dispatched on a node when it, or an ancestor, joins the stage. A node with no content
// of its own is a plain container (`Sprite`).
class NativeDisplayObject : public platform::EventDispatcher, public std::enable_shared_from_this<NativeDisplayObject> {
public:
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    // Native touches, sent on the node hit and then on each ancestor (see NativeStage::touch).
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* CLICK = "click";
    // A touch that went down on this node (or inside it) ended somewhere else.
    static constexpr const char* RELEASE_OUTSIDE = "releaseOutside";
    // Keys of the touch events' data: the touch's point in window pixels.
    static constexpr const char* STAGE_X = "stageX";
    static constexpr const char* STAGE_Y = "stageY";

    NativeDisplayObject();
    ~NativeDisplayObject() override;

    void addChild(std::shared_ptr<NativeDisplayObject> child);
    void removeChild(const std::shared_ptr<NativeDisplayObject>& child);
    // Takes the node out of its parent; it stays alive until the current pass of the loop
    // ends, so a node may remove itself inside its own handler.
    void removeFromParent();
    const std::vector<std::shared_ptr<NativeDisplayObject>>& children() const { return _children; }
    // The first child of that name, or nothing.
    std::shared_ptr<NativeDisplayObject> getChildByName(const std::string& name) const;
    NativeDisplayObject* parent() const { return _parent; }
    NativeStage* stage() const { return _stage; }

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    // The name Symbols::create made the node under (empty for nodes made otherwise): the
    // node's class name where the game's layouts are recorded.
    const std::string& symbolName() const { return _symbolName; }
    void setSymbolName(std::string name) { _symbolName = std::move(name); }

    // The dynamic properties a symbol's factory set on the node ("params", "className"
    // and any other), by name: a JSON object, empty when none is set.
    const nlohmann::json& properties() const;
    void setProperty(const std::string& name, nlohmann::json value);

    double x() const { return _x; }
    double y() const { return _y; }
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    double rotation() const { return _rotation; }  // radians
    double alpha() const { return _alpha; }
    bool visible() const { return _visible; }
    // False: neither this node nor anything under it is hit by native touches.
    bool mouseEnabled() const { return _mouseEnabled; }
    void setX(double value);
    void setY(double value);
    void setPosition(double x, double y);
    void setScaleX(double value);
    void setScaleY(double value);
    void setRotation(double radians);
    void setAlpha(double value);  // clamped to 0..1
    void setVisible(bool value);
    void setMouseEnabled(bool value) { _mouseEnabled = value; }

    // The transform from this node's space into its parent's.
    platform::Matrix transformationMatrix() const;
    // The area of the node and its children in its parent's space.
    platform::Rect bounds() const;
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }

    // The topmost node under `local` (a point in this node's space), or nothing. Invisible
    // and mouse-disabled nodes, and everything under them, are never hit; alpha does not
    // matter.
    NativeDisplayObject* hitTest(const platform::Point& local);

protected:
    friend class NativeStage;
    // The node's own area in its own space, children excluded (empty for a container).
    virtual platform::Rect localBounds() const { return {}; }
    // Draws the node's own picture, children excluded; `toCanvas` maps its space into
    // canvas pixels and `alpha` is its own alpha times its ancestors'.
    virtual void drawContent(platform::Canvas& /*canvas*/, const platform::Matrix& /*toCanvas*/,
                             double /*alpha*/) const {}
    // Counts changes of the pixels the node shows, so the stage sees a picture changed
    // in place (a bitmap drawn into) without a setter being called.
    virtual std::uint64_t contentRevision() const { return 0; }
    // Marks the stage (when on one) for redrawing.
    void changed();

    virtual void joinStage(NativeStage* stage);
    void leaveStage();

private:
    void render(platform::Canvas& canvas, const platform::Matrix& parentToCanvas, double parentAlpha) const;
    // Whether a node of this subtree shows pixels that changed since syncContent().
    bool contentChangedInTree() const;
    void syncContentInTree();

    std::vector<std::shared_ptr<NativeDisplayObject>> _children;
    NativeDisplayObject* _parent = nullptr;  // the parent owns this node
    NativeStage* _stage = nullptr;
    std::string _name;
    std::string _symbolName;
    std::unique_ptr<nlohmann::json> _properties;  // made on the first property set
    double _x = 0, _y = 0, _scaleX = 1, _scaleY = 1, _rotation = 0, _alpha = 1;
    bool _visible = true;
    bool _mouseEnabled = true;
    std::uint64_t _shownRevision = 0;  // contentRevision() when the stage last cleared its redraw
};

// A plain container of native nodes.
using Sprite = NativeDisplayObject;

}  // namespace native
