#pragma once
#include <string>

#include "platform/core/Singletons.hpp"

namespace game {

// Turns the game's medal ids into achievements of the platform's game service: Game
// Center on iOS (with the progress), Google Play games on Android (earned medals only);
// the web edition reports none. The platform ids come from the game configuration; a
// medal it lacks, or one without an id on this platform, is reported nowhere.
class GameMedals : public platform::Singleton<GameMedals> {
public:
    // The first completed row of a round in packs "1" to "6".
    static constexpr const char* CRASH_FIRST_HOUSE = "Crash First House";
    static constexpr const char* CRASH_FIRST_CAR = "Crash First Car";
    static constexpr const char* CRASH_FIRST_TANK = "Crash First Tank";
    static constexpr const char* CRASH_FIRST_BOAT = "Crash First Boat";
    static constexpr const char* CRASH_FIRST_ROCKET = "Crash First Rocket";
    static constexpr const char* CRASH_FIRST_MOON_LAB = "Crash First Moon Lab";
    // Google Play knows only earned achievements: a report below this percent is dropped.
    static constexpr double EARNED_PERCENT = 100;

    explicit GameMedals(Token) {}

    void unlock(const std::string& id, double percent = 100);
};

}  // namespace game
