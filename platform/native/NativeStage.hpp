#pragma once
#include <memory>
#include <vector>

#include "platform/events/EventDispatcher.hpp"

namespace native {

class NativeStage;

// A node of the native display list (window pixels, above the GPU picture).
// "addedToStage" is dispatched on a node when it, or an ancestor, joins the stage.
class NativeDisplayObject : public platform::EventDispatcher, public std::enable_shared_from_this<NativeDisplayObject> {
public:
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";

    ~NativeDisplayObject() override = default;

    void addChild(std::shared_ptr<NativeDisplayObject> child);
    void removeChild(const std::shared_ptr<NativeDisplayObject>& child);
    const std::vector<std::shared_ptr<NativeDisplayObject>>& children() const { return _children; }
    NativeDisplayObject* parent() const { return _parent; }
    NativeStage* stage() const { return _stage; }

protected:
    virtual void joinStage(NativeStage* stage);
    void leaveStage();

private:
    std::vector<std::shared_ptr<NativeDisplayObject>> _children;
    NativeDisplayObject* _parent = nullptr;  // the parent owns this node
    NativeStage* _stage = nullptr;
};

// What the runtime knows of the loading of the application's own file.
struct LoaderInfo {
    std::uint64_t bytesLoaded = 1;
    std::uint64_t bytesTotal = 1;
    bool complete() const { return bytesLoaded == bytesTotal; }
};

// The native stage: the root of the native display list. Its frame rate is the frame rate
// of the whole system; 0 means no GPU frames (the game in the background).
class NativeStage : public NativeDisplayObject {
public:
    static constexpr const char* LOADER_COMPLETE = "complete";

    NativeStage();
    double frameRate() const { return _frameRate; }
    void setFrameRate(double rate);
    LoaderInfo& loaderInfo() { return _loaderInfo; }
    // The runtime's notice that the application's own file has finished loading.
    void finishLoading();

    // Native frame: every node that listens hears "enterFrame", in display order.
    void broadcastEnterFrame();

private:
    double _frameRate = 60;
    LoaderInfo _loaderInfo;
};

}  // namespace native
