#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/time/MillisecondTimers.hpp"

namespace pyrel {
class DisplayObjectContainer;
}

namespace ambrix {

class AmbrixBusySprite;
class GameCenterExtension;
struct GameCenterRelay;

// Game Center on iOS. ini() finds the extension, switches achievement banners on where
// offered, starts authenticating the local player and then relays the extension's events
// as its own. Without the extension (every other platform) it logs once and stays
// unavailable: reports and resets fail at once and views close at once.
//
// A report or reset made before the player is authenticated is deferred; the first one
// starts an authentication, and its answer (either way) replays them all once, in order,
// never deferring again. A native view or a reset shows one busy overlay, which goes on
// the view's close, on an error, on an authentication answer or after BUSY_TIMEOUT_MS.
class AmbrixGameCenterModule : public platform::EventDispatcher, public platform::Singleton<AmbrixGameCenterModule> {
public:
    using Target = std::shared_ptr<pyrel::DisplayObjectContainer>;

    static constexpr const char* INI_ERROR = "GameCenter::Error INI GameCenter System. Exctension should be in PACKAGE";
    static constexpr const char* TRYING_TO_LOGIN = "GameCenter::User is not login. Trying to login...";
    // A view whose closing never comes must not lock the screen for good.
    static constexpr double BUSY_TIMEOUT_MS = 30000;

    explicit AmbrixGameCenterModule(Token);
    ~AmbrixGameCenterModule() override;

    void ini();
    bool isUserAuthenticated() const;
    // Reports an achievement's progress; _target is only carried into a deferred replay.
    void takeAchievement(const std::string& _name, double _value = 100, Target _target = nullptr,
                         bool _with_out_login = false);
    // Reports a score, clamped to a 32-bit integer (NaN as 0).
    void submitScoreToLeaderBoard(const std::string& _leader_board_name, double _score, Target _target = nullptr,
                                  bool _with_out_login = false);
    // The overlay goes on _target, or over the whole screen without one.
    void showAchievements(Target _target = nullptr);
    void showLeaderBoard(const std::string& _leader_board_name, Target _target = nullptr);
    void resetAchievements(Target _target = nullptr, bool _flag = false);

private:
    bool isAvailable() const;
    void startAuthentication();
    void handleAuthentication(const char* extensionEvent, const char* analyticsAction);
    void subscribe();
    void relay(const GameCenterRelay& relay);

    // Sends at once when authenticated; otherwise defers `replay` (which repeats the call
    // with the no-deferral flag) unless `withoutLogin`, and fails with `failureEvent`.
    void request(bool withoutLogin, const char* failureEvent, const std::function<void()>& send,
                 std::function<void()> replay);
    void defer(std::function<void()> replay);
    void replayDeferred();
    void fail(const char* moduleEvent);

    void showBusy(const Target& target);
    void disposeBusy();

    std::shared_ptr<GameCenterExtension> _extension;
    // Deferred requests waiting for the pending authentication; none while nothing waits.
    std::optional<std::vector<std::function<void()>>> _arrStack;
    std::shared_ptr<AmbrixBusySprite> _sprBusySprite;
    platform::TimerHandle _busyTimeout;
    std::vector<platform::Subscription> _subscriptions;
};

}  // namespace ambrix
