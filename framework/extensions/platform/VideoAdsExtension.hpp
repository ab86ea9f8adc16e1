#pragma once
#include <string>

#include "platform/events/EventDispatcher.hpp"
#include "platform/extensions/Extensions.hpp"

namespace ambrix {

// The video-advert extension behind AmbrixUnity3dAdsModule. Its reports arrive as events on
// the extension, without data. A video on screen reports VIDEO_COMPLETED when it was
// watched to its end, before it hides; VIDEO_SKIPPED when the player skipped it;
// VIDEO_FAILED when it could not be shown; then VIDEO_WILL_HIDE and VIDEO_CLOSED.
class VideoAdsExtension : public platform::Extension, public platform::EventDispatcher {
public:
    static constexpr const char* NAME = "extension.videoads";

    static constexpr const char* VIDEO_LOADED = "videoLoaded";
    static constexpr const char* VIDEO_COMPLETED = "videoCompleted";
    static constexpr const char* VIDEO_LOAD_FAILED = "videoLoadFailed";
    static constexpr const char* VIDEO_SKIPPED = "videoSkipped";
    static constexpr const char* VIDEO_FAILED = "videoFailed";
    static constexpr const char* VIDEO_WILL_HIDE = "videoWillHide";
    static constexpr const char* VIDEO_CLOSED = "videoClosed";

    virtual bool isSupported() const = 0;
    virtual void setGameId(const std::string& gameId) = 0;
    // The extension's own answer: a video can be shown now.
    virtual bool canShowVideo() const = 0;
    virtual void showVideo() = 0;
    virtual void showRewardedVideo() = 0;
};

}  // namespace ambrix
