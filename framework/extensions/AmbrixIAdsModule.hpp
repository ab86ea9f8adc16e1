#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace ambrix {

class IAdExtension;

// The iAd wrapper reached through the hub's `iadsvexto`: a banner at the top or bottom
// edge and an interstitial, over the iOS iAd extension. It tells listeners when the player
// enters and leaves an advert ("iads_begin" / "iads_finished" for a banner action that
// keeps the player in the app, "iads_intersitials_begin" / "iads_intersitials_finished"
// for an interstitial), so music and sound can rest meanwhile, and sends an analytics
// action for every report of the extension. Without the extension a set-up logs one error
// line, announces "iads_failed" and the game runs on without adverts.
class AmbrixIAdsModule : public platform::EventDispatcher, public platform::Singleton<AmbrixIAdsModule> {
public:
    static constexpr const char* INIT_ERROR = "iAds::Error INI iAds System. Exctension should be in PACKAGE";
    static constexpr const char* INITIALISED_LINE = "iAds::Initialised";
    static constexpr const char* DISABLED_LINE = "iAds::Disabled";
    // Analytics actions.
    static constexpr const char* ACTION_BEGIN = "ad_action_begin";
    static constexpr const char* ACTION_FINISHED = "ad_action_finished";
    static constexpr const char* ACTION_LOADED = "ad_action_loaded";
    static constexpr const char* ACTION_FAILED = "ad_action_failed";
    static constexpr const char* INTER_ACTION_BEGIN = "ad_inter_action_begin";
    static constexpr const char* INTER_ACTION_FINISHED = "ad_inter_action_finished";

    explicit AmbrixIAdsModule(Token);
    ~AmbrixIAdsModule() override;

    // 0: no banner; 1: the top edge; anything else: the bottom edge.
    void iniBannerAd(std::uint32_t pos);
    // True when an interstitial is being loaded; false when the extension offers none
    // (a top banner is set up instead) or the set-up failed.
    bool iniFullScreenAd();
    void hideBanner();
    void showBanner();
    void destroyBannerAd();

private:
    bool findExtension();
    bool available() const;
    void handlerFailed(const std::string& error);
    using Handler = void (AmbrixIAdsModule::*)(const platform::Event&);
    std::vector<platform::Subscription> listen(const std::vector<std::pair<const char*, Handler>>& handlers);
    void handlerBannerBegin(const platform::Event& event);
    void handlerBannerFinished(const platform::Event& event);
    void handlerInterstitialBegin(const platform::Event& event);
    void handlerInterstitialFinished(const platform::Event& event);
    void handlerLoaded(const platform::Event& event);
    void handlerAdFailed(const platform::Event& event);

    std::shared_ptr<IAdExtension> _extension;
    bool _bBegin = false;
    std::vector<platform::Subscription> _bannerListeners;
    std::vector<platform::Subscription> _interstitialListeners;
};

}  // namespace ambrix
