/*
 * Forwards a medal to the achievement service of the platform the game runs on, and opens that
 * service's own list. Both entry points branch on the framework's platform flags and do nothing
 * where neither iOS nor Android is reported.
 */
#include "game/GameMedals.hpp"

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/extensions/AmbrixGameCenterModule.hpp"
#include "framework/extensions/AmbrixGoogleGameServiceModule.hpp"
#include "game/GameEngine.hpp"

namespace game {

void GameMedals::unlock(const std::string& id, double percent) {
    auto medal = GameEngine::instance().getGameStructure().getMedalStructureByID(id);
    if (!medal) return;
    auto& core = ambrix::AmbrixGameFramework::instance();
    auto& hub = ambrix::AmbrixGameFrameworkAddons::instance();
    if (core.isIOs() && !medal->iOsID().empty()) {
        hub.gamecenter().takeAchievement(medal->iOsID(), percent);
    } else if (core.isAndroid() && !medal->androidID().empty()) {
        // A report of 40 percent reaches Game Center as progress but sends nothing here; 100 does.
        if (percent >= EARNED_PERCENT) hub.google_game_service().takeAchievement(medal->androidID());
    }
}

void GameMedals::show() {
    auto& core = ambrix::AmbrixGameFramework::instance();
    auto& hub = ambrix::AmbrixGameFrameworkAddons::instance();
    if (core.isIOs()) {
        hub.gamecenter().showAchievements();
    } else if (core.isAndroid()) {
        hub.google_game_service().showAchievements();
    }
}

}  // namespace game
