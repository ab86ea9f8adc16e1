#include "framework/extensions/AmbrixMyAdMobModule.hpp"

#include <exception>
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
    try {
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
        _subscriptions.push_back(_extension->addEventListener(
            MyAdMobExtension::AD_LOADED, [](const platform::Event&) { debugOutput("AD_LOADED"); }));
        _subscriptions.push_back(_extension->addEventListener(
            MyAdMobExtension::AD_FAILED, [](const platform::Event&) { debugOutput("AD_FAILED"); }));
        return true;
    } catch (const std::exception& error) {
        debugOutput(std::string(INIT_ERROR) + " " + error.what());
        return false;
    }
}

// The next interstitial is loaded after every outcome, unless the module is gone by then.
std::function<void()> AmbrixMyAdMobModule::loadNextLater() {
    std::weak_ptr<bool> alive = _alive;
    return [alive, this] {
        if (!alive.expired()) initNewInterstitialBanner();
    };
}

void AmbrixMyAdMobModule::showIntersitial(AdvertHandler handler) {
    if (!_support || AdvertShow::running(_show) || !_extension->isInterstitialReady()) {
        AdvertShow::answerAtOnce(false, handler, loadNextLater());
        return;
    }
    // An interstitial that never reports its end was on screen all the same.
    _show = AdvertShow::listen(*_extension,
                               {{MyAdMobExtension::AD_CLOSED, true},
                                {MyAdMobExtension::AD_LEFT_APPLICATION, true},
                                {MyAdMobExtension::AD_FAILED, false}},
                               true, std::move(handler), loadNextLater());
    _extension->showInterstitial();
}

void AmbrixMyAdMobModule::hideBanner() {
    if (_support) _extension->hideBanner();
}

void AmbrixMyAdMobModule::initNewInterstitialBanner() {
    if (_support) _extension->loadInterstitial();
}

}  // namespace ambrix
