#pragma once
#include <string>

#include "platform/events/EventDispatcher.hpp"
#include "platform/extensions/Extensions.hpp"

namespace ambrix {

// The AdMob extension behind AmbrixMyAdMobModule. Every advert it loads or fails to load
// is reported by AD_LOADED or AD_FAILED on the extension; an interstitial on screen ends
// with AD_CLOSED (the player closed it), AD_LEFT_APPLICATION (the player followed it) or
// AD_FAILED. Events carry no data.
class MyAdMobExtension : public platform::Extension, public platform::EventDispatcher {
public:
    static constexpr const char* NAME = "extension.myadmob";

    static constexpr const char* AD_LOADED = "adLoaded";
    static constexpr const char* AD_FAILED = "adFailed";
    static constexpr const char* AD_CLOSED = "adClosed";
    static constexpr const char* AD_LEFT_APPLICATION = "adLeftApplication";

    virtual void initialize(const std::string& appId) = 0;
    // Sets up the banner at the extension's standard size.
    virtual void setUpBanner(const std::string& bannerId) = 0;
    virtual void setUpInterstitial(const std::string& interstitialId) = 0;
    // Loads the next interstitial with a fresh, empty advert request.
    virtual void loadInterstitial() = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial() = 0;
    virtual void hideBanner() = 0;
};

}  // namespace ambrix
