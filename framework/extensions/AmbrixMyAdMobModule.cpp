#include "framework/extensions/AmbrixMyAdMobModule.hpp"

#include <string>

#include "framework/extensions/platform/MissingExtension.hpp"
#include "framework/extensions/platform/MyAdMobExtension.hpp"
#include "platform/loop/Runtime.hpp"

namespace ambrix {
namespace {
void debugOutput(const std::string& line) { platform::Runtime::instance().trace().write(line); }
}  // namespace

AmbrixMyAdMobModule::AmbrixMyAdMobModule(Token) {}
AmbrixMyAdMobModule::~AmbrixMyAdMobModule() = default;

bool AmbrixMyAdMobModule::init(const std::string& appId, std::optional<std::string> bannerId,
                               std::optional<std::string> interstitialId) {
    auto extension = platform::Extensions::instance().find<MyAdMobExtension>(MyAdMobExtension::NAME);
    if (!extension) {
        debugOutput(std::string(INIT_ERROR) + " " + missingExtensionError(MyAdMobExtension::NAME));
        return false;
    }
    _extension = std::move(extension);
    _extension->initialize(appId);
    _support = true;
    if (!bannerId && !interstitialId) return true;

    if (bannerId) _extension->setUpBanner(*bannerId);
    if (interstitialId) {
        _extension->setUpInterstitial(*interstitialId);
        initNewInterstitialBanner();
    }
    // Diagnostics for the whole run; the tokens die with the module.
    _subscriptions.push_back(_extension->addEventListener(MyAdMobExtension::AD_LOADED,
                                                          [](const platform::Event&) { debugOutput("AD_LOADED"); }));
    _subscriptions.push_back(_extension->addEventListener(MyAdMobExtension::AD_FAILED,
                                                          [](const platform::Event&) { debugOutput("AD_FAILED"); }));
    return true;
}

void AmbrixMyAdMobModule::initNewInterstitialBanner() {
    if (_support) _extension->loadInterstitial();
}

}  // namespace ambrix
