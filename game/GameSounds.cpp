/*
 * Looks a sound up by its class name in the game's media store and hands the result, with the
 * channel name, to the sound player.
 */
#include "game/GameSounds.hpp"

#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "framework/media/AmbrixGameFrameworkSound.hpp"
#include "game/depositary/GameMediaDepositary.hpp"

namespace game {

void playGameSound(const std::string& soundClass, const std::string& channel) {
    auto media = ambrix::AmbrixGameFrameworkDepositaryManager::instance().getMedia(GameMediaDepositary::NAME, soundClass);
    ambrix::AmbrixGameFrameworkSound::instance().play(media, channel);
}

}  // namespace game
