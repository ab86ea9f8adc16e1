#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositary.hpp"
#include "framework/forms/FormClass.hpp"
#include "framework/forms/FormParams.hpp"
#include "framework/gate/AmbrixGameFrameworkGatesManager.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/native/NativeStage.hpp"
#include "platform/store/LocalStore.hpp"

namespace ambrix {

class AmbrixGameFrameworkDepositaryManager;
class AmbrixGameFrameworkSound;
class AmbrixGameFrameworkMusic;
class AmbrixGameFrameworkLocalisation;
class AmbrixDevicesModule;

// The framework's core: the start-up road, the system-wide event bus, the relay of
// activation and language changes, the settings store, and accessors to the other
// singletons. One instance for the life of the application.
class AmbrixGameFramework : public platform::Singleton<AmbrixGameFramework> {
public:
    static constexpr const char* MUSIC = "music";
    static constexpr const char* SOUND = "sound";
    static constexpr const char* SETTINGS_STORE_SUFFIX = "_gameframework_v1.0";

    explicit AmbrixGameFramework(Token);
    ~AmbrixGameFramework();

    void ini(std::shared_ptr<native::NativeStage> _stage, const std::string& _apple_id, const std::string& _do_preroll,
             const std::string& _do_preroll_border, std::shared_ptr<const pugi::xml_document> _app_xml,
             std::shared_ptr<const pugi::xml_document> _form_xml, std::vector<DepositaryClass> _arr_depositary,
             std::vector<GateClass> _arr_gates, std::vector<FormClass> _arr_forms, std::uint32_t _ads_pos = 0,
             bool _debug = false, const std::string& _type_game = AmbrixGameFrameworkAddons::GAME_FULL,
             const std::string& _scale = AmbrixGameFrameworkAddons::SCALE_SHOW_ALL,
             std::vector<std::string> _in_app = {});

    // The bus. Listeners are removed through their tokens.
    [[nodiscard]] platform::Subscription addEventListener(const std::string& _type, platform::Listener _listener);
    void dispatchEventWith(const std::string& _type, bool _bubbles = false,
                           std::shared_ptr<const platform::EventData> _data = nullptr);
    void dispatchEventWith(const std::string& _type, bool _bubbles, platform::EventData _data);
    platform::EventDispatcher& bus() { return _spListener; }

    // Accessors.
    AmbrixGameFrameworkDepositaryManager& depositary();
    AmbrixGameFrameworkSound& sound();
    AmbrixGameFrameworkMusic& music();
    AmbrixGameFrameworkLocalisation& localisation();
    AmbrixDevicesModule& devices();
    pyrel::Renderer* pyrel() const;
    const Rectangle& resolution() const;
    void setResolution(const Rectangle& resolution);
    std::shared_ptr<native::NativeStage> stage() const { return _stgStage; }
    void setStage(std::shared_ptr<native::NativeStage> stage) { _stgStage = std::move(stage); }
    bool debug() const { return _bDebug; }
    void setDebug(bool debug) { _bDebug = debug; }
    const std::vector<FormClass>& formClasses() const { return _arrForms; }
    // What ini was given, as it was given.
    const std::string& appleId() const { return _stAppleId; }
    const std::string& preroll() const { return _doPreroll; }
    const std::string& prerollBorder() const { return _doPrerollBorder; }
    std::shared_ptr<const pugi::xml_document> appXml() const { return _xmlApp; }
    std::shared_ptr<const pugi::xml_document> formXml() const { return _xmlForm; }
    const std::vector<DepositaryClass>& depositaryClasses() const { return _arrDepositary; }
    const std::vector<GateClass>& gateClasses() const { return _arrGates; }
    std::uint32_t adsPos() const { return _nAdsPos; }
    const std::string& scaleMode() const { return _stScale; }
    const std::vector<std::string>& inApps() const { return _inApp; }

    // Helpers.
    // Opens a screen by name: the form manager's `go` with the same arguments.
    void goToForm(const std::string& _form_name, std::optional<FormParams> _params = std::nullopt, double _delay = 0);
    std::uint32_t getFramesBySeconds(double _sec) const;
    void delay(FrameDelays::Function _function, std::uint32_t _delay = 1);
    template <class... Args>
    void log(const Args&... args) {
        std::vector<std::string> list{logText(args)...};
        AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, list);
    }
    std::optional<nlohmann::json> getLocalStore(const std::string& _name) const;
    // The value when it is of `kind`; missing otherwise, so the caller's default applies.
    std::optional<nlohmann::json> getLocalStore(const std::string& _name, platform::LocalStore::Kind kind) const;
    void setLocalStore(const std::string& _name, nlohmann::json _value);
    std::string getAppProperty(const std::string& _name) const;
    bool isNuvo() const;
    bool isBrowser() const;
    bool isIOs(bool _hard = true) const;
    bool isAndroid(bool _hard = true) const;

    // Opens the settings store by the word that names it. The start-up road does this;
    // tests of the players and the dictionary call it directly.
    void openSettingsStore(const std::string& appleId);

private:
    // The settings store, or nothing (and a log line naming the key) before it is open.
    platform::LocalStore* settingsStore(const std::string& key) const;
    void handlerIni();
    void handlerContainersReady(const platform::Event& event);
    void iniFrameWork();
    void handlerFormManagerReady();
    void handlerDeactivate();
    void handlerActivate();

    std::shared_ptr<native::NativeStage> _stgStage;
    std::shared_ptr<const pugi::xml_document> _xmlForm;
    std::shared_ptr<const pugi::xml_document> _xmlApp;
    std::vector<DepositaryClass> _arrDepositary;
    std::vector<GateClass> _arrGates;
    std::vector<FormClass> _arrForms;
    std::weak_ptr<pyrel::DisplayObjectContainer> _spFormContainer;
    std::weak_ptr<pyrel::DisplayObjectContainer> _spGateContainer;
    platform::EventDispatcher _spListener;
    bool _bDebug = false;
    std::unique_ptr<platform::LocalStore> _so;
    std::string _stAppleId;
    std::string _doPreroll;
    std::string _doPrerollBorder;
    std::uint32_t _nAdsPos = 0;
    std::vector<std::string> _inApp;
    std::string _stScale;
    bool _started = false;

    std::vector<platform::Subscription> _subscriptions;
    platform::Subscription _containersReady;
    platform::Subscription _formManagerReady;
    platform::Subscription _depositaryReady;
    platform::Subscription _depositaryProgress;
    platform::Subscription _loadComplete;
};

}  // namespace ambrix
