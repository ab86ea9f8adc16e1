#pragma once
#include <vector>

namespace assetgen {

// The sample of one piano key, modelled as a struck string: a sum of inharmonic partials
// (f_n = n f0 sqrt(1 + B n^2), B growing with the register), each decaying at its own
// rate (higher ones faster) in two stages, a quick prompt sound and a slow aftersound;
// two or three slightly detuned strings in the middle and upper registers; a burst of
// filtered hammer noise at the attack, a soft 2 ms onset and a faded tail. The string is
// tuned so that its strong partials sit on the note's nominal pitch. Mono at RATE, peak
// at PEAK_DB; the same key always gives the same samples.
class PianoNote {
public:
    static constexpr int RATE = 44100;
    static constexpr double PEAK_DB = -3;

    // `midi` in MIDI numbering (c4 = 60); keys outside e0..b5 get the nearest register's
    // timbre at their own pitch.
    static std::vector<float> synthesise(int midi);
};

}  // namespace assetgen
