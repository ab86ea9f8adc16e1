/*
 * Turns elapsed milliseconds into a capped whole number of spins; NaN fails the day test and gives
 * 0.
 */
#include "game/forms/DailyBonus.hpp"

#include <algorithm>

#include "platform/core/Numbers.hpp"

namespace game {

std::uint32_t DailyBonus::spins(double elapsedMs) {
    const double days = platform::roundHalfUp(elapsedMs / DAY_MS);
    if (!(days >= 1)) return 0;
    return static_cast<std::uint32_t>(std::min(days, static_cast<double>(MOST_SPINS)));
}

}  // namespace game
