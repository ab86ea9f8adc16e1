/*
 * Connects the game to Game Center: it signs the player in, sends scores, achievements and resets,
 * opens the two views, and passes the extension's events on as module events. Reports and resets
 * go through request, which sends them, defers them until an authentication answer, or fails them.
 * Either authentication answer replays the deferred requests, this time without another login. A
 * busy overlay covers resets and views until a closing event, a failure, an authentication answer
 * or its timer removes it.
 */
#include "framework/extensions/AmbrixGameCenterModule.hpp"

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <string>
#include <utility>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/extensions/platform/GameCenterExtension.hpp"
#include "framework/extensions/platform/MissingExtension.hpp"
#include "framework/view/AmbrixBusySprite.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/DisplayObject.hpp"

namespace ambrix {

namespace Events = AmbrixGameFrameworkAddonsEvents;

// An extension event and the module event it is relayed as.
struct GameCenterRelay {
    const char* extensionEvent;
    const char* moduleEvent;
    bool endsBusy;  // a closing, an outcome of the reset or an error
};

namespace {

constexpr const char* LOG_PREFIX = "GameCenter::";
constexpr const char* ANALYTICS_LOGINED = "gamecenter_logined";
constexpr const char* ANALYTICS_LOGOUT = "gamecenter_logout";

using Relay = GameCenterRelay;
// Only rows marked true take the overlay down. Successful score and achievement reports leave it
// alone, since those requests never show one and an open view or a reset may still need it.
constexpr Relay RELAYS[] = {
    {GameCenterExtension::LEADERBOARD_VIEW_OPENED, Events::GAMECENTER_LEADERBOARD_VIEW_OPENED, false},
    {GameCenterExtension::LEADERBOARD_VIEW_CLOSED, Events::GAMECENTER_LEADERBOARD_VIEW_CLOSED, true},
    {GameCenterExtension::ACHIEVEMENTS_VIEW_OPENED, Events::GAMECENTER_ACHIEVEMENTS_VIEW_OPENED, false},
    {GameCenterExtension::ACHIEVEMENTS_VIEW_CLOSED, Events::GAMECENTER_ACHIEVEMENTS_VIEW_CLOSED, true},
    {GameCenterExtension::SCORE_REPORT_SUCCEEDED, Events::GAMECENTER_SCORE_REPORT_SUCCEEDED, false},
    {GameCenterExtension::SCORE_REPORT_FAILED, Events::GAMECENTER_SCORE_REPORT_FAILED, true},
    {GameCenterExtension::ACHIEVEMENT_REPORT_SUCCEEDED, Events::GAMECENTER_ACHIEVEMENT_REPORT_SUCCEEDED, false},
    {GameCenterExtension::ACHIEVEMENT_REPORT_FAILED, Events::GAMECENTER_ACHIEVEMENT_REPORT_FAILED, true},
    {GameCenterExtension::ACHIEVEMENT_RESET_SUCCEEDED, Events::GAMECENTER_ACHIEVEMENT_RESET_SUCCEEDED, true},
    {GameCenterExtension::ACHIEVEMENT_RESET_FAILED, Events::GAMECENTER_ACHIEVEMENT_RESET_FAILED, true},
};
// These two pick rows by position, so a row inserted or moved above them must be matched by new
// indices here. They let a view request that cannot be served answer with the ordinary closing
// event.
constexpr const Relay& LEADERBOARD_VIEW_CLOSED = RELAYS[1];
constexpr const Relay& ACHIEVEMENTS_VIEW_CLOSED = RELAYS[3];

template <class... Args>
void logSystem(const std::string& line, const Args&... args) {
    AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, line, args...);
}

void track(const std::string& action) { AmbrixGameFrameworkAddons::instance().trackEvent(action); }

// Game Center takes whole 32-bit scores: the fraction is cut off, anything beyond the
// range is held at its edge, and a score that is no number at all counts as 0.
std::int32_t toScore32(double score) {
    // Tested first because every comparison with NaN is false, so it would pass both range checks
    // and reach the cast, which is undefined for it.
    if (std::isnan(score)) return 0;
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    // The limits are held as doubles, which represent them exactly, and are compared before the
    // cast because casting an out-of-range double is undefined. 3000000000.0 becomes 2147483647,
    // 12.9 becomes 12 and -12.9 becomes -12.
    if (score <= lowest) return std::numeric_limits<std::int32_t>::min();
    if (score >= highest) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::trunc(score));
}

}  // namespace

