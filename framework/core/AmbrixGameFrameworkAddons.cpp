/*
 * Runs the platform hub from construction to readiness and through the renderer's later life. The
 * constructor names the system and hooks two frame counters; ini() then reads the descriptor,
 * opens the store, starts the preroll and the first modules, and setPyrel() asks for a GPU context
 * whose creation event starts drawing. Preroll callbacks and context creations feed one shared
 * counter, which announces READY when it reaches three. Activation, background and resize notices
 * meet in the renderer's start and stop and in updateViewPort(), with _inBackground deciding
 * whether a new context may draw. Call ini() before setPyrel(), because the viewport depends on
 * the orientation and scale mode that ini() stores.
 */
#include "framework/core/AmbrixGameFrameworkAddons.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

#include "framework/core/AddonsSettings.hpp"
#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/extensions/AmbrixDevicesModule.hpp"
#include "framework/extensions/AmbrixGameCenterModule.hpp"
#include "framework/extensions/AmbrixGoogleGameServiceModule.hpp"
#include "framework/extensions/AmbrixInterstitialModule.hpp"
#include "framework/extensions/AmbrixMoreGamesModule.hpp"
#include "framework/extensions/AmbrixSocialModule.hpp"
#include "framework/extensions/ServiceAddresses.hpp"
#include "framework/core/AmbrixGameFrameworkAddonsLocalisation.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "framework/extensions/AmbrixRateBoxModule.hpp"
#include "framework/core/LogText.hpp"
#include "framework/core/ViewPortFit.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/core/Text.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/native/LifecycleNotices.hpp"

