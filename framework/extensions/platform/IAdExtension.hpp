#pragma once
#include "platform/events/EventDispatcher.hpp"
#include "platform/extensions/Extensions.hpp"

namespace ambrix {

// The iOS iAd extension behind AmbrixIAdsModule. Its reports arrive as events on the
// extension; BANNER_ACTION_BEGIN carries WILL_LEAVE_APPLICATION (a flag), the others
// carry no data.
class IAdExtension : public platform::Extension, public platform::EventDispatcher {
public:
    static constexpr const char* NAME = "extension.iad";

    static constexpr const char* BANNER_ACTION_BEGIN = "bannerActionBegin";
    static constexpr const char* BANNER_ACTION_FINISHED = "bannerActionFinished";
    static constexpr const char* BANNER_LOADED = "bannerLoaded";
    static constexpr const char* BANNER_FAILED = "bannerFailed";
    static constexpr const char* INTERSTITIAL_ACTION_BEGIN = "interstitialActionBegin";
    static constexpr const char* INTERSTITIAL_ACTION_FINISHED = "interstitialActionFinished";
    static constexpr const char* INTERSTITIAL_LOADED = "interstitialLoaded";
    static constexpr const char* INTERSTITIAL_FAILED = "interstitialFailed";
    static constexpr const char* WILL_LEAVE_APPLICATION = "willLeaveApplication";

    enum class Alignment { Top, Bottom };

    virtual bool isAvailable() const = 0;
    virtual bool areInterstitialsAvailable() const = 0;
    // A banner sized for both portrait and landscape.
    virtual void createBanner(Alignment alignment) = 0;
    // Loads an interstitial and presents it once loaded.
    virtual void loadInterstitial() = 0;
    virtual void setBannerVisible(bool visible) = 0;
    virtual void destroyBanner() = 0;
};

}  // namespace ambrix
