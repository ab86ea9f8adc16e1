#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.hpp"
#include "platform/pyrel/DisplayObject.hpp"

namespace pyrel {

// The GPU renderer: owns the GPU stage, makes the root object once its context exists, and
// runs the GPU frame (enter-frame broadcast) while it is started. A stopped renderer
// produces no GPU frames.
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

    void start() { _running = true; }
    void stop() { _running = false; }
    bool running() const { return _running && _hasContext; }
    bool hasContext() const { return _hasContext; }

    Stage& stage() { return *_stage; }
    std::shared_ptr<DisplayObject> root() const { return _root; }
    const std::string& renderMode() const { return _renderMode; }
    const std::string& profile() const { return _profile; }

    // Screen pixels per design unit: the viewport's width over the GPU stage's width. 1 until
    // a viewport is set.
    double contentScaleFactor() const { return _contentScaleFactor; }
    void setContentScaleFactor(double factor) { _contentScaleFactor = factor; }

    bool skipUnchangedFrames = false;
    static bool multitouchEnabled;
    static std::string version() { return "1.0"; }

    // One GPU frame: the enter-frame broadcast over the display list, in display order.
    void advanceFrame();

private:
    RootFactory _rootFactory;
    std::string _renderMode;
    std::string _profile;
    std::shared_ptr<Stage> _stage;
    std::shared_ptr<DisplayObject> _root;
    bool _hasContext = false;
    bool _running = false;
    double _contentScaleFactor = 1;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace pyrel
