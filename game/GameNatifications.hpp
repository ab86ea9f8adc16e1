#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace game {

// What the game does when the player leaves it and comes back. Going to the background it
// sends the changed player record to the game server (logged-in players only), asks the
// server for the lives and daily push reminders (when a push registration id exists), and
// drops the stage's frame rate to 0 once the first of those requests has answered, or at
// once when none was sent; the connector's time-out makes a silent server count as an
// answer, so every move to the background ends at 0. Coming back restores
// `currentFrameRate`, clears the badge and asks the server to drop the reminders, once the
// reminder requests of the same pause have answered, so a late set cannot outlive the
// clear. Invariant: the frame rate is 0 only while `activated` is false.
class GameNatifications : public platform::Singleton<GameNatifications> {
public:
    static constexpr double LIVES_SHORTEST_DELAY_MS = 1800000;
    static constexpr double DAILY_PERIOD_MS = 86400000;
    // Dictionary words of the two reminders.
    static constexpr const char* LIFE_TITLE = "life_title";
    static constexpr const char* LIFE_DESC = "life_desc";
    static constexpr const char* DAILY_TITLE = "life_title_2";
    static constexpr const char* DAILY_DESC = "life_desc_2";

    explicit GameNatifications(Token);
    ~GameNatifications();
    void onCreated();

    // Sends the player record to the game server when it changed since the last save sent.
    // The flag is cleared as the save goes out and set again when it fails, so a change
    // made while the save is on its way is sent next time. False when nothing was sent.
    bool save();

    // The frame rate to return to in the foreground.
    double currentFrameRate = 60;
    bool activated() const { return _activated; }

private:
    // The reminder requests of one move to the background, and whether a return is waiting
    // for them before it clears the reminders.
    struct Pause {
        int remindersInFlight = 0;
        bool clearWhenAnswered = false;
    };

    void activate(bool value);
    void handlerDeactive();
    void handlerActive();
    void handlerRegistered(const std::string& regId);
    // Asks the server for one reminder, counted in the pause until it answers.
    void setReminder(const std::shared_ptr<Pause>& pause, const std::string& regId, const char* titleWord,
                     const char* messageWord, std::int64_t delayMs);
    void reminderAnswered(const std::shared_ptr<Pause>& pause);
    void clearReminders(const std::string& regId) const;

    bool _activated = true;
    std::shared_ptr<Pause> _pause;
    // Answers that arrive after the singleton is gone find this expired.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::vector<platform::Subscription> _subscriptions;
};

}  // namespace game
