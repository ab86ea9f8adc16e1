/*
 * Shows a banner and a full-screen advert through one stage extension and turns its action reports
 * into a begin and a finished event. Either init call looks the extension up, creates its advert
 * and then registers the shared listeners; a failure on the way is logged instead of thrown. The
 * banner calls depend on two flags, whether a banner was created and whether the caller wants it
 * seen. A third flag marks an action under way and so pairs the events.
 */
#include "framework/extensions/AmbrixVextoIAdsModule.hpp"

#include <exception>
#include <stdexcept>
#include <string>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/extensions/AmbrixIAdsModule.hpp"
#include "framework/extensions/platform/MissingExtension.hpp"
#include "framework/extensions/platform/StageAdExtension.hpp"

namespace ambrix {
namespace {

void systemLog(const std::string& line) { AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, line); }

// Looks the extension up; a missing one is the set-up's error.
std::shared_ptr<StageAdExtension> requireExtension() {
    auto extension = platform::Extensions::instance().find<StageAdExtension>(StageAdExtension::NAME);
    if (!extension) throw std::runtime_error(missingExtensionError(StageAdExtension::NAME));
    return extension;
}

}  // namespace

AmbrixVextoIAdsModule::AmbrixVextoIAdsModule(Token) {}
AmbrixVextoIAdsModule::~AmbrixVextoIAdsModule() = default;

void AmbrixVextoIAdsModule::iniBannerAd(std::uint32_t pos) {
    if (pos == 0) {
        systemLog(AmbrixIAdsModule::DISABLED_LINE);
        return;
    }
    try {
        _extension = requireExtension();
        _extension->createBanner(pos == 1);
        // Set only once createBanner() has returned, so after a throw on the first try hide(),
        // show() and setTmpShow() leave the extension alone.
        _banner = true;
        systemLog(INITIALISED_LINE);
        // A hide() made before there was a banner could only clear the flag, so it is carried out
        // here.
        if (!_bShow) _extension->detachBanner();
        listenOnce();
    } catch (const std::exception& error) {
        systemLog(std::string(AmbrixIAdsModule::INIT_ERROR) + " " + error.what());
    }
}

bool AmbrixVextoIAdsModule::iniFullScreenAd() {
    try {
        _extension = requireExtension();
        _extension->createFullScreen();
        systemLog(INITIALISED_LINE);
        listenOnce();
        return true;
    } catch (const std::exception& error) {
        systemLog(std::string(AmbrixIAdsModule::INIT_ERROR) + " " + error.what());
        return false;
    }
}

// The banner's and the full-screen advert's reports come through the one extension, so
// one set of listeners serves both; the tokens die with the module.
void AmbrixVextoIAdsModule::listenOnce() {
    // Both init calls end here; a second set of listeners would track each report twice.
    if (!_listeners.empty()) return;
    _listeners.push_back(_extension->addEventListener(StageAdExtension::ACTION_START,
                                                      [this](const platform::Event&) { handlerActionBegin(); }));
    for (const char* ending : {StageAdExtension::ACTION_COMPLETE, StageAdExtension::FULL_SCREEN_LOAD_FAILED,
                               StageAdExtension::FULL_SCREEN_UNLOAD}) {
        _listeners.push_back(
            _extension->addEventListener(ending, [this](const platform::Event&) { handlerActionFinished(); }));
    }
}

void AmbrixVextoIAdsModule::handlerActionBegin() {
    // Tracked before the check: the reports start, start, complete, unload track two begins and
    // two finishes but dispatch one event of each kind.
    AmbrixGameFrameworkAddons::instance().trackEvent(AmbrixIAdsModule::ACTION_BEGIN);
    if (_bBegin) return;
    systemLog(BEGIN_LINE);
    _bBegin = true;
    dispatchEventWith(AmbrixGameFrameworkAddonsEvents::IADS_BEGIN);
}

void AmbrixVextoIAdsModule::handlerActionFinished() {
    AmbrixGameFrameworkAddons::instance().trackEvent(AmbrixIAdsModule::ACTION_FINISHED);
    // A full-screen load that fails with no action begun stops here, tracked but without an event.
    if (!_bBegin) return;
    systemLog(FINISHED_LINE);
    _bBegin = false;
    dispatchEventWith(AmbrixGameFrameworkAddonsEvents::IADS_FINISHED);
}

// _banner is set only after _extension, so testing it first also keeps a null extension from being
// used.
bool AmbrixVextoIAdsModule::bannerAvailable() const { return _banner && _extension->isBannerSupported(); }

void AmbrixVextoIAdsModule::hide() {
    // Kept even without a banner, for iniBannerAd() to read later.
    _bShow = false;
    if (bannerAvailable()) _extension->detachBanner();
}

void AmbrixVextoIAdsModule::show() {
    _bShow = true;
    if (bannerAvailable()) _extension->attachBanner();
}

void AmbrixVextoIAdsModule::setTmpShow(bool visible) {
    // _bShow is read but not changed here, so a later show() or hide() does not depend on what was
    // shown meanwhile.
    if (!bannerAvailable() || !_bShow) return;
    if (visible) {
        _extension->attachBanner();
    } else {
        _extension->detachBanner();
    }
}

}  // namespace ambrix
