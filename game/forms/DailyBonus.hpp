#pragma once
#include <cstdint>

namespace game {

// The daily bonus: one free wheel spin per day since the last bonus, a day counted from
// half a day on (the count rounds half up), never more than three at once.
struct DailyBonus {
    static constexpr double DAY_MS = 86'400'000;
    static constexpr std::uint32_t MOST_SPINS = 3;

    // Spins earned `elapsedMs` after the last bonus; 0 below half a day or on a clock
    // that runs behind the last bonus.
    static std::uint32_t spins(double elapsedMs);
};

}  // namespace game
