#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/native/LifecycleNotices.hpp"
#include "platform/native/NativeDisplayObject.hpp"
#include "platform/pyrel/Touch.hpp"

namespace native {

// Native touches come in the same phases as the GPU ones.
using TouchPhase = pyrel::TouchPhase;

// What the runtime knows of the loading of the application's own file.
struct LoaderInfo {
    std::uint64_t bytesLoaded = 1;
    std::uint64_t bytesTotal = 1;
    bool complete() const { return bytesLoaded == bytesTotal; }
};

// The native stage: the root of the native display list, in window pixels. Its frame
// rate is the frame rate of the whole system; 0 means no GPU frames (the game in the
// background). The loop gives it the window size, draws it above the GPU picture and
// offers it every touch before the GPU display list.
//
// Redrawing: any change of a node on the stage (transform, alpha, visibility, children,
// the pixels of a shown bitmap) makes requiresRedraw() true until clearRedraw().
class NativeStage : public NativeDisplayObject {
public:
    static constexpr const char* LOADER_COMPLETE = "complete";
    static constexpr const char* RESIZE = "resize";

    NativeStage();
    double frameRate() const { return _frameRate; }
    void setFrameRate(double rate);
    LoaderInfo& loaderInfo() { return _loaderInfo; }
    // The runtime's notice that the application's own file has finished loading.
    void finishLoading();

    // Native frame: every node that listens hears "enterFrame", in display order.
    void broadcastEnterFrame();

    // The window size in pixels (not the bounds of the content, as on other nodes);
    // "resize" is sent when it changes.
    int width() const { return _width; }
    int height() const { return _height; }
    void setSize(int width, int height);

    // Kept for the game to read back only: the stage always works in window pixels from
    // the top left corner.
    const std::string& scaleMode() const { return _scaleMode; }
    void setScaleMode(std::string mode) { _scaleMode = std::move(mode); }
    const std::string& align() const { return _align; }
    void setAlign(std::string align) { _align = std::move(align); }

    bool requiresRedraw() const;
    void setRequiresRedraw() { _redraw = true; }
    void clearRedraw();

    // Draws the visible nodes in display order (alpha multiplied down the tree, transforms
    // concatenated). It neither begins nor finishes the frame: the native picture lies on
    // top of the GPU picture of the same frame.
    void render(platform::Canvas& canvas) const;

    // A touch in window pixels. The topmost node under a began or ended touch (the stage
    // itself where no node is) hears "mouseDown" or "mouseUp", then each of its ancestors
    // up to the stage, each with the point (`STAGE_X`, `STAGE_Y`); an end on the node the
    // touch began on adds "click", an end elsewhere sends "releaseOutside" along the node
    // the touch began on instead. Answers whether the native list takes the touch
    // (the loop then keeps it from the GPU display list): it does when, at its beginning,
    // the node hit or an ancestor below the stage listens for "mouseDown", "mouseUp" or
    // "click" (every SimpleButton does). A touch keeps that answer until it ends, so plain pictures
    // (the preroll's) never block touches to the GPU picture.
    bool touch(int id, TouchPhase phase, double x, double y);

private:
    struct ActiveTouch {
        std::weak_ptr<NativeDisplayObject> target;
        bool taken = false;
    };

    std::shared_ptr<NativeDisplayObject> hitAt(double x, double y);
    bool takesTouches(const NativeDisplayObject& hit) const;
    void dispatchAlong(const std::shared_ptr<NativeDisplayObject>& hit, const char* type, double x, double y);

    double _frameRate = 60;
    LoaderInfo _loaderInfo;
    int _width = 0;
    int _height = 0;
    std::string _scaleMode = StageLayout::NO_SCALE;
    std::string _align = StageLayout::TOP_LEFT;
    bool _redraw = true;
    std::map<int, ActiveTouch> _touches;
};

}  // namespace native
