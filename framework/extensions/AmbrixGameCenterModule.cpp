#include "framework/extensions/AmbrixGameCenterModule.hpp"

#include <string>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/extensions/platform/GameCenterExtension.hpp"
#include "framework/extensions/platform/MissingExtension.hpp"

namespace ambrix {
namespace {

constexpr const char* LOG_PREFIX = "GameCenter::";
constexpr const char* ANALYTICS_LOGINED = "gamecenter_logined";
constexpr const char* ANALYTICS_LOGOUT = "gamecenter_logout";

struct Relay {
    const char* extensionEvent;
    const char* moduleEvent;
};

namespace Events = AmbrixGameFrameworkAddonsEvents;
constexpr Relay RELAYS[] = {
    {GameCenterExtension::LEADERBOARD_VIEW_OPENED, Events::GAMECENTER_LEADERBOARD_VIEW_OPENED},
    {GameCenterExtension::LEADERBOARD_VIEW_CLOSED, Events::GAMECENTER_LEADERBOARD_VIEW_CLOSED},
    {GameCenterExtension::ACHIEVEMENTS_VIEW_OPENED, Events::GAMECENTER_ACHIEVEMENTS_VIEW_OPENED},
    {GameCenterExtension::ACHIEVEMENTS_VIEW_CLOSED, Events::GAMECENTER_ACHIEVEMENTS_VIEW_CLOSED},
    {GameCenterExtension::SCORE_REPORT_SUCCEEDED, Events::GAMECENTER_SCORE_REPORT_SUCCEEDED},
    {GameCenterExtension::SCORE_REPORT_FAILED, Events::GAMECENTER_SCORE_REPORT_FAILED},
    {GameCenterExtension::ACHIEVEMENT_REPORT_SUCCEEDED, Events::GAMECENTER_ACHIEVEMENT_REPORT_SUCCEEDED},
    {GameCenterExtension::ACHIEVEMENT_REPORT_FAILED, Events::GAMECENTER_ACHIEVEMENT_REPORT_FAILED},
    {GameCenterExtension::ACHIEVEMENT_RESET_SUCCEEDED, Events::GAMECENTER_ACHIEVEMENT_RESET_SUCCEEDED},
    {GameCenterExtension::ACHIEVEMENT_RESET_FAILED, Events::GAMECENTER_ACHIEVEMENT_RESET_FAILED},
};

void logSystem(const std::string& line) { AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, line); }

}  // namespace

AmbrixGameCenterModule::AmbrixGameCenterModule(Token) {}
AmbrixGameCenterModule::~AmbrixGameCenterModule() = default;

void AmbrixGameCenterModule::ini() {
    _extension = platform::Extensions::instance().find<GameCenterExtension>(GameCenterExtension::NAME);
    if (!_extension) {
        logSystem(missingExtensionError(GameCenterExtension::NAME));
        logSystem(INI_ERROR);
        return;
    }
    if (_extension->areAchievementBannersAvailable()) _extension->setShowAchievementBanners(true);
    startAuthentication();
    // The extension answers on a later turn, so listening after the request loses nothing.
    if (isAvailable()) subscribe();
}

bool AmbrixGameCenterModule::isAvailable() const { return _extension && _extension->isAvailable(); }

bool AmbrixGameCenterModule::isUserAuthenticated() const {
    return isAvailable() && _extension->isUserAuthenticated();
}

void AmbrixGameCenterModule::startAuthentication() {
    logSystem(TRYING_TO_LOGIN);
    if (isAvailable()) {
        _extension->authenticateLocalPlayer();
    } else {
        handleAuthentication(GameCenterExtension::AUTHENTICATION_FAILED, ANALYTICS_LOGOUT);
    }
}

void AmbrixGameCenterModule::handleAuthentication(const char* extensionEvent, const char* analyticsAction) {
    AmbrixGameFrameworkAddons::instance().trackEvent(analyticsAction);
    logSystem(std::string(LOG_PREFIX) + extensionEvent);
    replayDeferred();
}

void AmbrixGameCenterModule::takeAchievement(const std::string& _name, double _value, bool _with_out_login) {
    AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, std::string(LOG_PREFIX) + "takeAchievement", _name, _value);
    if (!isAvailable()) {
        dispatchEventWith(AmbrixGameFrameworkAddonsEvents::GAMECENTER_ACHIEVEMENT_REPORT_FAILED);
    } else if (isUserAuthenticated()) {
        AmbrixGameFrameworkAddons::instance().trackEvent("gamecenter_take_medal_" + _name);
        _extension->reportAchievement(_name, _value);
    } else if (!_with_out_login) {
        _deferred.push_back({_name, _value});
    } else {
        dispatchEventWith(AmbrixGameFrameworkAddonsEvents::GAMECENTER_ACHIEVEMENT_REPORT_FAILED);
    }
}

// A replayed report is not deferred again: without authentication it fails.
void AmbrixGameCenterModule::replayDeferred() {
    auto deferred = std::move(_deferred);
    _deferred.clear();
    for (const auto& request : deferred) takeAchievement(request.name, request.value, true);
}

// Every listener dies with its token in _subscriptions, so `this` never outlives them.
void AmbrixGameCenterModule::subscribe() {
    _subscriptions.push_back(_extension->addEventListener(
        GameCenterExtension::AUTHENTICATION_SUCCEEDED, [this](const platform::Event&) {
            handleAuthentication(GameCenterExtension::AUTHENTICATION_SUCCEEDED, ANALYTICS_LOGINED);
        }));
    _subscriptions.push_back(_extension->addEventListener(
        GameCenterExtension::AUTHENTICATION_FAILED, [this](const platform::Event&) {
            handleAuthentication(GameCenterExtension::AUTHENTICATION_FAILED, ANALYTICS_LOGOUT);
        }));
    for (const Relay& relay : RELAYS) {
        _subscriptions.push_back(_extension->addEventListener(relay.extensionEvent, [this, relay](const platform::Event&) {
            logSystem(std::string(LOG_PREFIX) + relay.extensionEvent);
            dispatchEventWith(relay.moduleEvent);
        }));
    }
}

}  // namespace ambrix
