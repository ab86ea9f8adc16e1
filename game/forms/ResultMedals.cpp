/*
 * Adds a run's steps to the pack's stored total, then turns that total, and for one pack the run's
 * own score, into medal unlock calls. The new total is stored before any medal is reported, and
 * the two tables decide which medals a pack and mode can earn. Earlier unlocks are not remembered
 * here, so a medal already reached can be reported again.
 */
#include "game/forms/ResultMedals.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "game/GameMedals.hpp"
#include "game/GameStore.hpp"
#include "game/games/structure/ModeStructure.hpp"
#include "platform/core/Numbers.hpp"

namespace game {

namespace {

constexpr std::array<std::pair<const char*, const char*>, 6> PACK_MEDALS{{{"1", "5000 Houses"},
                                                                           {"2", "5000 Cars"},
                                                                           {"3", "5000 Tanks"},
                                                                           {"4", "5000 Boats"},
                                                                           {"5", "5000 Rockets"},
                                                                           {"6", "5000 Moon Labs"}}};

// Pack "1" only: a run longer than the mark in that mode.
struct RunMedal {
    const char* mode;
    double mark;
    const char* medal;
};
constexpr const char* RUN_MEDALS_PACK = "1";
constexpr std::array<RunMedal, 3> RUN_MEDALS{{{ModeStructure::EASY, 150, "150 Houses"},
                                               {ModeStructure::MEDIUM, 300, "300 Houses"},
                                               {ModeStructure::HARD, 600, "600 Houses"}}};

// A missing or non-numeric record counts as 0, so a pack's first run starts its total from
// nothing.
double storedTotal(const std::string& key) {
    auto value = GameStore::instance().getProperty(key);
    return value && value->is_number() ? value->get<double>() : 0;
}

}  // namespace

double ResultMedals::percentOf(double total) {
    // 1234 steps are 24.68 percent and give 25; 6000 would be 120 and are cut to 100.
    return std::min(100.0, platform::roundHalfUp(total * 100 / MEDAL_TOTAL));
}

void ResultMedals::check(const std::string& packId, const std::string& modeId, double score, double newSteps) {
    const std::string key = GameStore::COL_PREFIX + packId;
    const double total = storedTotal(key) + newSteps;
    GameStore::instance().setProperty(key, total);
    auto& medals = GameMedals::instance();
    for (const auto& [pack, medal] : PACK_MEDALS) {
        if (packId == pack) medals.unlock(medal, percentOf(total));
    }
    if (packId != RUN_MEDALS_PACK) return;
    for (const RunMedal& run : RUN_MEDALS) {
        // The mark itself is not enough: a score of 150 in the easy mode earns nothing, 151 does.
        if (modeId == run.mode && score > run.mark) medals.unlock(run.medal);
    }
}

}  // namespace game
