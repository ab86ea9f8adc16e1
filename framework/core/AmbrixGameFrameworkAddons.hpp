#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "framework/core/AsyncLoaders.hpp"
#include "framework/core/FrameDelays.hpp"
#include "framework/core/PrerollView.hpp"
#include "framework/depositary/AddonsDepositary.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/geom/Matrix.hpp"
#include "platform/native/NativeStage.hpp"
#include "platform/pyrel/DisplayObject.hpp"
#include "platform/pyrel/Renderer.hpp"
#include "platform/store/LocalStore.hpp"

namespace ambrix {

class IAmbrixFaceBookInterface;
class AmbrixBillingModule;
class AmbrixInterstitialModule;
class AmbrixUnity3dAdsModule;
class AmbrixMyAdMobModule;
class AmbrixAdMobModule;
class AmbrixIAdsModule;
class AmbrixGameCenterModule;
class AmbrixGoogleGameServiceModule;
class AmbrixGCMModule;
class AmbrixSocialModule;
class AmbrixVibrationModule;
class AmbrixRateBoxModule;
class AmbrixNotificationModule;

using Rectangle = platform::Rect;

// The platform hub: where the system runs, the application descriptor, the hub's own
// key-value store, analytics, frame-counted delays and file loaders, the GPU renderer's
// lifecycle, and one accessor per service module. Before ini() the platform tests, `os`,
// `resolution`, `game_type`, `debug` and the accessors work; the store and the tracker
// exist only after it.
class AmbrixGameFrameworkAddons : public platform::EventDispatcher, public platform::Singleton<AmbrixGameFrameworkAddons> {
public:
    static constexpr const char* ANDROID = "android";
    static constexpr const char* IOS = "ios";
    static constexpr const char* WEB = "web";
    static constexpr const char* GAME_FULL = "game_full";
    static constexpr const char* GAME_LITE = "game_lite";
    static constexpr const char* GAME_KIDS = "game_kids";
    static constexpr const char* SCALE_SHOW_ALL = "all";
    static constexpr const char* SCALE_NO_BORDER = "no_border";
    static constexpr const char* version = "1.0.2";

    explicit AmbrixGameFrameworkAddons(Token);
    ~AmbrixGameFrameworkAddons() override;

    // The start-up road; runs once. `apple_id`, `language` and `ads_pos` are taken and
    // not used.
    void ini(std::shared_ptr<native::NativeStage> stage, const std::string& apple_id, const std::string& do_preroll,
             const std::string& do_preroll_border, std::shared_ptr<const pugi::xml_document> app_xml,
             const std::string& language = "ENG", std::uint32_t ads_pos = 0, bool debug = false,
             const std::string& scale = SCALE_SHOW_ALL);

    // Platform tests.
    bool isNuvo() const;
    bool isBrowser() const;
    bool isIOs(bool hard = true) const;
    bool isAndroid(bool hard = true) const;
    const std::string& os() const { return _stOs; }

    // Properties.
    std::shared_ptr<native::NativeStage> stage() const { return _stgStage; }
    bool debug() const { return _bDebug; }
    void setDebug(bool debug) { _bDebug = debug; }
    const std::string& game_type() const { return _stGameType; }
    void setGameType(const std::string& type) { _stGameType = type; }
    const Rectangle& resolution() const { return _pAssetGameResolution; }
    void setResolution(const Rectangle& resolution) { _pAssetGameResolution = resolution; }
    const std::string& app_name() const { return _stAppName; }
    const std::string& app_version() const { return _stAppVersion; }
    const std::string& apple_id() const { return _stApleId; }
    // Empty when the list has no address in this run.
    const std::string& more_games_url() const { return _stUrl; }
    const std::string& aspectRatio() const { return _aspectRatio; }
    const std::string& scaleMode() const { return _stScale; }
    bool initialized() const { return _initialized; }

    // Operations.
    std::string getAppProperty(const std::string& name) const;
    std::optional<nlohmann::json> getLocalStore(const std::string& key) const;
    // The value when it is of `kind`; missing otherwise, so the caller's default applies.
    std::optional<nlohmann::json> getLocalStore(const std::string& key, platform::LocalStore::Kind kind) const;
    void setLocalStore(const std::string& key, nlohmann::json value);
    void trackEvent(const std::string& action);
    void getUrl(const std::string& url);
    std::string getTimeFormatMinures(double seconds, int detailLevel = 2) const;
    static std::uint32_t brightenColor(std::uint32_t rgb, double percent);
    void traceMemory() const;

    // Frame-counted delays: GPU-stage frames, and native-stage frames.
    void delay(FrameDelays::Function function, std::uint32_t frames = 1);
    void delayNative(FrameDelays::Function function, std::uint32_t frames = 1);

