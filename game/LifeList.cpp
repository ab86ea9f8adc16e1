/*
 * Copies the rules' life list into whole seconds once, at construction; both queries then answer
 * from that copy.
 */
#include "game/LifeList.hpp"

#include <algorithm>

#include "game/games/structure/GameStructure.hpp"
#include "platform/core/Numbers.hpp"

namespace game {

LifeList::LifeList(const GameStructure& rules) {
    nlohmann::json list = rules.life();
    if (!list.is_array()) return;
    for (const auto& entry : list)
        _seconds.push_back(entry.is_number() ? platform::roundToUnsigned(entry.get<double>()) : 0);
}

std::uint32_t LifeList::periodSeconds(std::uint32_t missing) const {
    return missing >= 1 && missing <= maximum() ? _seconds[missing - 1] : 0;
}

// With periods of 60, 120 and 300 seconds, two missing lives give 60 + 120 = 180; a larger count
// such as 9 stops at maximum() and gives 480.
std::uint64_t LifeList::secondsToRefill(std::uint32_t missing) const {
    std::uint64_t total = 0;
    for (std::uint32_t n = 1; n <= std::min(missing, maximum()); ++n) total += periodSeconds(n);
    return total;
}

}  // namespace game