AmbrixGameCenterModule::AmbrixGameCenterModule(Token) {}

// Takes down an overlay that is still showing and cancels its timer.
AmbrixGameCenterModule::~AmbrixGameCenterModule() { disposeBusy(); }

void AmbrixGameCenterModule::ini() {
    _extension = platform::Extensions::instance().find<GameCenterExtension>(GameCenterExtension::NAME);
    // Without the extension no authentication is tried, and isAvailable stays false, so later
    // requests answer with their failure or closing event.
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
        // An unavailable Game Center is treated as a failed login right here, so the answer comes
        // before this call returns.
        handleAuthentication(GameCenterExtension::AUTHENTICATION_FAILED, ANALYTICS_LOGOUT);
    }
}

// Success and failure take the same road. Replayed requests carry the no-login flag, so after a
// failed login they end with their failure event instead of starting another authentication and
// looping.
void AmbrixGameCenterModule::handleAuthentication(const char* extensionEvent, const char* analyticsAction) {
    track(analyticsAction);
    logSystem(std::string(LOG_PREFIX) + extensionEvent);
    disposeBusy();
    replayDeferred();
}

void AmbrixGameCenterModule::takeAchievement(const std::string& _name, double _value, Target _target,
                                             bool _with_out_login) {
    logSystem(std::string(LOG_PREFIX) + "takeAchievement", _name, _value);
    if (!isAvailable()) return fail(Events::GAMECENTER_ACHIEVEMENT_REPORT_FAILED);
    // The first function is run, if at all, before request returns, so it may capture by
    // reference. The replay can outlive this call and copies its values; it holds the target
    // weakly, so a waiting request does not keep a display object alive, and lock gives null if it
    // has gone.
    request(
        _with_out_login, Events::GAMECENTER_ACHIEVEMENT_REPORT_FAILED,
        [&] {
            track("gamecenter_take_medal_" + _name);
            _extension->reportAchievement(_name, _value);
        },
        [this, _name, _value, target = std::weak_ptr(_target)] { takeAchievement(_name, _value, target.lock(), true); });
}

void AmbrixGameCenterModule::submitScoreToLeaderBoard(const std::string& _leader_board_name, double _score,
                                                      Target _target, bool _with_out_login) {
    logSystem(std::string(LOG_PREFIX) + "submitScoreToLeaderBoard", _leader_board_name, _score);
    if (!isAvailable()) return fail(Events::GAMECENTER_SCORE_REPORT_FAILED);
    request(
        _with_out_login, Events::GAMECENTER_SCORE_REPORT_FAILED,
        [&] {
            // Tracked only when the score is really sent, so a request that was deferred first is
            // counted once and a failed one not at all.
            track("gamecenter_submit_score_" + _leader_board_name);
            _extension->reportScore(toScore32(_score), _leader_board_name);
        },
        [this, _leader_board_name, _score, target = std::weak_ptr(_target)] {
            submitScoreToLeaderBoard(_leader_board_name, _score, target.lock(), true);
        });
}

void AmbrixGameCenterModule::resetAchievements(Target _target, bool _flag) {
    logSystem(std::string(LOG_PREFIX) + "resetAchievements");
    // Shown before the checks, so the overlay also covers the wait for a login; fail removes it
    // when the reset cannot be sent. If the reset is deferred, the authentication answer takes the
    // overlay down and the replay puts up a new one.
    showBusy(_target);
    if (!isAvailable()) return fail(Events::GAMECENTER_ACHIEVEMENT_RESET_FAILED);
    request(
        _flag, Events::GAMECENTER_ACHIEVEMENT_RESET_FAILED,
        [&] {
            track("gamecenter_reset_medals");
            _extension->resetAchievements();
        },
        [this, target = std::weak_ptr(_target)] { resetAchievements(target.lock(), true); });
}

void AmbrixGameCenterModule::showAchievements(Target _target) {
    logSystem(std::string(LOG_PREFIX) + "showAchievements");
    // The caller hears a closing event although no view was opened, so code waiting for the view
    // to close still goes on.
    if (!isAvailable()) return relay(ACHIEVEMENTS_VIEW_CLOSED);
    track("gamecenter_view_medals");
    showBusy(_target);
    _extension->showAchievementsView();
}

