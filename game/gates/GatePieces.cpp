/*
 * Supplies the gates with texture panels, frame counts converted to the stage's rate and delayed
 * steps, reaching the store, the engine and the framework through their singletons.
 */
#include "game/gates/GatePieces.hpp"


#include <vector>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "game/GameEngine.hpp"
#include "game/depositary/GameFormDepositary.hpp"

namespace game::gates {

std::shared_ptr<pyrel::Image> makePanel(const std::string& textureName) {
    auto textures = ambrix::AmbrixGameFrameworkDepositaryManager::instance().getTextures(GameFormDepositary::NAME, textureName);
    auto panel = std::make_shared<pyrel::Image>(textures.empty() ? nullptr : textures.front());
    panel->setTouchable(true);
    return panel;
}

std::uint32_t framesAt60(double frames) { return GameEngine::instance().getNewFrames(frames); }

// The framework's delay takes the step first and the count second, the reverse of this function.
void afterFrames(std::uint32_t frames, std::function<void()> step) {
    ambrix::AmbrixGameFramework::instance().delay(std::move(step), frames);
}

}  // namespace game::gates
