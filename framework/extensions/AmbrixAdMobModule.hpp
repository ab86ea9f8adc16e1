#pragma once
#include <memory>
#include <string>

#include "framework/extensions/AdvertShow.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace ambrix {

class AdMobExtension;

// The second AdMob wrapper, made when the game touches the hub's `admob`. It looks its
// extension up when it is made; without one it is unsupported for the run. It offers the
// same advert operations as AmbrixMyAdMobModule over its own extension.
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
    // Keeps the keys, hands them to the extension and caches an interstitial; false when
    // unsupported.
    bool init(const std::string& bannerId, const std::string& interstitialId);
    // True when the player dismissed the interstitial or left the app through it.
    void showIntersitial(AdvertHandler handler = nullptr);
    void hideBanner();
    void initNewInterstitialBanner();

    const std::string& bannerID() const { return _bannerID; }
    const std::string& intersitialID() const { return _intersitialID; }

private:
    std::shared_ptr<AdMobExtension> _extension;
    std::string _bannerID;
    std::string _intersitialID;
    std::shared_ptr<AdvertShow> _show;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace ambrix
