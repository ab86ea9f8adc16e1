#pragma once
#include <string>

namespace game {

// The medals a result reports: each pack's "5000 ..." medal, whose progress is the share of
// 5000 steps crushed in that pack over all runs, and pack "1"'s medals for one long run in
// a mode. The pack totals live in the player store under "col_" and the pack id.
struct ResultMedals {
    static constexpr double MEDAL_TOTAL = 5000;

    // Percent of MEDAL_TOTAL, rounded half up, at most 100.
    static double percentOf(double total);
    // Adds `newSteps` (the steps of the run that no earlier result counted) to the pack
    // total, then reports the pack's medal at the total's percent and, for pack "1", the
    // mode's run medal when the run's `score` is above its mark.
    static void check(const std::string& packId, const std::string& modeId, double score, double newSteps);
};

}  // namespace game
