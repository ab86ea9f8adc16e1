#pragma once
#include <string>

#include "platform/events/EventDispatcher.hpp"
#include "platform/extensions/Extensions.hpp"

namespace ambrix {

// The second AdMob extension, behind AmbrixAdMobModule. Its advert events are named by the
// module's constants ("onInterstitialDismiss" and the rest) and carry no data.
class AdMobExtension : public platform::Extension, public platform::EventDispatcher {
public:
    static constexpr const char* NAME = "extension.admob";

    virtual bool isSupported() const = 0;
    virtual void setKeys(const std::string& bannerId, const std::string& interstitialId) = 0;
    virtual void cacheInterstitial() = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial() = 0;
    virtual void hideBanner() = 0;
};

}  // namespace ambrix
