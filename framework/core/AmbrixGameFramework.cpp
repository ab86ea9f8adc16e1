/*
 * Takes the game through its start-up in stages, then serves as the front through which game code
 * reaches forms, sound, settings and the hub. ini keeps its arguments and waits for the stage's
 * loader; handlerIni then opens the settings, starts the hub, subscribes and hands over a
 * renderer. The containers-ready event leads to iniFrameWork, which feeds the form, gate and
 * depositary managers, and the form manager's ready event brings FRAMEWORK_INI and the form
 * manager's start. Notices from the hub and the stores are sent on through _spListener, so game
 * code can subscribe here alone.
 */
#include "framework/core/AmbrixGameFramework.hpp"

#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "framework/core/AmbrixGameFrameworkLocalisation.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "framework/extensions/AmbrixDevicesModule.hpp"
#include "framework/forms/AmbrixGameFrameworkContainer.hpp"
#include "framework/forms/AmbrixGameFrameworkFormManager.hpp"
#include "framework/media/AmbrixGameFrameworkMusic.hpp"
#include "framework/media/AmbrixGameFrameworkSound.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/loop/Runtime.hpp"

namespace ambrix {

namespace Events = FrameworkEvents;
namespace HubEvents = AmbrixGameFrameworkAddonsEvents;

AmbrixGameFramework::AmbrixGameFramework(Token) {}
AmbrixGameFramework::~AmbrixGameFramework() = default;

// Stores its arguments and chooses when handlerIni runs: at once if the stage's loader has
// finished, otherwise on LOADER_COMPLETE. They are kept in fields because that event can come
// after ini has returned.
void AmbrixGameFramework::ini(std::shared_ptr<native::NativeStage> _stage, const std::string& _apple_id,
                              const std::string& _do_preroll, const std::string& _do_preroll_border,
                              std::shared_ptr<const pugi::xml_document> _app_xml,
                              std::shared_ptr<const pugi::xml_document> _form_xml,
                              std::vector<DepositaryClass> _arr_depositary, std::vector<GateClass> _arr_gates,
                              std::vector<FormClass> _arr_forms, std::uint32_t _ads_pos, bool _debug,
                              const std::string& _type_game, const std::string& _scale,
                              std::vector<std::string> _in_app) {
    if (_started) {
        log("AmbrixGameFramework: ini runs once; second call ignored");
        return;
    }
    // Set before the stage is checked, so a call with a null stage also uses up the one run.
    _started = true;
    _stgStage = std::move(_stage);
    AmbrixGameFrameworkAddons::instance().setGameType(_type_game);
    _stAppleId = _apple_id;
    _doPreroll = _do_preroll;
    _doPrerollBorder = _do_preroll_border;
    _xmlApp = std::move(_app_xml);
    _xmlForm = std::move(_form_xml);
    _arrDepositary = std::move(_arr_depositary);
    _arrGates = std::move(_arr_gates);
    _arrForms = std::move(_arr_forms);
    _nAdsPos = _ads_pos;
    _bDebug = _debug;
    _stScale = _scale;
    _inApp = std::move(_in_app);

    if (!_stgStage) {
        log("Error AmbrixGameFramework: stage is not defined");
        return;
    }
    if (!_stgStage->loaderInfo().complete()) {
        // Serves once: the subscription is dropped before handlerIni, so a repeated
        // LOADER_COMPLETE cannot set everything up twice.
        _loadComplete = _stgStage->addEventListener(native::NativeStage::LOADER_COMPLETE, [this](const platform::Event&) {
            _loadComplete.remove();
            handlerIni();
        });
        return;
    }
    handlerIni();
}

// The app id is part of the store's name, which keeps the settings of different ids apart. On a
// second call the new store is opened before the old one is released.
void AmbrixGameFramework::openSettingsStore(const std::string& appleId) {
    _so = std::make_unique<platform::LocalStore>(appleId + SETTINGS_STORE_SUFFIX);
}

// The order matters: the settings open first, the hub is started before anything subscribes to it,
// and the renderer comes after the listeners.
void AmbrixGameFramework::handlerIni() {
    openSettingsStore(_stAppleId);
    platform::Runtime::instance().setMultitouch(true);

    auto& hub = AmbrixGameFrameworkAddons::instance();
    hub.ini(_stgStage, _stAppleId, _doPreroll, _doPrerollBorder, _xmlApp, localisation().language(), _nAdsPos, _bDebug,
            _stScale);

    // This and the form manager's subscription have fields of their own because their handlers
    // remove them. Those put into _subscriptions are not removed by their handlers and go on
    // serving repeated events.
    _containersReady = addEventListener(Events::PYREL_CONTAINERS_READY,
                                        [this](const platform::Event& event) { handlerContainersReady(event); });
    _formManagerReady = addEventListener(Events::FRAMEWORK_FORM_MANAGER_READY,
                                         [this](const platform::Event&) { handlerFormManagerReady(); });
    // hub.ini received the language as it was at start-up; this passes on later changes.
    _subscriptions.push_back(addEventListener(Events::FRAMEWORK_CHANGE_LANGUAGE, [](const platform::Event&) {
        AmbrixGameFrameworkAddons::instance().setLanguage(AmbrixGameFrameworkLocalisation::instance().language());
    }));
    _subscriptions.push_back(
        hub.addEventListener(HubEvents::PYREL_ACTIVE, [this](const platform::Event&) { handlerActivate(); }));
    _subscriptions.push_back(
        hub.addEventListener(HubEvents::PYREL_DIACTIVATE, [this](const platform::Event&) { handlerDeactivate(); }));
    _subscriptions.push_back(hub.addEventListener(HubEvents::PYREL_CONTEXT3D_ERROR,
                                                  [this](const platform::Event&) { log("ERROR EMBED CODE"); }));
    auto& stores = depositary();
    // Both store subscriptions end before the framework's own ready event goes out, so its
    // listeners are sent no progress after it.
    _depositaryReady = stores.addEventListener(AmbrixGameFrameworkDepositaryManager::DEPOSITARY_READY,
                                               [this](const platform::Event&) {
                                                   _depositaryReady.remove();
                                                   _depositaryProgress.remove();
                                                   dispatchEventWith(Events::FRAMEWORK_DEPOSITARY_READY);
                                               });
    // Passes the stores' progress data on unchanged under the framework's event name.
    _depositaryProgress = stores.addEventListener(AmbrixGameFrameworkDepositaryManager::DEPOSITARY_PROGRESS,
                                                  [this](const platform::Event& event) {
                                                      dispatchEventWith(Events::FRAMEWORK_DEPOSITARY_PROGRESS, false, event.data);
                                                  });

    // Comes after the subscriptions above, so a notice sent from within this call would already
    // find its listener. The hub becomes the owner of the renderer.
    hub.setPyrel(std::make_unique<pyrel::Renderer>([] { return AmbrixGameFrameworkContainer::create(); }, "auto",
                                                    "baselineConstrained"));
    hub.trackEvent("ini");
    for (const auto& gate : _arrGates) AmbrixGameFrameworkGatesManager::instance().add(gate);
}

// Receives the two containers that the screens and the gates are placed in. An entry missing from
// the event's record becomes a null pointer here instead of an error.
void AmbrixGameFramework::handlerContainersReady(const platform::Event& event) {
    _containersReady.remove();
    _spFormContainer = event.record().get<std::shared_ptr<pyrel::DisplayObjectContainer>>("form").value_or(nullptr);
    _spGateContainer = event.record().get<std::shared_ptr<pyrel::DisplayObjectContainer>>("gate").value_or(nullptr);
    iniFrameWork();
}

// Runs once the containers exist. Both managers are given theirs before the first store is added,
// so whatever adding a store sets off finds them in place.
void AmbrixGameFramework::iniFrameWork() {
    // The containers are held weakly, so lock() gives null if the display tree has already let
    // them go.
    AmbrixGameFrameworkFormManager::instance().ini(_spFormContainer.lock(), _xmlForm, _arrForms);
    AmbrixGameFrameworkGatesManager::instance().setGateContainer(_spGateContainer.lock());
    auto& stores = depositary();
    for (const auto& store : _arrDepositary) stores.add(store);
    // Without any store the manager would never be asked to load, and start-up would wait
    // for a ready notice that never comes.
    if (_arrDepositary.empty()) stores.startEmpty();
}

// The last stage of start-up. FRAMEWORK_INI is dispatched before the form manager's start(), so
// its listeners can prepare things that the first form relies on.
void AmbrixGameFramework::handlerFormManagerReady() {
    AmbrixGameFrameworkAddons::instance().clearPreroll();
    log(Events::FRAMEWORK_INI);
    dispatchEventWith(Events::FRAMEWORK_INI);
    _formManagerReady.remove();
    AmbrixGameFrameworkFormManager::instance().start();
}

// Music and sound are switched off before the event goes out, so a listener runs with both already
// inactive. handlerActivate keeps the same order when switching them on.
void AmbrixGameFramework::handlerDeactivate() {
    music().activate(false);
    sound().activate(false);
    dispatchEventWith(Events::PYREL_DIACTIVATE);
}

void AmbrixGameFramework::handlerActivate() {
    music().activate(true);
    sound().activate(true);
    dispatchEventWith(Events::PYREL_ACTIVE);
}

// Listeners are kept by _spListener, the dispatcher that both dispatchEventWith overloads send
// through. The returned subscription is the caller's means of removing the listener.
platform::Subscription AmbrixGameFramework::addEventListener(const std::string& _type, platform::Listener _listener) {
    return _spListener.addEventListener(_type, std::move(_listener));
}

// For data that is already shared, handed on without copying the contents.
void AmbrixGameFramework::dispatchEventWith(const std::string& _type, bool _bubbles,
                                            std::shared_ptr<const platform::EventData> _data) {
    _spListener.dispatchEventWith(_type, _bubbles, std::move(_data));
}

// For data built for this one event, which is moved into the dispatcher.
void AmbrixGameFramework::dispatchEventWith(const std::string& _type, bool _bubbles, platform::EventData _data) {
    _spListener.dispatchEventWith(_type, _bubbles, std::move(_data));
}

AmbrixGameFrameworkDepositaryManager& AmbrixGameFramework::depositary() {
    return AmbrixGameFrameworkDepositaryManager::instance();
}
AmbrixGameFrameworkSound& AmbrixGameFramework::sound() { return AmbrixGameFrameworkSound::instance(); }
AmbrixGameFrameworkMusic& AmbrixGameFramework::music() { return AmbrixGameFrameworkMusic::instance(); }
AmbrixGameFrameworkLocalisation& AmbrixGameFramework::localisation() {
    return AmbrixGameFrameworkLocalisation::instance();
}
AmbrixDevicesModule& AmbrixGameFramework::devices() { return AmbrixDevicesModule::instance(); }
// Gives no ownership: handlerIni handed the renderer to the hub, which may be asked for it again
// at any time.
pyrel::Renderer* AmbrixGameFramework::pyrel() const { return AmbrixGameFrameworkAddons::instance().pyrel(); }
const Rectangle& AmbrixGameFramework::resolution() const { return AmbrixGameFrameworkAddons::instance().resolution(); }
void AmbrixGameFramework::setResolution(const Rectangle& resolution) {
    AmbrixGameFrameworkAddons::instance().setResolution(resolution);
}

void AmbrixGameFramework::goToForm(const std::string& _form_name, std::optional<FormParams> _params, double _delay) {
    AmbrixGameFrameworkFormManager::instance().go(_form_name, std::move(_params), _delay);
}

// Multiplies by the frame rate and rounds to a whole number: 0.5 s at 60 frames a second gives 30.
// Before ini has set a stage, the rate comes from the runtime's own stage, so the method can be
// used early.
std::uint32_t AmbrixGameFramework::getFramesBySeconds(double _sec) const {
    double rate = _stgStage ? _stgStage->frameRate() : platform::Runtime::instance().nativeStage().frameRate();
    return platform::roundToUnsigned(_sec * rate);
}

void AmbrixGameFramework::delay(FrameDelays::Function _function, std::uint32_t _delay) {
    AmbrixGameFrameworkAddons::instance().delay(std::move(_function), _delay);
}

// Null until handlerIni has opened the store. The key serves only the log line, which shows what
// was asked for too early; the three methods below rely on this check.
platform::LocalStore* AmbrixGameFramework::settingsStore(const std::string& key) const {
    if (!_so) {
        AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, "AmbrixGameFramework: settings store is not open, key",
                                          key);
    }
    return _so.get();
}

