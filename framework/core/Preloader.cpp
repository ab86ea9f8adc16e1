/*
 * Chooses how the game gets started once this node is on the stage, then waits for that road's
 * signal and creates the main class. The app edition goes straight to the default road, which
 * waits for the load to complete; a web address tries either the partner or the portal road and
 * drops to the default one if setup fails. Whatever the road, control ends in start(), which lets
 * one request through. What the roads find is kept in a shared singleton that the static accessors
 * read.
 */
#include "framework/core/Preloader.hpp"

#include <utility>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/core/WebSettings.hpp"
#include "platform/classes/Classes.hpp"
#include "platform/loop/Runtime.hpp"

namespace ambrix {

using platform::PortalApi;
using platform::PortalApiClass;

// What the static accessors hold; a registered singleton, so each test starts empty.
struct Preloader::Statics : platform::Singleton<Preloader::Statics> {
    explicit Statics(Token) {}

    std::string parthner;
    std::shared_ptr<PortalApi> orvenzaApi;
    std::shared_ptr<const PortalApiClass> orvenzaApiEvent;
    std::shared_ptr<const PortalApiClass> orvenzaApiPortals;
    std::shared_ptr<const PortalApiClass> numberCrypto;
    std::shared_ptr<const PortalApiClass> orvenzaApiLinks;
};

std::string Preloader::parthner() { return Statics::instance().parthner; }
std::shared_ptr<PortalApi> Preloader::_OrvenzaApi() { return Statics::instance().orvenzaApi; }
std::shared_ptr<const PortalApiClass> Preloader::_OrvenzaApiEvent() { return Statics::instance().orvenzaApiEvent; }
std::shared_ptr<const PortalApiClass> Preloader::_OrvenzaApiPortals() { return Statics::instance().orvenzaApiPortals; }
std::shared_ptr<const PortalApiClass> Preloader::_NumberCrypto() { return Statics::instance().numberCrypto; }
std::shared_ptr<const PortalApiClass> Preloader::_OrvenzaApiLinks() { return Statics::instance().orvenzaApiLinks; }

Preloader::Preloader() {
    _addedToStage = addEventListener(ADDED_TO_STAGE, [this](const platform::Event&) { handleAddedToStage(); });
}

void Preloader::handleAddedToStage() {
    AmbrixTraceModule::instance().enableCategory(AmbrixTraceModule::SYSTEM);
    // Dropped at once, so being added to the stage again cannot choose a second road.
    _addedToStage.remove();
    // Heard on every road: a web road that falls back later must know whether the notice
    // has already passed.
    _fileLoaded = platform::Runtime::instance().nativeStage().addEventListener(
        native::NativeStage::LOADER_COMPLETE, [this](const platform::Event&) { handleFileLoaded(); });

    if (AmbrixGameFrameworkAddons::instance().isNuvo()) {
        takeDefaultRoad();
        return;
    }
    const bool partner = platform::Runtime::instance().identity().buildUrl.find(WebSettings::PARTNER_DOMAIN) != std::string::npos;
    // One web road is tried, never both: a failed partner setup goes to the default road without
    // asking for the portal API.
    if (!(partner ? takePartnerRoad() : takePortalRoad())) takeDefaultRoad();
}

bool Preloader::takePartnerRoad() {
    Statics::instance().parthner = PARTNER;
    _progress = addEventListener(ENTER_FRAME, [this](const platform::Event&) { progressStep(); });
    _bridge = platform::Extensions::instance().find<platform::PageBridge>(platform::PageBridge::NAME);
    if (_bridge) _bridge->allowDomain(WebSettings::PARTNER_DOMAIN);
    // Having no bridge still counts as success, since progressStep() then starts the game by timer
    // once loading reaches 100.
    if (!bridgeAvailable()) return true;

    // The page may call in at any time, also after this object is gone.
    std::weak_ptr<native::NativeDisplayObject> self = weak_from_this();
    const bool offered = _bridge->addCallback(START_GAME, [self] {
        if (auto alive = self.lock()) std::static_pointer_cast<Preloader>(alive)->start();
    });
    // The default road is about to take over, so the progress listener must not stay behind and
    // start the game by its own timer.
    if (!offered) _progress.remove();
    return offered;
}

bool Preloader::takePortalRoad() {
    auto api = platform::Extensions::instance().find<PortalApi>(PortalApi::NAME);
    if (!api || !api->getDefinition(PortalApi::ORVENZA_API)) return false;
    // Each class is kept as soon as it is found; a later miss leaves the earlier ones set.
    Statics& fields = Statics::instance();
    fields.orvenzaApi = api;
    const std::pair<const char*, std::shared_ptr<const PortalApiClass>*> classes[] = {
        {PortalApi::ORVENZA_API_EVENT, &fields.orvenzaApiEvent},
        {PortalApi::ORVENZA_API_PORTALS, &fields.orvenzaApiPortals},
        {PortalApi::NUMBER_CRYPTO, &fields.numberCrypto},
        {PortalApi::ORVENZA_API_LINKS, &fields.orvenzaApiLinks},
    };
    // The table holds pointers to the singleton's fields, so each assignment lands there directly.
    for (const auto& [name, field] : classes) {
        *field = api->getDefinition(name);
        if (!*field) return false;
    }

    // Both constants are read before the API is started, so a miss never leaves it
    // started with nobody waiting for it.
    auto portal = fields.orvenzaApiPortals->constant(PortalApi::VORTALINE);
    auto ready = fields.orvenzaApiEvent->constant(PortalApi::API_INITIALISED);
    if (!portal || !ready) return false;
    platform::PortalIniArguments arguments;
    arguments.stage = &platform::Runtime::instance().nativeStage();
    arguments.portal = *portal;
    arguments.gameId = GAME_ID;
    arguments.flags = {false, true, false};
    if (!api->ini(arguments)) return false;
    // Reached after ini() has succeeded, so a failed start leaves no listener competing with the
    // default road.
    _apiInitialised = api->addEventListener(*ready, [this](const platform::Event&) { start(); });
    return true;
}

void Preloader::takeDefaultRoad() {
    _bDefaultRoad = true;
    // The load notice and the choice of this road can come in either order; whichever comes second
    // begins the watch, so it begins once.
    if (_bFileLoaded) watchLoading();
}

void Preloader::handleFileLoaded() {
    _fileLoaded.remove();
    _bFileLoaded = true;
    if (_bDefaultRoad) watchLoading();
}

void Preloader::watchLoading() {
    _loadingCheck = addEventListener(ENTER_FRAME, [this](const platform::Event&) { checkLoading(); });
}

void Preloader::checkLoading() {
    // The notice alone is not enough: the loader's own state is polled each frame until it reports
    // complete.
    if (!platform::Runtime::instance().nativeStage().loaderInfo().complete()) return;
    _loadingCheck.remove();
    start();
}

void Preloader::progressStep() {
    const auto& info = platform::Runtime::instance().nativeStage().loaderInfo();
    // Multiplying before dividing keeps the whole percent: 999 of 1000 bytes gives 99, so 100
    // appears only when everything is loaded. An unknown total counts as 0 and keeps the wait
    // going.
    const int percent = info.bytesTotal == 0 ? 0 : static_cast<int>(info.bytesLoaded * 100 / info.bytesTotal);
    const bool bridge = bridgeAvailable();
    // The page is told the percent every frame, the final 100 included. A refused call abandons
    // the partner road for the default one.
    if (bridge && !_bridge->call(SET_PRELOADER_PROGRESS, percent)) {
        _progress.remove();
        takeDefaultRoad();
        return;
    }
    if (percent != 100) return;
    _progress.remove();
    // With a bridge the page decides when to start, through the START_GAME callback; the timer
    // stands in for it otherwise.
    if (!bridge) {
        _startTimer = platform::Runtime::instance().timers().once(PARTNER_START_DELAY_MS, [this] { start(); });
    }
}

bool Preloader::bridgeAvailable() const { return _bridge && _bridge->available(); }

void Preloader::start() {
    if (_bStarted) return;
    // Set before the game is created, so a request arriving during its construction is ignored.
    _bStarted = true;
    if (auto game = platform::Classes<native::NativeDisplayObject>::instance().create(MAIN_CLASS)) {
        addChild(std::move(game));
    }
}

}  // namespace ambrix
