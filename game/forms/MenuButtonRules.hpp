#pragma once
#include <set>
#include <string>

namespace game {

// Which of the menu's buttons an edition hides: the kids edition shows no social or
// more-games buttons, the partner's web edition no store or leaderboard buttons, and the
// kids edition on Android no game-services buttons.
struct MenuEdition {
    std::string gameType;  // the hub's edition type
    std::string partner;   // the partner mark of the web edition; empty elsewhere
    bool android = false;
};

std::set<std::string> hiddenMenuButtons(const MenuEdition& edition);

}  // namespace game
