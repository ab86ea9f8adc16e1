#pragma once
#include "platform/core/Singletons.hpp"

namespace ambrix {

// The music player. The on/off switch is kept in the core settings store under "music"
// (read once at creation, written on every change); the current factor is the volume
// while the music is on and the application active, 0 while muted. Tracks and their
// cross-fades join this class with the audio mixer.
class AmbrixGameFrameworkMusic : public platform::Singleton<AmbrixGameFrameworkMusic> {
public:
    explicit AmbrixGameFrameworkMusic(Token);

    void activate(bool how);
    bool music() const { return _music; }
    void setMusic(bool on);
    double volume() const { return _volume; }
    void setVolume(double volume) { _volume = volume; }
    double currentFactor() const { return _factor; }

private:
    bool _music = true;
    double _volume = 1;
    double _factor = 1;
};

}  // namespace ambrix
