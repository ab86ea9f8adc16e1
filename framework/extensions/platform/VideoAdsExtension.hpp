#pragma once
#include <string>

#include "platform/events/EventDispatcher.hpp"
#include "platform/extensions/Extensions.hpp"

namespace ambrix {

// The video-advert extension behind AmbrixUnity3dAdsModule. Its load reports arrive as
// events on the extension, without data.
class VideoAdsExtension : public platform::Extension, public platform::EventDispatcher {
public:
    static constexpr const char* NAME = "extension.videoads";

    static constexpr const char* VIDEO_LOADED = "videoLoaded";
    static constexpr const char* VIDEO_COMPLETED = "videoCompleted";
    static constexpr const char* VIDEO_LOAD_FAILED = "videoLoadFailed";

    virtual bool isSupported() const = 0;
    virtual void setGameId(const std::string& gameId) = 0;
};

}  // namespace ambrix
