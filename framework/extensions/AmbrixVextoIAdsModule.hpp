#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace ambrix {

class StageAdExtension;

// The stage-advert wrapper: a banner at the top or bottom edge and a full-screen advert on
// the native stage. "iads_begin" and "iads_finished" always alternate, beginning with
// "iads_begin", however the extension's action reports come; each report also sends its
// analytics action. hide() wins over a temporary showing (tmpShow): a banner hidden by
// hide() stays detached until show().
class AmbrixVextoIAdsModule : public platform::EventDispatcher, public platform::Singleton<AmbrixVextoIAdsModule> {
public:
    static constexpr const char* INITIALISED_LINE = "Vexto iAds::Initialised";
    static constexpr const char* BEGIN_LINE = "iAds::Begin";
    static constexpr const char* FINISHED_LINE = "iAds::Finished";

    explicit AmbrixVextoIAdsModule(Token);
    ~AmbrixVextoIAdsModule() override;

    // 0: no banner; 1: the top edge; anything else: the bottom edge.
    void iniBannerAd(std::uint32_t pos);
    bool iniFullScreenAd();
    void hide();
    void show();
    void setTmpShow(bool visible);

private:
    bool bannerAvailable() const;
    void listenOnce();
    void handlerActionBegin();
    void handlerActionFinished();

    std::shared_ptr<StageAdExtension> _extension;
    bool _banner = false;
    bool _bBegin = false;
    bool _bShow = true;
    std::vector<platform::Subscription> _listeners;
};

}  // namespace ambrix
