#include "framework/media/AmbrixGameFrameworkMusic.hpp"

#include "framework/core/AmbrixGameFramework.hpp"

namespace ambrix {

AmbrixGameFrameworkMusic::AmbrixGameFrameworkMusic(Token) {
    auto stored = AmbrixGameFramework::instance().getLocalStore(AmbrixGameFramework::MUSIC);
    setMusic(!stored || !stored->is_boolean() || stored->get<bool>());
}

void AmbrixGameFrameworkMusic::setMusic(bool on) {
    _music = on;
    _factor = on ? _volume : 0;
    AmbrixGameFramework::instance().setLocalStore(AmbrixGameFramework::MUSIC, on);
}

void AmbrixGameFrameworkMusic::activate(bool how) {
    if (!_music) return;
    _factor = how ? _volume : 0;
}

}  // namespace ambrix
