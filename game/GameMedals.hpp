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
    // The wheel of fortune's jackpot, a spin that wins nothing, a granted daily bonus.
    static constexpr const char* JACKPOT = "Jackpot";
    static constexpr const char* LOOSER = "Looser";
    static constexpr const char* RETURN = "Return";
    // The first completed row of a round in packs "1" to "6".
    static constexpr const char* CRASH_FIRST_HOUSE = "Crash First House";
    static constexpr const char* CRASH_FIRST_CAR = "Crash First Car";
    static constexpr const char* CRASH_FIRST_TANK = "Crash First Tank";
    static constexpr const char* CRASH_FIRST_BOAT = "Crash First Boat";
    static constexpr const char* CRASH_FIRST_ROCKET = "Crash First Rocket";
    static constexpr const char* CRASH_FIRST_MOON_LAB = "Crash First Moon Lab";
    // Every result in packs "1" to "6", with the pack's total out of 5000 as the percent.
    static constexpr const char* CRASH_5000_HOUSES = "5000 Houses";
    static constexpr const char* CRASH_5000_CARSS = "5000 Cars";
    static constexpr const char* CRASH_5000_TANKS = "5000 Tanks";
    static constexpr const char* CRASH_5000_BOATS = "5000 Boats";
    static constexpr const char* CRASH_5000_ROCKETS = "5000 Rockets";
    static constexpr const char* CRASH_5000_MOON_LABS = "5000 Moon Labs";
    // A result in pack "1" with more steps than these, in modes easy, medium and hard.
    static constexpr const char* CRASH_150_HOUSES = "150 Houses";
    static constexpr const char* CRASH_300_HOUSES = "300 Houses";
    static constexpr const char* CRASH_600_HOUSES = "600 Houses";
    // Google Play knows only earned achievements: a report below this percent is dropped.
    static constexpr double EARNED_PERCENT = 100;

    explicit GameMedals(Token) {}

    void unlock(const std::string& id, double percent = 100);
    // The platform's achievements view; nothing on the web.
    void show();
};

}  // namespace game
