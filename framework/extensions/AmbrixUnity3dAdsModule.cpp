#include "framework/extensions/AmbrixUnity3dAdsModule.hpp"

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/extensions/platform/VideoAdsExtension.hpp"

namespace ambrix {

AmbrixUnity3dAdsModule::AmbrixUnity3dAdsModule(Token)
    : _extension(platform::Extensions::instance().find<VideoAdsExtension>(VideoAdsExtension::NAME)) {
    if (!_extension) return;
    // The tokens die with the module, so the listeners never see a freed `this`.
    _subscriptions.push_back(_extension->addEventListener(VideoAdsExtension::VIDEO_LOADED,
                                                          [this](const platform::Event&) { _videoReady = true; }));
    for (const char* cleared : {VideoAdsExtension::VIDEO_COMPLETED, VideoAdsExtension::VIDEO_LOAD_FAILED}) {
        _subscriptions.push_back(
            _extension->addEventListener(cleared, [this](const platform::Event&) { _videoReady = false; }));
    }
    init();
}

AmbrixUnity3dAdsModule::~AmbrixUnity3dAdsModule() = default;

bool AmbrixUnity3dAdsModule::isSupport() const { return _extension && _extension->isSupported(); }

void AmbrixUnity3dAdsModule::init(std::optional<std::string> iosGameId, std::optional<std::string> androidGameId) {
    if (iosGameId) _iosGameID = std::move(iosGameId);
    if (androidGameId) _androidGameID = std::move(androidGameId);
    if (!_extension) return;
    auto& hub = AmbrixGameFrameworkAddons::instance();
    if (hub.isIOs() && _iosGameID) {
        _extension->setGameId(*_iosGameID);
    } else if (hub.isAndroid() && _androidGameID) {
        _extension->setGameId(*_androidGameID);
    }
}

// The extension's own answer counts, not the load reports seen so far.
bool AmbrixUnity3dAdsModule::canShow() const {
    return isSupport() && !AdvertShow::running(_show) && _extension->canShowVideo();
}

void AmbrixUnity3dAdsModule::show(const std::vector<AdvertShow::Ending>& endings, bool timeoutOutcome,
                                  AdvertHandler handler, void (AmbrixUnity3dAdsModule::*after)(),
                                  void (VideoAdsExtension::*present)()) {
    std::weak_ptr<bool> alive = _alive;
    auto afterOutcome = [alive, this, after] {
        if (!alive.expired()) (this->*after)();
    };
    if (!canShow()) {
        AdvertShow::answerAtOnce(false, handler, afterOutcome);
        return;
    }
    _show = AdvertShow::listen(*_extension, endings, timeoutOutcome, std::move(handler), afterOutcome);
    ((*_extension).*present)();
}

// A plain video counts as shown once it hides; one that never reports was on screen.
void AmbrixUnity3dAdsModule::showVideoAd(AdvertHandler handler) {
    show({{VideoAdsExtension::VIDEO_CLOSED, true},
          {VideoAdsExtension::VIDEO_WILL_HIDE, true},
          {VideoAdsExtension::VIDEO_FAILED, false}},
         true, std::move(handler), &AmbrixUnity3dAdsModule::initNewIntestitial, &VideoAdsExtension::showVideo);
}

// The reward is earned only by a video watched to its end; the extension reports that
// before the video hides, so a hide that comes first means it was not.
void AmbrixUnity3dAdsModule::showRewardVideoAd(AdvertHandler handler) {
    show({{VideoAdsExtension::VIDEO_COMPLETED, true},
          {VideoAdsExtension::VIDEO_SKIPPED, false},
          {VideoAdsExtension::VIDEO_FAILED, false},
          {VideoAdsExtension::VIDEO_WILL_HIDE, false},
          {VideoAdsExtension::VIDEO_CLOSED, false}},
         false, std::move(handler), &AmbrixUnity3dAdsModule::initNewRewardsVideo,
         &VideoAdsExtension::showRewardedVideo);
}

}  // namespace ambrix
