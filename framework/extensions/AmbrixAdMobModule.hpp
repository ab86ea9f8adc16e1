#pragma once
#include <memory>

#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace ambrix {

class AdMobExtension;

// The second AdMob wrapper, made when the game touches the hub's `admob`. It looks its
// extension up when it is made; without one it is unsupported for the run.
class AmbrixAdMobModule : public platform::EventDispatcher, public platform::Singleton<AmbrixAdMobModule> {
public:
    // The extension's advert events, each named as itself.
    static constexpr const char* onBannerDismiss = "onBannerDismiss";
    static constexpr const char* onBannerFailedReceive = "onBannerFailedReceive";
    static constexpr const char* onBannerLeaveApplication = "onBannerLeaveApplication";
    static constexpr const char* onBannerPresent = "onBannerPresent";
    static constexpr const char* onBannerReceive = "onBannerReceive";
    static constexpr const char* onInterstitialDismiss = "onInterstitialDismiss";
    static constexpr const char* onInterstitialFailedReceive = "onInterstitialFailedReceive";
    static constexpr const char* onInterstitialLeaveApplication = "onInterstitialLeaveApplication";
    static constexpr const char* onInterstitialPresent = "onInterstitialPresent";
    static constexpr const char* onInterstitialReceive = "onInterstitialReceive";

    explicit AmbrixAdMobModule(Token);
    ~AmbrixAdMobModule() override;

    bool isSupport() const;

private:
    std::shared_ptr<AdMobExtension> _extension;
};

}  // namespace ambrix
