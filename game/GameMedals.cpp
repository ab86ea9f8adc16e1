#include "game/GameMedals.hpp"

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/extensions/AmbrixGameCenterModule.hpp"
#include "framework/extensions/AmbrixGoogleGameServiceModule.hpp"
#include "game/GameEngine.hpp"

namespace game {

namespace {

// The service modules gain their achievement reports separately; until a module offers
// takeAchievement, a medal meant for it is reported nowhere, as on the web.
template <class Module>
void takeAchievement(Module& module, const std::string& id, double percent) {
    if constexpr (requires { module.takeAchievement(id, percent); }) module.takeAchievement(id, percent);
}
template <class Module>
void takeAchievement(Module& module, const std::string& id) {
    if constexpr (requires { module.takeAchievement(id); }) module.takeAchievement(id);
}

}  // namespace

void GameMedals::unlock(const std::string& id, double percent) {
    auto medal = GameEngine::instance().getGameStructure().getMedalStructureByID(id);
    if (!medal) return;
    auto& core = ambrix::AmbrixGameFramework::instance();
    auto& hub = ambrix::AmbrixGameFrameworkAddons::instance();
    if (core.isIOs() && !medal->iOsID().empty()) {
        takeAchievement(hub.gamecenter(), medal->iOsID(), percent);
    } else if (core.isAndroid() && !medal->androidID().empty()) {
        if (percent >= EARNED_PERCENT) takeAchievement(hub.google_game_service(), medal->androidID());
    }
}

}  // namespace game
