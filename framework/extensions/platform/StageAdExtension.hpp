#pragma once
#include "platform/events/EventDispatcher.hpp"
#include "platform/extensions/Extensions.hpp"

namespace ambrix {

// The stage-advert extension behind AmbrixVextoIAdsModule: a banner and a full-screen
// advert shown on the native stage. Action starts and ends of either, and the full-screen
// advert's failed load and unload, are reported as events on the extension, without data.
class StageAdExtension : public platform::Extension, public platform::EventDispatcher {
public:
    static constexpr const char* NAME = "extension.stageads";

    static constexpr const char* ACTION_START = "actionStart";
    static constexpr const char* ACTION_COMPLETE = "actionComplete";
    static constexpr const char* FULL_SCREEN_LOAD_FAILED = "fullScreenLoadFailed";
    static constexpr const char* FULL_SCREEN_UNLOAD = "fullScreenUnload";

    virtual bool isBannerSupported() const = 0;
    // Creates the banner at the top or the bottom edge, attached to the native stage.
    virtual void createBanner(bool top) = 0;
    virtual void attachBanner() = 0;
    virtual void detachBanner() = 0;
    // Creates the full-screen advert and adds it to the native stage.
    virtual void createFullScreen() = 0;
};

}  // namespace ambrix