void AmbrixGameCenterModule::showLeaderBoard(const std::string& _leader_board_name, Target _target) {
    logSystem(std::string(LOG_PREFIX) + "showLeaderBoard", _leader_board_name);
    if (!isAvailable()) return relay(LEADERBOARD_VIEW_CLOSED);
    track("gamecenter_view_leaderboard_" + _leader_board_name);
    // Unlike the reports, the views are not deferred for a login; the extension is asked even when
    // the player is not signed in. The overlay comes down with the closing event or the timeout.
    showBusy(_target);
    _extension->showLeaderboardView(_leader_board_name);
}

// Exactly one of three things happens: an authenticated player's request is sent now, a first
// attempt without a login is deferred, and a replay that still has no login fails.
void AmbrixGameCenterModule::request(bool withoutLogin, const char* failureEvent, const std::function<void()>& send,
                                     std::function<void()> replay) {
    if (isUserAuthenticated()) {
        send();
    } else if (!withoutLogin) {
        defer(std::move(replay));
    } else {
        fail(failureEvent);
    }
}

// The first deferred request starts an authentication; later ones wait for its answer.
void AmbrixGameCenterModule::defer(std::function<void()> replay) {
    // The stack's mere existence means that an authentication is awaited. Three requests made
    // while logged out thus lead to one authentication and are replayed in the order they came.
    if (_arrStack) {
        _arrStack->push_back(std::move(replay));
        return;
    }
    // Stored before the authentication starts, because startAuthentication can answer at once when
    // Game Center has become unavailable, and the replay must then find this request.
    _arrStack.emplace().push_back(std::move(replay));
    startAuthentication();
}

// The stack is taken first, so a request deferred by a listener during the replay starts
// a new authentication instead of being dropped with this stack.
void AmbrixGameCenterModule::replayDeferred() {
    if (!_arrStack) return;
    auto stack = std::move(*_arrStack);
    _arrStack.reset();
    for (const auto& replay : stack) {
        // Caught for each request, so one that throws does not take the remaining ones with it.
        try {
            replay();
        } catch (const std::exception& error) {
            logSystem(std::string(LOG_PREFIX) + "replay failed", error.what());
        }
    }
}

void AmbrixGameCenterModule::fail(const char* moduleEvent) {
    // The overlay goes before the event is sent, so a listener that starts a new request keeps the
    // overlay it puts up.
    disposeBusy();
    dispatchEventWith(moduleEvent);
}

void AmbrixGameCenterModule::relay(const GameCenterRelay& relay) {
    logSystem(std::string(LOG_PREFIX) + relay.extensionEvent);
    if (relay.endsBusy) disposeBusy();
    dispatchEventWith(relay.moduleEvent);
}

void AmbrixGameCenterModule::showBusy(const Target& target) {
    // One overlay serves overlapping requests: a second call keeps the first overlay, its target
    // and its running timer.
    if (_sprBusySprite) return;
    _sprBusySprite = AmbrixBusySprite::create(target);
    // The timer dies with the module (its handle is a member), so `this` is alive when it fires.
    _busyTimeout = platform::Runtime::instance().timers().once(BUSY_TIMEOUT_MS, [this] { disposeBusy(); });
}

void AmbrixGameCenterModule::disposeBusy() {
    // The timer must be cancelled along with the overlay, or it would later take down a newer one
    // too early.
    _busyTimeout.cancel();
    // The member is cleared before dispose runs, so a nested call finds nothing left to dispose.
    // Calling this with no overlay showing is fine.
    if (auto overlay = std::exchange(_sprBusySprite, nullptr)) overlay->dispose();
}

// Every listener dies with its token in _subscriptions, so `this` never outlives them.
void AmbrixGameCenterModule::subscribe() {
    // The two authentication events stay out of RELAYS because they are not passed on as module
    // events; they drive the replay instead.
    _subscriptions.push_back(_extension->addEventListener(
        GameCenterExtension::AUTHENTICATION_SUCCEEDED, [this](const platform::Event&) {
            handleAuthentication(GameCenterExtension::AUTHENTICATION_SUCCEEDED, ANALYTICS_LOGINED);
        }));
    _subscriptions.push_back(_extension->addEventListener(
        GameCenterExtension::AUTHENTICATION_FAILED, [this](const platform::Event&) {
            handleAuthentication(GameCenterExtension::AUTHENTICATION_FAILED, ANALYTICS_LOGOUT);
        }));
    for (const Relay& each : RELAYS) {
        // `each` refers to an element of the constant RELAYS array, which outlives the loop, so
        // the listener may keep the reference. Looping over copies would leave it dangling.
        _subscriptions.push_back(
            _extension->addEventListener(each.extensionEvent, [this, &each](const platform::Event&) { relay(each); }));
    }
}

}  // namespace ambrix
