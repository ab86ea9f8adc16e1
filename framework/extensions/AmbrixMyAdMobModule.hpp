#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/extensions/AdvertShow.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace ambrix {

class MyAdMobExtension;

// The AdMob wrapper the advertising orchestrator uses. Unsupported until init() has found
// and initialised its extension; then it sets up the banner and the interstitial whose
// keys were given and loads the first interstitial. Every showIntersitial() reports
// exactly once and is followed by the load of the next interstitial.
class AmbrixMyAdMobModule : public platform::EventDispatcher, public platform::Singleton<AmbrixMyAdMobModule> {
public:
    static constexpr const char* INIT_ERROR = "Erro init Admob";

    explicit AmbrixMyAdMobModule(Token);
    ~AmbrixMyAdMobModule() override;

    // A key given as nothing is skipped; an empty text counts as given. True when the
    // extension was initialised.
    bool init(const std::string& appId, std::optional<std::string> bannerId = std::nullopt,
              std::optional<std::string> interstitialId = std::nullopt);
    bool isSupport() const { return _support; }
    // True when the player closed the interstitial or followed it out of the app; false
    // when none was ready or it failed.
    void showIntersitial(AdvertHandler handler = nullptr);
    void hideBanner();
    void initNewInterstitialBanner();

private:
    std::function<void()> loadNextLater();

    std::shared_ptr<MyAdMobExtension> _extension;
    bool _support = false;
    std::vector<platform::Subscription> _subscriptions;
    std::shared_ptr<AdvertShow> _show;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace ambrix
