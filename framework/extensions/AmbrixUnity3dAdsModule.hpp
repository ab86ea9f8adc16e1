#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/extensions/AdvertShow.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace ambrix {

class VideoAdsExtension;

// The video-advert wrapper. Made with its extension looked up and listened to for the
// whole run (loaded sets the ready flag, completed or failed clears it); init() hands the
// running platform's game id to the extension. Without the extension every query is
// false and init() does nothing.
//
// Every show request reports exactly once: a plain video true once it has hidden, a
// rewarded video true only when it was watched to its end.
class AmbrixUnity3dAdsModule : public platform::EventDispatcher, public platform::Singleton<AmbrixUnity3dAdsModule> {
public:
    explicit AmbrixUnity3dAdsModule(Token);
    ~AmbrixUnity3dAdsModule() override;

    bool isSupport() const;
    bool isVideoReady() const { return isSupport() && _videoReady; }
    // An id given as nothing keeps the stored one; any text (also empty) replaces it.
    void init(std::optional<std::string> iosGameId = std::nullopt,
              std::optional<std::string> androidGameId = std::nullopt);
    void showVideoAd(AdvertHandler handler = nullptr);
    void showRewardVideoAd(AdvertHandler handler = nullptr);
    // Run after every outcome of the plain and the rewarded video; the extension loads
    // the next video by itself, so there is nothing to do.
    void initNewIntestitial() {}
    void initNewRewardsVideo() {}

private:
    bool canShow() const;
    void show(const std::vector<AdvertShow::Ending>& endings, bool timeoutOutcome, AdvertHandler handler,
              void (AmbrixUnity3dAdsModule::*after)(), void (VideoAdsExtension::*present)());

    std::shared_ptr<VideoAdsExtension> _extension;
    bool _videoReady = false;
    std::optional<std::string> _iosGameID;
    std::optional<std::string> _androidGameID;
    std::vector<platform::Subscription> _subscriptions;
    std::shared_ptr<AdvertShow> _show;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace ambrix
