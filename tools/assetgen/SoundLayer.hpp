#pragma once
#include <vector>

namespace assetgen {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

// A band-pass that shapes a layer, like one resonance of a vocal tract.
struct Formant {
    double hz;
    double q;
};

// One voice of a synthesised sound: a source, a pitch path and an envelope. Sounds are
// recipes of such layers, so each effect is data rather than code of its own.
struct SoundLayer {
    Wave wave = Wave::Sine;
    double start = 0;   // seconds from the start of the sound
    double length = 0.1;
    // Pitch path in Hz, its points spread evenly over the length and glided between
    // exponentially. For noise it is the centre of a band-pass; empty leaves noise white.
    std::vector<double> hz{440};
    double bandQ = 1;  // of the noise band
    double vibratoHz = 0;
    double vibratoDepth = 0;  // as a fraction of the pitch
    double wander = 0;        // slow random pitch drift, as a fraction of the pitch
    double level = 1;
    double attack = 0.005;  // seconds of linear rise
    double decay = 0;       // time constant of the exponential fall after the rise; 0 holds
    double lowPassHz = 0;   // 0: no low-pass
    std::vector<Formant> formants;  // summed band-passes the layer goes through; none: dry
    double pan = 0;                 // -1 left .. 1 right, in stereo sounds
};

}  // namespace assetgen
