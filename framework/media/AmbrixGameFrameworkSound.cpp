#include "framework/media/AmbrixGameFrameworkSound.hpp"

#include "framework/core/AmbrixGameFramework.hpp"

namespace ambrix {

AmbrixGameFrameworkSound::AmbrixGameFrameworkSound(Token) {
    auto stored = AmbrixGameFramework::instance().getLocalStore(AmbrixGameFramework::SOUND);
    setSound(!stored || !stored->is_boolean() || stored->get<bool>());
}

void AmbrixGameFrameworkSound::setSound(bool on) {
    _sound = on;
    _factor = on ? _volume : 0;
    AmbrixGameFramework::instance().setLocalStore(AmbrixGameFramework::SOUND, on);
}

}  // namespace ambrix
