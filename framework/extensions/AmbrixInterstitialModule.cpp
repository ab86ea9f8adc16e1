#include "platform/core/Text.hpp"
#include "framework/extensions/AmbrixInterstitialModule.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/extensions/AmbrixMyAdMobModule.hpp"
#include "framework/extensions/AmbrixUnity3dAdsModule.hpp"
#include "framework/extensions/ServiceAddresses.hpp"
#include "platform/loop/Runtime.hpp"

namespace ambrix {
namespace {

std::string textOf(const pugi::xml_node& parent, const char* name) { return parent.child(name).text().get(); }

// "1", "true" and "yes" in any case switch adverts on; anything else, absent or empty
// included, leaves them off.
bool isYes(const std::string& value) {
    std::string text = platform::lowerCase(value);
    return text == "1" || text == "true" || text == "yes";
}

}  // namespace

AmbrixInterstitialModule::AmbrixInterstitialModule(Token) {}
AmbrixInterstitialModule::~AmbrixInterstitialModule() = default;

std::string AmbrixInterstitialModule::promoUrl(const std::string& appName) {
    auto address = ServiceAddresses::instance().address(ServiceAddresses::Service::Promo);
    if (!address) return "";
    auto marker = address->find(APP_MARKER);
    if (marker != std::string::npos) address->replace(marker, std::string_view(APP_MARKER).size(), appName);
    return *address;
}

void AmbrixInterstitialModule::init() {
    auto& hub = AmbrixGameFrameworkAddons::instance();
    if (!hub.isNuvo()) return;
    const std::string url = promoUrl(hub.app_name());
    auto alive = std::weak_ptr<bool>(_alive);
    if (!url.empty()) AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, url);
    // Advert keys decide what the player is shown: they are never taken from an
    // unprotected address.
    const bool secure = platform::lowerCase(url).starts_with(SECURE_SCHEME);
    if (!url.empty() && !secure) AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, REFUSED_LINE, url);
    // Without a usable address nothing is fetched: the settings count as unreadable, on a
    // later turn as a load would answer.
    if (!secure) {
        platform::Runtime::instance().tasks().post([alive, this] {
            if (!alive.expired()) handleSettings(nullptr);
        });
        return;
    }
    // The loader answers on a later turn; the module may be gone by then.
    hub.asynLoadXML(url, [alive, this](std::shared_ptr<const pugi::xml_document> xml) {
        if (alive.expired()) return;
        handleSettings(std::move(xml));
    });
}

void AmbrixInterstitialModule::handleSettings(std::shared_ptr<const pugi::xml_document> xml) {
    _xmlIntersial = std::move(xml);
    if (_xmlIntersial && readSettings(*_xmlIntersial) && _iAds) {
        _bReady = true;
        startWrappers();
        AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, READY_LINE);
        dispatchEventWith(AmbrixGameFrameworkAddonsEvents::INTERSTITIAL_READY);
        return;
    }
    dispatchEventWith(AmbrixGameFrameworkAddonsEvents::INTERSTITIAL_ERROR);
}

// Only the first item of the running version counts, whatever it holds. False when the
// file has no row for this version, edition and platform.
bool AmbrixInterstitialModule::readSettings(const pugi::xml_document& xml) {
    auto& hub = AmbrixGameFrameworkAddons::instance();
    pugi::xml_node item;
    for (pugi::xml_node candidate : xml.document_element().children("item")) {
        if (textOf(candidate, "version") == hub.app_version()) {
            item = candidate;
            break;
        }
    }
    if (!item) return false;
    pugi::xml_node edition = item.child(hub.game_type() == AmbrixGameFrameworkAddons::GAME_LITE ? "lite" : "full");
    const std::string& os = hub.os();
    if (os != AmbrixGameFrameworkAddons::ANDROID && os != AmbrixGameFrameworkAddons::IOS) return false;
    pugi::xml_node entry = edition.child(os.c_str());
    if (!entry) return false;

    _iAds = isYes(textOf(entry, "iAds"));
    _keyBanner = textOf(entry, "keyBanner");
    _keyFullScreen = textOf(entry, "keyFullScreen");
    _appCode = textOf(entry, "appID");
    (os == AmbrixGameFrameworkAddons::ANDROID ? _gameIdAndroid : _gameIdiOs) = textOf(entry, "gameID");
    return true;
}

// Wrappers are started only on the two mobile platforms, and only those whose keys exist.
void AmbrixInterstitialModule::startWrappers() {
    auto& hub = AmbrixGameFrameworkAddons::instance();
    if (!hub.isAndroid() && !hub.isIOs()) return;
    if (!_keyBanner.empty() || !_keyFullScreen.empty()) hub.myadmob().init(_appCode, _keyBanner, _keyFullScreen);
    const auto& gameId = hub.os() == AmbrixGameFrameworkAddons::ANDROID ? _gameIdAndroid : _gameIdiOs;
    if (gameId && !gameId->empty()) hub.unity3dads().init(_gameIdiOs, _gameIdAndroid);
}

}  // namespace ambrix

namespace ambrix {

bool AmbrixInterstitialModule::isRewardsAdReady() const {
    auto& video = AmbrixGameFrameworkAddons::instance().unity3dads();
    return video.isSupport() && video.isVideoReady();
}

AdvertHandler AmbrixInterstitialModule::ending(AdvertHandler handler, std::optional<double> shownAtMs) {
    std::weak_ptr<bool> alive = _alive;
    return [alive, this, handler = std::move(handler), shownAtMs](bool outcome) {
        if (!alive.expired()) {
            _bShowing = false;
            if (outcome && shownAtMs) _currTime = shownAtMs;
        }
        if (handler) handler(outcome);
    };
}

void AmbrixInterstitialModule::showRewardsAd(AdvertHandler handler) {
    auto& video = AmbrixGameFrameworkAddons::instance().unity3dads();
    if (!video.isSupport() || !_bReady || _bShowing) {
        if (handler) handler(false);
        return;
    }
    _bShowing = true;
    video.showRewardVideoAd(ending(std::move(handler), std::nullopt));
}

void AmbrixInterstitialModule::showInterstitial(AdvertHandler handler, double delayMs) {
    const double requestedAt = platform::Runtime::instance().clock().steadyMs();
    const bool intervalPassed = !_currTime || requestedAt - *_currTime > delayMs;
    if (!_bReady || _bShowing || !intervalPassed) {
        if (handler) handler(false);
        return;
    }
    _bShowing = true;
    AdvertHandler done = ending(std::move(handler), requestedAt);
    AmbrixGameFrameworkAddons::instance().myadmob().showIntersitial([done = std::move(done)](bool shown) mutable {
        if (shown) {
            done(true);
            return;
        }
        // No AdMob interstitial: a plain video stands in for it.
        AmbrixGameFrameworkAddons::instance().unity3dads().showVideoAd(std::move(done));
    });
}

}  // namespace ambrix
