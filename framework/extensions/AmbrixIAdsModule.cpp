/*
 * Sets up a banner or an interstitial on the iAd extension and turns the extension's reports into
 * analytics actions and module events. Each set-up drops its old listeners, finds the extension,
 * attaches new listeners and only then asks for the advert. A set-up that fails ends in
 * handlerFailed(), which joins the path of an advert that failed to load, so game code hears one
 * failure event for both. Banner begin and finish share _bBegin, which decides whether a finish is
 * passed on.
 */
#include "framework/extensions/AmbrixIAdsModule.hpp"

#include <exception>
#include <utility>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/extensions/platform/IAdExtension.hpp"
#include "framework/extensions/platform/MissingExtension.hpp"

namespace ambrix {
namespace {

void systemLog(const std::string& line) { AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, line); }
void track(const char* action) { AmbrixGameFrameworkAddons::instance().trackEvent(action); }

}  // namespace

AmbrixIAdsModule::AmbrixIAdsModule(Token) {}
AmbrixIAdsModule::~AmbrixIAdsModule() = default;

// The lookup is repeated on each set-up until it succeeds; after that the stored pointer is
// reused.
bool AmbrixIAdsModule::findExtension() {
    if (!_extension) _extension = platform::Extensions::instance().find<IAdExtension>(IAdExtension::NAME);
    return _extension != nullptr;
}

// Does not look the extension up itself, so hiding, showing or destroying a banner before the
// first set-up does nothing.
bool AmbrixIAdsModule::available() const { return _extension && _extension->isAvailable(); }

// The listeners hold tokens owned by the module, so none outlives it.
std::vector<platform::Subscription> AmbrixIAdsModule::listen(const std::vector<std::pair<const char*, Handler>>& handlers) {
    // Needs _extension to be set, so callers run findExtension() first.
    std::vector<platform::Subscription> tokens;
    for (const auto& [event, handler] : handlers) {
        // The member pointer is copied into the closure because the callers pass a temporary list,
        // which is gone by the time an event arrives.
        tokens.push_back(_extension->addEventListener(
            event, [this, handler = handler](const platform::Event& e) { (this->*handler)(e); }));
    }
    return tokens;
}

void AmbrixIAdsModule::iniBannerAd(std::uint32_t pos) {
    // Returns before touching anything, so 0 does not remove a banner that an earlier call
    // created.
    if (pos == 0) {
        systemLog(DISABLED_LINE);
        return;
    }
    // Cleared before the lookup, so a repeated set-up does not hear each report twice and one that
    // finds no extension leaves no old listeners behind.
    _bannerListeners.clear();
    try {
        if (!findExtension()) {
            handlerFailed(missingExtensionError(IAdExtension::NAME));
            return;
        }
        // Attached before createBanner(), so reports sent during the creation are heard.
        _bannerListeners = listen({{IAdExtension::BANNER_ACTION_BEGIN, &AmbrixIAdsModule::handlerBannerBegin},
                                   {IAdExtension::BANNER_ACTION_FINISHED, &AmbrixIAdsModule::handlerBannerFinished},
                                   {IAdExtension::BANNER_LOADED, &AmbrixIAdsModule::handlerLoaded},
                                   {IAdExtension::BANNER_FAILED, &AmbrixIAdsModule::handlerAdFailed}});
        // For example, 1 gives the top edge, while 2 and 7 both give the bottom edge.
        _extension->createBanner(pos == 1 ? IAdExtension::Alignment::Top : IAdExtension::Alignment::Bottom);
        systemLog(INITIALISED_LINE);
    } catch (const std::exception& error) {
        handlerFailed(error.what());
    }
}