namespace ambrix {

namespace {

using platform::lowerCase;
using platform::upperCase;

// Text without a space comes back whole, since find() then gives npos and substr() takes
// everything: "AND 32,0" gives "AND", and "AND" also gives "AND".
std::string firstWord(const std::string& text) { return text.substr(0, text.find(' ')); }

const platform::Identity& identity() { return platform::Runtime::instance().identity(); }

AmbrixTraceModule& trace() { return AmbrixTraceModule::instance(); }

// The descriptor's child element in the descriptor's own namespace: the root's namespace
// prefix, when it has one, is the prefix of its children too.
pugi::xml_node descriptorChild(const pugi::xml_node& parent, const std::string& name) {
    // pugixml treats a prefixed name as plain text, so the prefix has to be rebuilt by hand: under
    // a root "app:application", "id" is looked up as "app:id"; under "application" it stays "id".
    // A null parent or a missing child gives a null node, whose text reads as empty, so calls can
    // be nested without checks.
    std::string root = parent.name();
    auto colon = root.find(':');
    std::string prefix = colon == std::string::npos ? "" : root.substr(0, colon + 1);
    return parent.child((prefix + name).c_str());
}

}  // namespace

// Needs the runtime and its native stage to exist already, as it reads the identity and listens to
// the stage. The loaders get a function rather than a value, so the platform test is made when
// they ask for it.
AmbrixGameFrameworkAddons::AmbrixGameFrameworkAddons(Token)
    : _loaders([this] { return isNuvo(); }) {
    logBanner();
    std::string versionText = lowerCase(identity().versionText);
    // A substring test on the lowered version text, with Android tried first. It is looser than
    // isAndroid() and isIOs(), which compare the whole first word, so `os` and those tests need
    // not agree on unusual text.
    if (versionText.find("and") != std::string::npos) {
        _stOs = ANDROID;
    } else if (versionText.find("ios") != std::string::npos) {
        _stOs = IOS;
    } else {
        // Whatever names neither phone system lands here, a desktop run included, so `os` being
        // "web" does not mean that isBrowser() is true.
        _stOs = WEB;
    }
    // The object is created without a parent and its listener is attached at once; it is
    // handleContextCreated() that puts it on the GPU stage. GPU delays booked before that stay
    // pending until its frames begin.
    _spDelay = std::make_shared<pyrel::DisplayObject>();
    _gpuDelayTick = _spDelay->addEventListener(pyrel::DisplayObject::ENTER_FRAME,
                                               [this](const platform::Event&) { _gpuDelays.advanceFrame(); });
    // Native frames count from the start, also before the GPU context exists and while
    // the renderer is stopped.
    _nativeDelayTick = platform::Runtime::instance().nativeStage().addEventListener(
        native::NativeDisplayObject::ENTER_FRAME, [this](const platform::Event&) { _nativeDelays.advanceFrame(); });
}

AmbrixGameFrameworkAddons::~AmbrixGameFrameworkAddons() = default;

// Called first in the constructor, when _stOs and the delay objects are not set up yet, so it may
// use only the runtime's identity and the tests built on it.
void AmbrixGameFrameworkAddons::logBanner() const {
    const std::string& player = identity().playerType;
    trace().log(AmbrixTraceModule::SYSTEM, "-------------AmbrixGameFrameworkAddon v" + std::string(version),
                " Pyrel:" + pyrel::Renderer::version());
    trace().log(AmbrixTraceModule::SYSTEM, "isNuvo", isNuvo());
    trace().log(AmbrixTraceModule::SYSTEM, "isPlenkPlayer", player == "StandAlone");
    trace().log(AmbrixTraceModule::SYSTEM, "isBrowser", isBrowser());
    trace().log(AmbrixTraceModule::SYSTEM, "isOther", player == "External");
    trace().log(AmbrixTraceModule::SYSTEM, "isIOs", isIOs());
    trace().log(AmbrixTraceModule::SYSTEM, "isAndroid", isAndroid());
    trace().log(AmbrixTraceModule::SYSTEM, "PlenkPlayer version", identity().versionText);
    trace().log(AmbrixTraceModule::SYSTEM, "-------------");
    if (!identity().runtimeVersion.empty()) trace().log(AmbrixTraceModule::SYSTEM, identity().runtimeVersion);
    trace().log(AmbrixTraceModule::SYSTEM, "-------------");
}

// Tells the kind of player and nothing about the device: a run can pass this test and isIOs() or
// isAndroid() too, as those look at the version text and the system name.
bool AmbrixGameFrameworkAddons::isNuvo() const { return identity().playerType == "Desktop"; }

bool AmbrixGameFrameworkAddons::isBrowser() const {
    return identity().playerType == "ActiveX" || identity().playerType == "PlugIn";
}

// The hard test also wants the system name to begin with the word "iPhone", in either case; the
// soft one trusts the version text alone. With version "IOS 9,0" on a system named "Windows 7",
// isIOs(false) is true and isIOs(true) is false.
bool AmbrixGameFrameworkAddons::isIOs(bool hard) const {
    return upperCase(firstWord(identity().versionText)) == "IOS" && (!hard || upperCase(firstWord(identity().osName)) == "IPHONE");
}

bool AmbrixGameFrameworkAddons::isAndroid(bool hard) const {
    return upperCase(firstWord(identity().versionText)) == "AND" && (!hard || upperCase(firstWord(identity().osName)) == "LINUX");
}

void AmbrixGameFrameworkAddons::ini(std::shared_ptr<native::NativeStage> stage, const std::string& /*apple_id*/,
                                    const std::string& do_preroll, const std::string& do_preroll_border,
                                    std::shared_ptr<const pugi::xml_document> app_xml, const std::string& /*language*/,
                                    std::uint32_t /*ads_pos*/, bool debug, const std::string& scale) {
    // A repeated call changes nothing, not even the debug flag or the scale mode; its arguments
    // are dropped after the log line.
    if (_initialized) {
        trace().log(AmbrixTraceModule::SYSTEM, "AmbrixGameFrameworkAddons: ini runs once; ignored");
        return;
    }
    // Set before the rest of the work, so a call to ini() from one of the modules started below is
    // turned away, and trackEvent() already sends for them.
    _initialized = true;
    _stgStage = std::move(stage);
    _bDebug = debug;
    // The descriptor must be stored before the getAppProperty() calls below, which read it from
    // this field.
    _xmlApp = std::move(app_xml);
    _doPreroll = do_preroll;
    _doPrerollBorder = do_preroll_border;
    _stScale = scale;

    _stAppName = lowerCase(getAppProperty("id"));
    _stAppVersion = getAppProperty("versionNumber");
    if (_xmlApp) {
        pugi::xml_node root = _xmlApp->document_element();
        // This value sits one level down, inside initialWindow, where getAppProperty() does not
        // reach. It stays empty without a descriptor, and landscape() then reports false, so the
        // application counts as portrait.
        _aspectRatio = descriptorChild(descriptorChild(root, "initialWindow"), "aspectRatio").text().get();
    }

    // The store is named after the lowered application id, so _stAppName has to be filled first. A
    // change to the id or to the suffix opens a store under another name, and values saved under
    // the old one are no longer found.
    _so = std::make_unique<platform::LocalStore>(_stAppName + "_extensions_v0.4");

    // A browser shows no preroll: both of its readiness steps count at once.
    if (isBrowser()) {
        countReadinessStep();
        countReadinessStep();
    } else if (_stgStage) {
        // viewPortFillScreen() uses the orientation and the scale mode, so both are set above this
        // point. The view calls back into countReadinessStep() as its parts finish.
        _preroll = std::make_unique<PrerollView>(_stgStage, viewPortFillScreen(), _pAssetGameResolution,
                                                 _stScale == SCALE_NO_BORDER, [this] { countReadinessStep(); });
        _preroll->start(_doPreroll, _doPrerollBorder);
    }

    // A fresh copy of the more-games list on every start.
    _stUrl = ServiceAddresses::instance().address(ServiceAddresses::Service::MoreGames).value_or("");
    auto marker = _stUrl.find("{time}");
    // The 6 is the length of "{time}" and must change with the marker. Only its first occurrence
    // is replaced, and an address without the marker is left as it is.
    if (marker != std::string::npos) _stUrl.replace(marker, 6, logText(platform::Runtime::instance().random().next()));

    _depositary = std::make_shared<AddonsDepositary>();

    // The modules start after the store, the list address and the depositary are in place, so a
    // module that calls back into the hub from its own start finds them. Moving these lines up
    // would hand it a null depositary or a closed store.
    AmbrixMoreGamesModule::instance().ini();
    AmbrixInterstitialModule::instance().init();
    AmbrixDevicesModule::instance().ini();
    AmbrixGameFrameworkAddonsLocalisation::instance().ini();

    // These handlers work without a renderer, which usually arrives after ini(). They keep
    // _inBackground right from the start, so a context created later knows whether it may draw.
    if (isNuvo() && _stgStage && !_lifecycleSubscribed) {
        _lifecycleSubscribed = true;
        _lifecycleSubscriptions.push_back(
            _stgStage->addEventListener(native::LifecycleNotices::SUSPEND, [this](const platform::Event&) { handleSuspend(); }));
        _lifecycleSubscriptions.push_back(_stgStage->addEventListener(
            native::LifecycleNotices::ACTIVATE, [this](const platform::Event&) { handleActivate(); }));
        _lifecycleSubscriptions.push_back(_stgStage->addEventListener(
            native::LifecycleNotices::DEACTIVATE, [this](const platform::Event&) { handleDeactivate(); }));
    }
}

// The hub keeps no copy of the language: reading and setting both go to the modules' dictionary,
// so the two cannot drift apart.
std::string AmbrixGameFrameworkAddons::language() const {
    return AmbrixGameFrameworkAddonsLocalisation::instance().language();
}

void AmbrixGameFrameworkAddons::setLanguage(const std::string& code) {
    AmbrixGameFrameworkAddonsLocalisation::instance().setLanguage(code);
}

// Looks only at direct children of the descriptor's root. No descriptor, no such element and an
// empty element all give "", so a caller cannot tell them apart.
std::string AmbrixGameFrameworkAddons::getAppProperty(const std::string& name) const {
    if (!_xmlApp) return "";
    return descriptorChild(_xmlApp->document_element(), name).text().get();
}

// Before ini() opens the store the answer is "missing", so early callers get their defaults, not
// an error.
std::optional<nlohmann::json> AmbrixGameFrameworkAddons::getLocalStore(const std::string& key) const {
    if (!_so) return std::nullopt;
    return _so->get(key);
}

std::optional<nlohmann::json> AmbrixGameFrameworkAddons::getLocalStore(const std::string& key,
                                                                       platform::LocalStore::Kind kind) const {
    if (!_so) return std::nullopt;
    return _so->get(key, kind);
}

// A value set before ini() is logged by key and dropped; it is not kept for writing once the store
// opens.
void AmbrixGameFrameworkAddons::setLocalStore(const std::string& key, nlohmann::json value) {
    if (!_so) {
        trace().log(AmbrixTraceModule::SYSTEM, "AmbrixGameFrameworkAddons: store is not open, key", key);
        return;
    }
    _so->set(key, std::move(value));
}

// Silent before ini(), when there is no descriptor to build the category from. The id keeps the
// descriptor's letter case here, unlike app_name(): id "MyGame", os "android" and version "1.2"
// give "MyGame_android_1.2".
void AmbrixGameFrameworkAddons::trackEvent(const std::string& action) {
    if (!_initialized) return;
    std::string category = getAppProperty("id") + "_" + _stOs + "_" + getAppProperty("versionNumber");
    platform::Runtime::instance().analytics().send(settings::ANALYTICS_TRACKING_ID, category, action);
}

// A failed opening shows up only in the log; the caller gets no result to act on.
void AmbrixGameFrameworkAddons::getUrl(const std::string& url) {
    if (!platform::Runtime::instance().urlOpener().open(url)) {
        trace().log(AmbrixTraceModule::SYSTEM, "Error getUrl!", url);
    }
}

// The detail level sets the shape: 125 seconds give "02:05" at level 2, "2:05" at level 1 and just
// "5" at level 0, where the minutes are left out. Fractions are cut off, so 5.9 counts as 5.
std::string AmbrixGameFrameworkAddons::getTimeFormatMinures(double seconds, int detailLevel) const {
    std::uint32_t t = platform::toUnsignedCount(std::floor(seconds));
    std::uint32_t h = t / 3600;
    std::uint32_t m = (t - h * 3600) / 60;
    std::uint32_t s = t - h * 3600 - m * 60;
    std::string minutes;
    if (detailLevel >= 1) minutes = (detailLevel == 2 && m < 10 ? "0" : "") + std::to_string(m) + ":";
    std::string secondsText = (s < 10 && detailLevel >= 1 ? "0" : "") + std::to_string(s);
    return minutes + secondsText;
}

std::uint32_t AmbrixGameFrameworkAddons::brightenColor(std::uint32_t rgb, double percent) {
    // std::clamp passes a NaN straight through, and turning that into an integer below would be
    // undefined, so it is made 0 first, which leaves the colour unchanged.
    if (std::isnan(percent)) percent = 0;
    double f = std::clamp(percent, 0.0, 100.0) / 100.0;
    auto channel = [f](std::uint32_t c) {
        // Moves the channel towards 255 by the given share of the remaining distance. At 50
        // percent 0x804000 becomes 0xC0A080: 128 goes to 191.5 and rounds to 192, 64 to 159.5 and
        // 160, 0 to 127.5 and 128.
        return static_cast<std::uint32_t>(platform::roundHalfUp(c + (255.0 - c) * f));
    };
    std::uint32_t red = channel((rgb >> 16) & 0xFF);
    std::uint32_t green = channel((rgb >> 8) & 0xFF);
    std::uint32_t blue = channel(rgb & 0xFF);
    return red * 65536 + green * 256 + blue;
}

void AmbrixGameFrameworkAddons::traceMemory() const {
    double totalKb = 0;
    double freeKb = 0;
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    double value = 0;
    std::string unit;
    // Reads name, number and unit in threes and stops at the first entry that breaks the pattern;
    // the two wanted entries stand near the top of the file. If the file cannot be opened, both
    // figures stay 0.
    while (meminfo >> key >> value >> unit) {
        if (key == "MemTotal:") totalKb = value;
        if (key == "MemAvailable:") freeKb = value;
    }
    trace().log(AmbrixTraceModule::SYSTEM, "------------");
    trace().log(AmbrixTraceModule::SYSTEM, "freeMemory", freeKb);
    trace().log(AmbrixTraceModule::SYSTEM, "totalMemory", totalKb);
    // The share of memory still available, so 2000000 of 8000000 logs 25. The test avoids a
    // division by zero when nothing was read.
    trace().log(AmbrixTraceModule::SYSTEM, "%", totalKb > 0 ? platform::roundHalfUp(100 * freeKb / totalKb) : 0.0);
    trace().log(AmbrixTraceModule::SYSTEM, "------------");
}

// Counts frames of the GPU stage, so work that must go on while the renderer is stopped belongs in
// delayNative().
void AmbrixGameFrameworkAddons::delay(FrameDelays::Function function, std::uint32_t frames) {
    _gpuDelays.book(std::move(function), frames);
}

void AmbrixGameFrameworkAddons::delayNative(FrameDelays::Function function, std::uint32_t frames) {
    _nativeDelays.book(std::move(function), frames);
}

void AmbrixGameFrameworkAddons::asyncLoadBytes(const std::string& path, AsyncLoaders::BytesCallback complete) {
    _loaders.asyncLoadBytes(path, std::move(complete));
}

void AmbrixGameFrameworkAddons::asyncLoadImage(const std::string& path, AsyncLoaders::ImageCallback complete,
                                               std::shared_ptr<AsyncLoaders::PreparedImage> prepared) {
    _loaders.asyncLoadImage(path, std::move(complete), std::move(prepared));
}

void AmbrixGameFrameworkAddons::asyncLoadAtf(const std::string& path, AsyncLoaders::BytesCallback complete) {
    _loaders.asyncLoadAtf(path, std::move(complete));
}

void AmbrixGameFrameworkAddons::asynLoadXML(const std::string& path, AsyncLoaders::XmlCallback complete) {
    _loaders.asynLoadXML(path, std::move(complete));
}

// Takes ownership; the previous renderer is destroyed by the assignment, after its subscriptions
// are dropped. Passing null just removes the renderer, which the methods using _pyrel from outside
// its own events allow for.
void AmbrixGameFrameworkAddons::setPyrel(std::unique_ptr<pyrel::Renderer> renderer) {
    _rendererSubscriptions.clear();
    _pyrel = std::move(renderer);
    if (!_pyrel) return;
    platform::Runtime::instance().setMultitouch(true);
    _pyrel->enableErrorChecking = false;
    _pyrel->antiAliasing = 8;
    _rendererSubscriptions.push_back(_pyrel->addEventListener(
        pyrel::Renderer::CONTEXT3D_ERROR, [this](const platform::Event&) { handleContextFailed(); }));
    _rendererSubscriptions.push_back(_pyrel->addEventListener(
        pyrel::Renderer::CONTEXT3D_CREATE, [this](const platform::Event&) { handleContextCreated(); }));
    // Comes last, so both listeners are in place before a context or an error can be reported.
    _pyrel->requestContext();
}

// Runs at every context creation, also after a loss. The lifecycle and resize handlers
// are subscribed only the first time, so a notice is never handled twice.
void AmbrixGameFrameworkAddons::handleContextCreated() {
    // The delay counter joins the GPU stage once, after the root container, so delayed
    // calls run after the screens' own frame handlers.
    if (_spDelay->parent() == nullptr) _pyrel->stage().addChild(_spDelay);
    trackEvent("initialized");
    updateViewPort();
    // Without a stage the flag stays false, so the next context creation tries again.
    if (!_rendererLifecycleSubscribed && _stgStage) {
        _rendererLifecycleSubscribed = true;
        if (isNuvo()) {
            _lifecycleSubscriptions.push_back(_stgStage->addEventListener(
                native::LifecycleNotices::ACTIVATE, [this](const platform::Event&) { handleRendererActivate(); }));
            _lifecycleSubscriptions.push_back(_stgStage->addEventListener(
                native::LifecycleNotices::DEACTIVATE, [this](const platform::Event&) { handleRendererDeactivate(); }));
        }
        // In a browser the page resizes the stage; on the desktop the window does.
        _lifecycleSubscriptions.push_back(_stgStage->addEventListener(
            native::NativeStage::RESIZE, [this](const platform::Event&) { handleStageResize(); }));
    }
    // A context that arrives while the application is in the background waits for the
    // activation to start drawing.
    if (!_inBackground) _pyrel->start();
    // Listeners hear of the context before its readiness step is counted, with the viewport
    // already updated.
    dispatchEventWith(AmbrixGameFrameworkAddonsEvents::PYREL_CONTEXT3D_CREATE);
    countReadinessStep();
}

// Adds no readiness step, so a failed request does not bring the hub closer to READY; whoever
// waits for it has to listen for this event as well.
void AmbrixGameFrameworkAddons::handleContextFailed() {
    dispatchEventWith(AmbrixGameFrameworkAddonsEvents::PYREL_CONTEXT3D_ERROR);
}

double AmbrixGameFrameworkAddons::frameRateForLog() { return platform::Runtime::instance().nativeStage().frameRate(); }

void AmbrixGameFrameworkAddons::handleSuspend() { trace().log(AmbrixTraceModule::SYSTEM, "SUSPEND"); }

// The flag is cleared even when there is no renderer yet, which lets a context that arrives later
// start drawing by itself.
void AmbrixGameFrameworkAddons::handleActivate() {
    _inBackground = false;
    if (_pyrel) _pyrel->start();
    update();
    trace().log(AmbrixTraceModule::CONSOLE, "ACTIVATE", frameRateForLog());
}

// Setting the flag is what keeps handleContextCreated() from starting the renderer if a context is
// created while the application is away.
void AmbrixGameFrameworkAddons::handleDeactivate() {
    _inBackground = true;
    if (_pyrel) _pyrel->stop(true);
    natificate();
    trace().log(AmbrixTraceModule::CONSOLE, "DEACTIVATE", frameRateForLog());
}

// The order matters: the viewport is fitted first, then drawing restarts and one frame is drawn at
// once, so listeners of the event find the screen already refreshed at its current size.
void AmbrixGameFrameworkAddons::handleRendererActivate() {
    if (!_pyrel) return;
    updateViewPort();
    _pyrel->start();
    platform::Runtime::instance().drawFrame();
    dispatchEventWith(AmbrixGameFrameworkAddonsEvents::PYREL_ACTIVE);
}

// The renderer is already stopped when listeners get the event, so they should not count on
// another GPU frame.
void AmbrixGameFrameworkAddons::handleRendererDeactivate() {
    if (!_pyrel) return;
    _pyrel->stop();
    dispatchEventWith(AmbrixGameFrameworkAddonsEvents::PYREL_DIACTIVATE);
}

void AmbrixGameFrameworkAddons::handleStageResize() {
    if (!_pyrel) return;
    if (!isBrowser()) {
        updateViewPort();
        return;
    }
    // Has to be read before stop(), which would make it false. The renderer restarts if it was
    // drawing, or if the application is in the foreground.
    bool wasRunning = _pyrel->running();
    _pyrel->stop();
    updateViewPort();
    if (wasRunning || !_inBackground) _pyrel->start();
}

void AmbrixGameFrameworkAddons::updateViewPort() {
    if (!_pyrel) return;
    // Keeps display coordinates in design units whatever the screen size. A new value from
    // setResolution() reaches the stage only here, so it shows at the next viewport update.
    _pyrel->stage().setStageSize(_pAssetGameResolution.width, _pAssetGameResolution.height);
    if (_stgStage) {
        // The viewport does the fitting, so the native stage must not scale or centre its content
        // on top of that.
        _stgStage->setScaleMode(native::StageLayout::NO_SCALE);
        _stgStage->setAlign(native::StageLayout::TOP_LEFT);
    }
    Rectangle viewPort = isBrowser() ? viewPortStage() : viewPortFillScreen();
    // A minimised window or an empty stage has no size to fit: keep what is shown.
    if (viewPort.width <= 0 || viewPort.height <= 0) return;
    _pyrel->setViewPort(viewPort);
}

// For a 1024x768 design on 1920x1080, "all" uses the smaller ratio, 1.40625, and fills 1440x1080;
// "no_border" uses the larger, 1.875, and spans 1920x1440, past the screen's edges. When no fit is
// possible the present viewport is kept, or an empty one is returned if there is none.
Rectangle AmbrixGameFrameworkAddons::transformViewPort(double w, double h) const {
    auto fitted = ViewPortFit::fit(_pAssetGameResolution, w, h, _stScale == SCALE_NO_BORDER);
    return fitted ? *fitted : currentViewPort().value_or(Rectangle{});
}

// Phones report their screen in either orientation, so it is turned into the
// application's; a desktop window is taken as the user has shaped it.
Rectangle AmbrixGameFrameworkAddons::viewPortFillScreen() const {
    auto& runtime = platform::Runtime::instance();
    double w = runtime.screenWidth();
    double h = runtime.screenHeight();
    if (isIOs() || isAndroid()) {
        // First brought to portrait, then turned if needed: a reported 1920x1080 becomes
        // 1080x1920, and a landscape application swaps it back to 1920x1080.
        if (w > h) std::swap(w, h);
        if (landscape()) std::swap(w, h);
    }
    return transformViewPort(w, h);
}

Rectangle AmbrixGameFrameworkAddons::viewPortStage() const {
    auto& stage = platform::Runtime::instance().nativeStage();
    // The shorter side is taken as the width, then swapped for a landscape application, so only
    // the stage's two lengths matter and not which way it is turned: 800x1200 is fitted as
    // 1200x800 in landscape.
    double w = std::min(stage.width(), stage.height());
    double h = std::max(stage.width(), stage.height());
    if (!portrait()) std::swap(w, h);
    return transformViewPort(w, h);
}

// A viewport without area counts as none, so callers have a single case to handle instead of
// dividing by a zero size.
std::optional<Rectangle> AmbrixGameFrameworkAddons::currentViewPort() const {
    if (!_pyrel || _pyrel->viewPort().width <= 0 || _pyrel->viewPort().height <= 0) return std::nullopt;
    return _pyrel->viewPort();
}

// This and the other three edges are worked out from the viewport at each call, so layouts should
// read them again after a resize and not keep old values.
double AmbrixGameFrameworkAddons::top() const {
    return ViewPortFit::visibleBand(currentViewPort(), _pAssetGameResolution).top;
}

double AmbrixGameFrameworkAddons::bottom() const {
    return ViewPortFit::visibleBand(currentViewPort(), _pAssetGameResolution).bottom;
}

double AmbrixGameFrameworkAddons::left() const {
    return ViewPortFit::visibleBand(currentViewPort(), _pAssetGameResolution).left;
}

double AmbrixGameFrameworkAddons::right() const {
    return ViewPortFit::visibleBand(currentViewPort(), _pAssetGameResolution).right;
}

double AmbrixGameFrameworkAddons::getScale(bool low) const {
    double contentScale = _pyrel ? _pyrel->contentScaleFactor() : 1;
    trace().log(AmbrixTraceModule::SYSTEM, contentScale);
    // Performance is asked about only on phones, and the interrupted load only on Android;
    // elsewhere these defaults stand and just the device scale and `low` can choose the half set.
    bool high = true;
    bool crashed = false;
    if (isAndroid()) {
        high = AmbrixDevicesModule::instance().isHighDevicePerfomance();
        crashed = AmbrixGameFrameworkDepositaryManager::instance().isCrashed();
    } else if (isIOs()) {
        high = AmbrixDevicesModule::instance().isHighDevicePerfomance();
    }
    // The conditions group before the ?:, so one of them is enough for 0.5. The logged figure
    // leaves out `low`, which is applied in the return below.
    double base = AmbrixDevicesModule::instance().scale() == 0.5 || !high || crashed ? 0.5 : 1;
    trace().log(AmbrixTraceModule::SYSTEM, "scale\t" + logText(base));
    return base <= 0.5 || low ? 0.5 : 1;
}

std::string AmbrixGameFrameworkAddons::getPathByScale(const std::string& path, bool low) const {
    // Asked once per path, so every "@" in it gets the same folder: "art/@/menu.png" becomes
    // "art/x1/menu.png" at 0.5 and "art/x2/menu.png" at 1.
    const std::string folder = getScale(low) == 0.5 ? "x1" : "x2";
    std::string result;
    // Each "@" adds one character, so this leaves room for four; a path with more still works, as
    // the string grows.
    result.reserve(path.size() + 4);
    for (char c : path) {
        if (c == '@') {
            result += folder;
        } else {
            result += c;
        }
    }
    return result;
}

void AmbrixGameFrameworkAddons::clearPreroll() {
    // There is no preroll view in a browser, or when ini() was given no stage, and the call then
    // does nothing.
    if (_preroll) _preroll->clear();
}

// Three steps make the hub ready: the preroll picture, its border and the GPU context.
// The count goes on rising at later context creations, so readiness comes once.
void AmbrixGameFrameworkAddons::countReadinessStep() {
    ++_nBorder;
    platform::Runtime::instance().trace().write("checkReady " + std::to_string(_nBorder));
    // In a browser, ini() has already counted two, so the first context makes three.
    if (_nBorder != 3) return;
    // The event is booked for a GPU frame, not sent here, so the four modules below are started
    // before listeners hear READY.
    delay([this] { dispatchEventWith(AmbrixGameFrameworkAddonsEvents::READY); });
    AmbrixGameCenterModule::instance().ini();
    AmbrixGoogleGameServiceModule::instance().init();
    AmbrixRateBoxModule::instance().ini();
    AmbrixSocialModule::instance().ini();
}

}  // namespace ambrix
