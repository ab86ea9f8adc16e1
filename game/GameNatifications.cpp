/*
 * Ties the application's pause and resume events to the player record sent to the server, the push
 * reminders held there and the stage's frame rate. A pause sends requests whose answers come back
 * through activate(false), which stops the frames unless the player has returned meanwhile. The
 * reminder requests of one pause share a counter object, which a return reads to clear the
 * reminders at once or leave that to the last answer. onCreated has to run first, as it subscribes
 * to both events and starts the push registration.
 */
#include "game/GameNatifications.hpp"

#include <algorithm>
#include <string>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/core/AmbrixGameFrameworkLocalisation.hpp"
#include "framework/extensions/AmbrixGCMModule.hpp"
#include "framework/extensions/IAmbrixFaceBookInterface.hpp"
#include "framework/extensions/structure/AmbrixFaceBookUser.hpp"
#include "game/GameConnector.hpp"
#include "game/GameEngine.hpp"
#include "game/GameLifes.hpp"
#include "game/GameStore.hpp"
#include "platform/display/Screen.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/time/Clock.hpp"

namespace game {

using ambrix::AmbrixGameFramework;
using ambrix::AmbrixGameFrameworkAddons;
namespace HubEvents = ambrix::AmbrixGameFrameworkAddonsEvents;

namespace {

// The system idle mode; a runtime without a display to keep awake ignores it.
void keepAwake(bool awake) {
    if (auto* screen = platform::Runtime::instance().screen()) screen->keepAwake(awake);
}

std::string appId() { return GameEngine::instance().getGameStructure().facebookAppID(); }

std::string word(const char* id) { return AmbrixGameFramework::instance().localisation().getTranslationByWordId(id); }

void debugLine(const std::string& line) { platform::Runtime::instance().trace().write(line); }

}  // namespace

GameNatifications::GameNatifications(Token) {}
GameNatifications::~GameNatifications() = default;

void GameNatifications::onCreated() {
    const auto& rules = GameEngine::instance().getGameStructure();
    // Captured beside `this` and locked first, since the raw pointer alone cannot tell whether the
    // object still exists.
    std::weak_ptr<bool> alive = _alive;
    AmbrixGameFrameworkAddons::instance().gcm().init(rules.gcmAndroidSenderID(), rules.gcmIOsSenderID(),
                                                     [alive, this](const std::string& regId) {
                                                         if (alive.lock()) handlerRegistered(regId);
                                                     });
    auto& hub = AmbrixGameFrameworkAddons::instance();
    _subscriptions.push_back(
        hub.addEventListener(HubEvents::PYREL_DIACTIVATE, [this](const platform::Event&) { handlerDeactive(); }));
    _subscriptions.push_back(
        hub.addEventListener(HubEvents::PYREL_ACTIVE, [this](const platform::Event&) { handlerActive(); }));
    keepAwake(true);
}

bool GameNatifications::save() {
    auto& store = GameStore::instance();
    auto& facebook = AmbrixGameFrameworkAddons::instance().facebook();
    auto player = GameConnector::playerOf(facebook.me());
    // Leaving here without a player keeps the changed flag set, so the change stays pending for a
    // later call.
    if (!store.isChanged() || !player) return false;
    store.changed(false);
    std::weak_ptr<bool> alive = _alive;
    GameConnector::instance().save(
        appId(), facebook.token(), player, store.getStoredData(),
        [alive, this](const nlohmann::json&) {
            if (alive.lock()) activate(false);
        },
        [alive, this](const std::string&) {
            if (!alive.lock()) return;
            GameStore::instance().changed(true);
            activate(false);
        });
    return true;
}

void GameNatifications::activate(bool value) {
    // Answers call activate(false) whenever they arrive. After a return `_activated` is true, the
    // two values differ and the late answer is ignored, so it cannot freeze a game in the
    // foreground.
    if (value != _activated) return;
    auto stage = AmbrixGameFramework::instance().stage();
    if (!stage) stage = platform::Runtime::instance().nativeStageHandle();
    stage->setFrameRate(value ? currentFrameRate : 0);
    keepAwake(value);
}

void GameNatifications::handlerDeactive() {
    _activated = false;
    // The login test comes first, so that save, which clears the changed flag, does not run for a
    // logged-out player.
    bool sent = AmbrixGameFrameworkAddons::instance().facebook().isLogin() && save();
    // The clear of an earlier return would drop this pause's reminders; the next return
    // clears them all.
    if (_pause) _pause->clearWhenAnswered = false;
    // Closures of an earlier pause hold their own counter object, so their answers cannot lower
    // the count of this one.
    _pause = std::make_shared<Pause>();
    if (auto regId = AmbrixGameFrameworkAddons::instance().gcm().getRegId()) {
        double livesDelay = GameLifes::instance().getDelayForAllLifes();
        if (livesDelay > 0) {
            // Lives that are back in 10 minutes (600000 ms) are still announced after 30 (1800000
            // ms).
            setReminder(_pause, *regId, LIFE_TITLE, LIFE_DESC,
                        static_cast<std::int64_t>(std::max(livesDelay, LIVES_SHORTEST_DELAY_MS)));
        }
        const double now = static_cast<double>(platform::Runtime::instance().clock().wallMs());
        const double sinceBonus = now - GameStore::instance().getBonusLastData();
        // A bonus taken 6 hours ago gives 86400000 - 21600000 = 64800000 ms, a reminder in 18
        // hours.
        setReminder(_pause, *regId, DAILY_TITLE, DAILY_DESC, static_cast<std::int64_t>(DAILY_PERIOD_MS - sinceBonus));
        sent = true;
    }
    if (!sent) activate(false);
}

void GameNatifications::handlerActive() {
    // Set before the call below, whose guard drops a value that differs from this flag.
    _activated = true;
    activate(true);
    auto& gcm = AmbrixGameFrameworkAddons::instance().gcm();
    auto regId = gcm.getRegId();
    if (!regId) return;
    gcm.clearBadge();
    if (_pause && _pause->remindersInFlight > 0) {
        _pause->clearWhenAnswered = true;
    } else {
        clearReminders(*regId);
    }
}

void GameNatifications::handlerRegistered(const std::string& regId) {
    AmbrixGameFrameworkAddons::instance().gcm().clearBadge();
    clearReminders(regId);
}

void GameNatifications::setReminder(const std::shared_ptr<Pause>& pause, const std::string& regId,
                                    const char* titleWord, const char* messageWord, std::int64_t delayMs) {
    ++pause->remindersInFlight;
    std::weak_ptr<bool> alive = _alive;
    // One generic lambda serves as both the success and the failure answer, so a failed request
    // lowers the count too and cannot leave a return waiting.
    auto answered = [alive, this, pause](auto&&) {
        if (alive.lock()) reminderAnswered(pause);
    };
    GameConnector::instance().activateNatififivation(appId(), regId, word(titleWord), word(messageWord), delayMs,
                                                     answered, answered);
}

void GameNatifications::reminderAnswered(const std::shared_ptr<Pause>& pause) {
    --pause->remindersInFlight;
    activate(false);
    // With two reminders under way and the player already back, the first answer leaves a count of
    // 1 and stops here; the second reaches 0 and sends the clear.
    if (pause->remindersInFlight > 0 || !pause->clearWhenAnswered) return;
    pause->clearWhenAnswered = false;
    if (auto regId = AmbrixGameFrameworkAddons::instance().gcm().getRegId()) clearReminders(*regId);
}

void GameNatifications::clearReminders(const std::string& regId) const {
    GameConnector::instance().deactivateAllNatififivation(
        appId(), regId, [](const nlohmann::json&) { debugLine("GameNatifications: reminders cleared"); },
        [](const std::string& error) { debugLine("GameNatifications: reminders not cleared: " + error); });
}

}  // namespace game