bool AmbrixIAdsModule::iniFullScreenAd() {
    _interstitialListeners.clear();
    try {
        if (!findExtension()) {
            handlerFailed(missingExtensionError(IAdExtension::NAME));
            return false;
        }
        if (!_extension->areInterstitialsAvailable()) {
            // The banner set-up catches and announces its own errors, so nothing more is reported
            // here. The result is false even when that banner succeeds, because no interstitial is
            // on its way.
            iniBannerAd(1);
            return false;
        }
        _interstitialListeners =
            listen({{IAdExtension::INTERSTITIAL_ACTION_BEGIN, &AmbrixIAdsModule::handlerInterstitialBegin},
                    {IAdExtension::INTERSTITIAL_ACTION_FINISHED, &AmbrixIAdsModule::handlerInterstitialFinished},
                    {IAdExtension::INTERSTITIAL_LOADED, &AmbrixIAdsModule::handlerLoaded},
                    {IAdExtension::INTERSTITIAL_FAILED, &AmbrixIAdsModule::handlerAdFailed}});
        _extension->loadInterstitial();
        systemLog(INITIALISED_LINE);
        // True means only that loading was requested; the outcome arrives later through
        // handlerLoaded() or handlerAdFailed().
        return true;
    } catch (const std::exception& error) {
        handlerFailed(error.what());
        return false;
    }
}

void AmbrixIAdsModule::hideBanner() {
    if (available()) _extension->setBannerVisible(false);
}

void AmbrixIAdsModule::showBanner() {
    if (available()) _extension->setBannerVisible(true);
}

void AmbrixIAdsModule::destroyBannerAd() {
    // The banner listeners and _bBegin are left as they are; the listeners go at the next banner
    // set-up or with the module.
    if (available()) _extension->destroyBanner();
}

void AmbrixIAdsModule::handlerFailed(const std::string& error) {
    systemLog(std::string(INIT_ERROR) + " " + error);
    // The handler ignores its event, so an empty one will do to send the failure action and
    // IADS_FAILED.
    handlerAdFailed({});
}

// Only an action that keeps the player in the app is a stay in an advert.
void AmbrixIAdsModule::handlerBannerBegin(const platform::Event& event) {
    track(ACTION_BEGIN);
    // A missing flag counts as staying in the app. When the player does leave, _bBegin is not set,
    // so the matching finish is tracked but not announced, and listeners do not get an end without
    // a beginning.
    if (event.record().get<bool>(IAdExtension::WILL_LEAVE_APPLICATION).value_or(false)) return;
    // Set before the dispatch, so a finish that arrives while listeners are still running is
    // passed on.
    _bBegin = true;
    dispatchEventWith(AmbrixGameFrameworkAddonsEvents::IADS_BEGIN);
}

void AmbrixIAdsModule::handlerBannerFinished(const platform::Event&) {
    track(ACTION_FINISHED);
    if (!_bBegin) return;
    // Cleared before the dispatch, so a second finish without a new begin is only tracked.
    _bBegin = false;
    dispatchEventWith(AmbrixGameFrameworkAddonsEvents::IADS_FINISHED);
}

// Unlike a banner action, this is announced whether or not the player leaves the app, so no flag
// is kept for the finish.
void AmbrixIAdsModule::handlerInterstitialBegin(const platform::Event&) {
    track(INTER_ACTION_BEGIN);
    dispatchEventWith(AmbrixGameFrameworkAddonsEvents::IADS_INTERSITIALS_BEGIN);
}

void AmbrixIAdsModule::handlerInterstitialFinished(const platform::Event&) {
    track(INTER_ACTION_FINISHED);
    dispatchEventWith(AmbrixGameFrameworkAddonsEvents::IADS_INTERSITIALS_FINISHED);
}

// Serves banners and interstitials alike, so neither the action nor the event tells which of them
// has loaded.
void AmbrixIAdsModule::handlerLoaded(const platform::Event&) {
    track(ACTION_LOADED);
    dispatchEventWith(AmbrixGameFrameworkAddonsEvents::IADS_LOADED);
}

void AmbrixIAdsModule::handlerAdFailed(const platform::Event&) {
    track(ACTION_FAILED);
    dispatchEventWith(AmbrixGameFrameworkAddonsEvents::IADS_FAILED);
}

}  // namespace ambrix
