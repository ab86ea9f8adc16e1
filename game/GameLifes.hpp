#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/timers/AmbrixGameFrameworkTimer.hpp"
#include "game/LifeList.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace pyrel {
class TextField;
}

namespace game {

// The player's lives, regenerated one at a time. While lives are missing a life period
// runs from the start stored in the player store; its length is the life list's entry
// for the number missing. Every synchronisation measures from that stored start on the
// wall clock, so closed and background time count in full; in between, a countdown of
// one tick a second of rendered frames shows the time left. Bound text fields are held
// weakly and dropped once their screen is gone.
// Invariant: a period runs (period length above 0) only while lives are below the maximum.
class GameLifes : public platform::Singleton<GameLifes> {
public:
    explicit GameLifes(Token);

    bool isHasLife() const { return _lifes > 0; }
    // Spends a life, keeping the time already run towards the next one; false without one.
    bool getOneLife();
    // Adds a life, keeping the running period's start; false at the maximum.
    bool addOneLife();
    // Milliseconds until every life is back, the running period counted in full.
    double getDelayForAllLifes() const;
    // Binds a lives field ("9/9") and a time field ("09:59", empty when full).
    void addTextFiledsToUpdate(const std::shared_ptr<pyrel::TextField>& lifesField,
                               const std::shared_ptr<pyrel::TextField>& timeField);

    std::uint32_t lifes() const { return _lifes; }
    std::uint32_t maximum() const { return _list.maximum(); }
    std::uint32_t secondsLeft() const { return _secondsLeft; }

private:
    using Fields = std::vector<std::weak_ptr<pyrel::TextField>>;

    std::uint32_t missing() const { return _lifes < maximum() ? maximum() - _lifes : 0; }
    void synchronise();
    void startPeriod();
    void tick();
    void save(std::uint32_t lifes, double periodStartMs);
    void updateFields();
    void updateTimeFields();

    LifeList _list;
    std::uint32_t _lifes = 0;
    std::uint32_t _secondsLeft = 0;
    std::uint32_t _periodLength = 0;
    // A member, so its callbacks never outlive this object.
    ambrix::AmbrixGameFrameworkTimer _countdown;
    Fields _lifesFields;
    Fields _timeFields;
    platform::Subscription _background;
    platform::Subscription _foreground;
};

}  // namespace game
