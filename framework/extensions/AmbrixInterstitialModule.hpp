#pragma once
#include <memory>
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "framework/extensions/AdvertShow.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace ambrix {

// Decides whether the game shows full-screen adverts. On the app runtime init() reads this
// application's promotion settings from the advertising server once per launch and takes
// the row of the running version, edition and platform; when that row switches adverts on
// the module is ready, starts the AdMob and video wrappers with the keys it holds and sends
// "interstitial_ready", otherwise (also when the file cannot be read) "interstitial_error".
// The settings are fetched over https only.
//
// The screens ask it for an interstitial (AdMob first, a video in its place) that keeps a
// minimum interval between two shown adverts, and for a rewarded video. Every request
// reports exactly once; only one runs at a time, and a second one meanwhile is refused.
class AmbrixInterstitialModule : public platform::EventDispatcher, public platform::Singleton<AmbrixInterstitialModule> {
public:
    static constexpr const char* READY_LINE = "AmbrixInterstitial::READY";
    static constexpr const char* REFUSED_LINE = "AmbrixInterstitial::Refused, not an https address:";
    static constexpr const char* SECURE_SCHEME = "https://";

    explicit AmbrixInterstitialModule(Token);
    ~AmbrixInterstitialModule() override;

    void init();
    bool isReady() const { return _bReady; }
    // An interstitial or rewarded video is running; another request now is refused.
    bool isBusy() const { return _bShowing; }
    bool isRewardsAdReady() const;
    // True when the reward is to be granted.
    void showRewardsAd(AdvertHandler handler = nullptr);
    // True when an advert was shown. Refused unless more than `delayMs` of steady time
    // have passed since the request of the last advert shown.
    void showInterstitial(AdvertHandler handler = nullptr, double delayMs = DEFAULT_INTERVAL_MS);

    static constexpr double DEFAULT_INTERVAL_MS = 90000;

    // Where in the promotion settings' address the application id goes.
    static constexpr const char* APP_MARKER = "{app}";

    // The promotion settings' address for an application id; empty when there is none.
    static std::string promoUrl(const std::string& appName);

private:
    void handleSettings(std::shared_ptr<const pugi::xml_document> xml);
    bool readSettings(const pugi::xml_document& xml);
    void startWrappers();
    // The request's end: the module takes the outcome, then the caller hears it.
    AdvertHandler ending(AdvertHandler handler, std::optional<double> shownAtMs);

    bool _bReady = false;
    std::shared_ptr<const pugi::xml_document> _xmlIntersial;
    bool _iAds = false;
    std::string _keyBanner;
    std::string _keyFullScreen;
    std::optional<std::string> _gameIdiOs;
    std::optional<std::string> _gameIdAndroid;
    std::string _appCode;
    bool _bShowing = false;
    // When the last advert that was shown had been asked for; nothing before the first.
    std::optional<double> _currTime;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace ambrix
