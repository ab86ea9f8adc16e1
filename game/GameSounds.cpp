#include "game/GameSounds.hpp"

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "framework/media/AmbrixGameFrameworkSound.hpp"
#include "game/depositary/GameMediaDepositary.hpp"

namespace game {

void playGameSound(const char* name) {
    auto media = ambrix::AmbrixGameFrameworkDepositaryManager::instance().getMedia(GameMediaDepositary::NAME, name);
    ambrix::AmbrixGameFramework::instance().sound().play(media);
}

}  // namespace game
