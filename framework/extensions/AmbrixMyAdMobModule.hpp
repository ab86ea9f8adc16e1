#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace ambrix {

class MyAdMobExtension;

// The AdMob wrapper the advertising orchestrator uses. Unsupported until init() has found
// and initialised its extension; then it sets up the banner and the interstitial whose
// keys were given and loads the first interstitial.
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
    void initNewInterstitialBanner();

private:
    std::shared_ptr<MyAdMobExtension> _extension;
    bool _support = false;
    std::vector<platform::Subscription> _subscriptions;
};

}  // namespace ambrix
