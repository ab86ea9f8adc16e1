/*
 * Shows interstitial adverts through the AdMob extension, which is looked up once, at
 * construction. Without it an error is traced, and isSupport() turns later requests into a false
 * answer or no action. init() hands over the two keys and caches the first interstitial; a call to
 * showIntersitial() leads to caching the next one after its answer, whether or not an advert was
 * shown.
 */
#include "framework/extensions/AmbrixAdMobModule.hpp"

#include "framework/extensions/platform/AdMobExtension.hpp"
#include "framework/extensions/platform/MissingExtension.hpp"
#include "platform/loop/Runtime.hpp"

namespace ambrix {

AmbrixAdMobModule::AmbrixAdMobModule(Token)
    : _extension(platform::Extensions::instance().find<AdMobExtension>(AdMobExtension::NAME)) {
    if (!_extension) {
        platform::Runtime::instance().trace().write("AmbrixAdMobModule Error " +
                                                    missingExtensionError(AdMobExtension::NAME));
    }
}

AmbrixAdMobModule::~AmbrixAdMobModule() = default;

bool AmbrixAdMobModule::isSupport() const { return _extension && _extension->isSupported(); }

bool AmbrixAdMobModule::init(const std::string& bannerId, const std::string& interstitialId) {
    if (!isSupport()) return false;
    _bannerID = bannerId;
    _intersitialID = interstitialId;
    _extension->setKeys(bannerId, interstitialId);
    _extension->cacheInterstitial();
    return true;
}

void AmbrixAdMobModule::showIntersitial(AdvertHandler handler) {
    // The step may run long after this call. The weak copy of _alive tells it whether the module
    // still exists before it uses `this`.
    std::weak_ptr<bool> alive = _alive;
    auto loadNext = [alive, this] {
        if (!alive.expired()) initNewInterstitialBanner();
    };
    // The order matters: isSupport() comes first because it also checks that _extension is not
    // null.
    if (!isSupport() || AdvertShow::running(_show) || !_extension->isInterstitialReady()) {
        AdvertShow::answerAtOnce(false, handler, loadNext);
        return;
    }
    // An interstitial that never reports its end was on screen all the same.
    _show = AdvertShow::listen(*_extension,
                               {{onInterstitialDismiss, true},
                                {onInterstitialLeaveApplication, true},
                                {onInterstitialFailedReceive, false}},
                               true, std::move(handler), loadNext);
    _extension->showInterstitial();
}

void AmbrixAdMobModule::hideBanner() {
    if (isSupport()) _extension->hideBanner();
}

void AmbrixAdMobModule::initNewInterstitialBanner() {
    if (isSupport()) _extension->cacheInterstitial();
}

}  // namespace ambrix
