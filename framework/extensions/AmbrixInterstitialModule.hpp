#pragma once
#include <memory>
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace ambrix {

// Decides whether the game shows full-screen adverts. On the app runtime init() reads this
// application's promotion settings from the advertising server once per launch and takes
// the row of the running version, edition and platform; when that row switches adverts on
// the module is ready, starts the AdMob and video wrappers with the keys it holds and sends
// "interstitial_ready", otherwise (also when the file cannot be read) "interstitial_error".
class AmbrixInterstitialModule : public platform::EventDispatcher, public platform::Singleton<AmbrixInterstitialModule> {
public:
    static constexpr const char* READY_LINE = "AmbrixInterstitial::READY";

    explicit AmbrixInterstitialModule(Token);
    ~AmbrixInterstitialModule() override;

    void init();
    bool isReady() const { return _bReady; }

    // Where in the promotion settings' address the application id goes.
    static constexpr const char* APP_MARKER = "{app}";

    // The promotion settings' address for an application id; empty when there is none.
    static std::string promoUrl(const std::string& appName);

private:
    void handleSettings(std::shared_ptr<const pugi::xml_document> xml);
    bool readSettings(const pugi::xml_document& xml);
    void startWrappers();

    bool _bReady = false;
    std::shared_ptr<const pugi::xml_document> _xmlIntersial;
    bool _iAds = false;
    std::string _keyBanner;
    std::string _keyFullScreen;
    std::optional<std::string> _gameIdiOs;
    std::optional<std::string> _gameIdAndroid;
    std::string _appCode;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace ambrix