// An empty result can mean that the store is not open yet as well as that it gave no value; only
// the log tells them apart.
std::optional<nlohmann::json> AmbrixGameFramework::getLocalStore(const std::string& _name) const {
    auto* store = settingsStore(_name);
    return store != nullptr ? store->get(_name) : std::nullopt;
}

// As above, but leaves it to the store to match the value against the kind asked for.
std::optional<nlohmann::json> AmbrixGameFramework::getLocalStore(const std::string& _name,
                                                                 platform::LocalStore::Kind kind) const {
    auto* store = settingsStore(_name);
    return store != nullptr ? store->get(_name, kind) : std::nullopt;
}

// Before the store is open the value is dropped, with the log line as the only trace; it is not
// kept for later.
void AmbrixGameFramework::setLocalStore(const std::string& _name, nlohmann::json _value) {
    if (auto* store = settingsStore(_name)) store->set(_name, std::move(_value));
}

std::string AmbrixGameFramework::getAppProperty(const std::string& _name) const {
    return AmbrixGameFrameworkAddons::instance().getAppProperty(_name);
}
// These questions go to the hub on each call and nothing is remembered here, so the answers cannot
// drift from the hub's.
bool AmbrixGameFramework::isNuvo() const { return AmbrixGameFrameworkAddons::instance().isNuvo(); }
bool AmbrixGameFramework::isBrowser() const { return AmbrixGameFrameworkAddons::instance().isBrowser(); }
bool AmbrixGameFramework::isIOs(bool _hard) const { return AmbrixGameFrameworkAddons::instance().isIOs(_hard); }
bool AmbrixGameFramework::isAndroid(bool _hard) const { return AmbrixGameFrameworkAddons::instance().isAndroid(_hard); }

}  // namespace ambrix
