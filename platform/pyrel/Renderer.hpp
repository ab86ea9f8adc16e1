#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.hpp"
#include "platform/pyrel/AnimationClock.hpp"
#include "platform/pyrel/DisplayObject.hpp"
#include "platform/pyrel/Touch.hpp"

namespace pyrel {

// The GPU renderer: owns the GPU stage (design units), makes the root object once its
// context exists, maps the stage onto the viewport (screen pixels), and runs the GPU
// frame while it is started. A stopped renderer neither advances nor takes touches.
class Renderer : public platform::EventDispatcher {
public:
    static constexpr const char* CONTEXT3D_CREATE = "context3DCreate";
    static constexpr const char* ROOT_CREATED = "rootCreated";
    static constexpr const char* CONTEXT3D_ERROR = "context3DError";

    using RootFactory = std::function<std::shared_ptr<DisplayObject>()>;

    Renderer(RootFactory rootFactory, std::string renderMode, std::string profile);
    ~Renderer() override;

    // Asks the backend for a context; the answer comes on a later turn.
    void requestContext();
    void createContext();  // the backend's answer: a context exists
    void failContext();    // the backend's answer: no context can be had

    void start();
    // Stops the GPU frames; touches that are down end. With `suspendRendering` the last
    // picture is not drawn again either.
    void stop(bool suspendRendering = false);
    bool running() const { return _running && _hasContext; }
    bool renderingSuspended() const { return _renderingSuspended; }
    bool hasContext() const { return _hasContext; }

    Stage& stage() { return *_stage; }
    std::shared_ptr<DisplayObject> root() const { return _root; }
    const std::string& renderMode() const { return _renderMode; }
    const std::string& profile() const { return _profile; }
    AnimationClock& animationClock() { return _animationClock; }

    // Where the stage is drawn, in screen pixels (x and y may be negative).
    const platform::Rect& viewPort() const { return _viewPort; }
    void setViewPort(const platform::Rect& viewPort);
    // Screen pixels per design unit: the viewport's width over the stage's width; 1
    // until a viewport is set.
    double contentScaleFactor() const;

    // Input in screen pixels (the window's), mapped through the viewport; and input
    // already in stage coordinates (scripted taps). Ignored while stopped.
    void screenTouch(int id, TouchPhase phase, double screenX, double screenY);
    void stageTouch(int id, TouchPhase phase, double stageX, double stageY);

    bool skipUnchangedFrames = false;
    // Settings the hub makes before drawing starts (multitouch is the runtime's).
    bool enableErrorChecking = false;
    int antiAliasing = 0;
    static std::string version() { return "1.0"; }

    // One GPU frame: touches, then the enter-frame broadcast over the display list in
    // display order.
    void advanceFrame();
    // Whether the next present must draw (something changed, or skipping is off).
    bool needsDrawing() const;
    // Draws the stage into `canvas` through the viewport.
    void render(platform::Canvas& canvas);

private:
    bool drawsStage() const;

    RootFactory _rootFactory;
    std::string _renderMode;
    std::string _profile;
    std::shared_ptr<Stage> _stage;
    std::shared_ptr<DisplayObject> _root;
    AnimationClock _animationClock;
    TouchProcessor _touches;
    platform::Rect _viewPort;
    bool _hasContext = false;
    bool _running = false;
    bool _renderingSuspended = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace pyrel
