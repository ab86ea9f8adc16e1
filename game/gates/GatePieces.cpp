#include "game/gates/GatePieces.hpp"


#include <vector>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "framework/media/AmbrixGameFrameworkSound.hpp"
#include "game/GameEngine.hpp"
#include "game/depositary/GameFormDepositary.hpp"
#include "game/depositary/GameMediaDepositary.hpp"

namespace game::gates {

std::shared_ptr<pyrel::Image> makePanel(const std::string& textureName) {
    auto textures = ambrix::AmbrixGameFrameworkDepositaryManager::instance().getTextures(GameFormDepositary::NAME, textureName);
    auto panel = std::make_shared<pyrel::Image>(textures.empty() ? nullptr : textures.front());
    panel->setTouchable(true);
    return panel;
}

void playOn(const std::string& soundClass, const std::string& channel) {
    auto media = ambrix::AmbrixGameFrameworkDepositaryManager::instance().getMedia(GameMediaDepositary::NAME, soundClass);
    ambrix::AmbrixGameFrameworkSound::instance().play(media, channel);
}

std::uint32_t framesAt60(double frames) { return GameEngine::instance().getNewFrames(frames); }

void afterFrames(std::uint32_t frames, std::function<void()> step) {
    ambrix::AmbrixGameFramework::instance().delay(std::move(step), frames);
}

}  // namespace game::gates
