#pragma once
#include "platform/core/Singletons.hpp"

namespace ambrix {

// The sound-effect player. The on/off switch is kept in the core settings store under
// "sound" (read once at creation, written on every change); the current factor is the
// volume while sound is on, 0 while it is off. The sounding channels join this class with
// the audio mixer; until then deactivation only marks the player inactive.
class AmbrixGameFrameworkSound : public platform::Singleton<AmbrixGameFrameworkSound> {
public:
    explicit AmbrixGameFrameworkSound(Token);

    void activate(bool how) { _active = how; }
    bool active() const { return _active; }
    bool sound() const { return _sound; }
    void setSound(bool on);
    double volume() const { return _volume; }
    void setVolume(double volume) { _volume = volume; }
    double currentFactor() const { return _factor; }

private:
    bool _sound = true;
    bool _active = true;
    double _volume = 1;
    double _factor = 1;
};

}  // namespace ambrix
