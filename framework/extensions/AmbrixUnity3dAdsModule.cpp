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

}  // namespace ambrix