    // The hub's own asset store (the symbols built into the application); made by ini().
    std::shared_ptr<AddonsDepositary> depositary() const { return _depositary; }

    // Loaders.
    AsyncLoaders& loaders() { return _loaders; }
    void asyncLoadBytes(const std::string& path, AsyncLoaders::BytesCallback complete);
    void asyncLoadImage(const std::string& path, AsyncLoaders::ImageCallback complete,
                        std::shared_ptr<AsyncLoaders::PreparedImage> prepared = nullptr);
    void asyncLoadAtf(const std::string& path, AsyncLoaders::BytesCallback complete);
    void asynLoadXML(const std::string& path, AsyncLoaders::XmlCallback complete);

    // The GPU renderer, handed over by the core right after ini().
    pyrel::Renderer* pyrel() const { return _pyrel.get(); }
    void setPyrel(std::unique_ptr<pyrel::Renderer> renderer);

    // Viewport and visible band. The viewport maps the design resolution onto the
    // screen (app runtime: the full screen, in the application's orientation; browser:
    // the native stage), by the scale mode: "all" fits it whole, "no_border" covers the
    // screen. The band is the design-space area the screen actually shows.
    void updateViewPort();
    Rectangle transformViewPort(double w, double h) const;
    Rectangle viewPortFillScreen() const;
    Rectangle viewPortStage() const;
    bool portrait() const { return !landscape(); }
    bool landscape() const { return _aspectRatio == "landscape"; }
    double top() const;
    double bottom() const;
    double left() const;
    double right() const;

    // The asset resolution: 0.5 for the half set (small viewports, slow devices, an
    // interrupted first load on Android, or `low`), else 1; and a path with each "@"
    // replaced by that set's folder.
    double getScale(bool low = false) const;
    std::string getPathByScale(const std::string& path, bool low = false) const;

    // Takes the preroll picture and its loading bar off the native stage (the borders stay).
    void clearPreroll();

    // The modules' dictionary's language.
    std::string language() const;
    void setLanguage(const std::string& code);

    // The application's lifecycle notices (app runtime only): the handlers subscribed
    // by ini(), then, once a GPU context exists, the renderer's own.
    void handleSuspend();
    void handleDeactivate();
    void handleActivate();

    // Service-module accessors; each creates its module on first use.
    IAmbrixFaceBookInterface& facebook();
    AmbrixBillingModule& billing();
    AmbrixInterstitialModule& interstitial();
    AmbrixUnity3dAdsModule& unity3dads();
    AmbrixMyAdMobModule& myadmob();
    AmbrixAdMobModule& admob();
    AmbrixIAdsModule& iadsvexto();
    AmbrixGameCenterModule& gamecenter();
    AmbrixGoogleGameServiceModule& google_game_service();
    AmbrixGCMModule& gcm();
    AmbrixSocialModule& social();
    AmbrixVibrationModule& vibration();
    AmbrixRateBoxModule& ratebox();
    AmbrixNotificationModule& notifications();

    void update();
    void natificate();

private:
    void handleContextCreated();
    void handleContextFailed();
    void handleRendererActivate();
    void handleRendererDeactivate();
    void handleStageResize();
    void countReadinessStep();
    static double frameRateForLog();
    // The renderer's viewport, or nothing before there is a renderer with one.
    std::optional<Rectangle> currentViewPort() const;
    void logBanner() const;

    std::shared_ptr<native::NativeStage> _stgStage;
    bool _bDebug = false;
    std::shared_ptr<const pugi::xml_document> _xmlApp;
    std::string _stAppName;
    std::string _stAppVersion;
    std::string _aspectRatio;
    std::string _stApleId;
    std::unique_ptr<platform::LocalStore> _so;
    std::string _stGameType = GAME_FULL;
    std::string _stOs;
    Rectangle _pAssetGameResolution{0, 0, 1024, 768};
    std::string _stScale;
    std::string _stUrl;
    std::string _doPreroll;
    std::string _doPrerollBorder;
    bool _initialized = false;

    std::shared_ptr<AddonsDepositary> _depositary;
    std::unique_ptr<pyrel::Renderer> _pyrel;
    std::vector<platform::Subscription> _rendererSubscriptions;
    bool _lifecycleSubscribed = false;
    bool _rendererLifecycleSubscribed = false;
    bool _inBackground = false;
    std::vector<platform::Subscription> _lifecycleSubscriptions;
    std::uint32_t _nBorder = 0;
    std::unique_ptr<PrerollView> _preroll;

    // Hidden object of the GPU display list whose frame events count the GPU delays.
    std::shared_ptr<pyrel::DisplayObject> _spDelay;
    FrameDelays _gpuDelays;
    FrameDelays _nativeDelays;
    platform::Subscription _gpuDelayTick;
    platform::Subscription _nativeDelayTick;
    AsyncLoaders _loaders;
};

}  // namespace ambrix
