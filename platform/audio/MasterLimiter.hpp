#pragma once
#include <cstddef>

namespace audio {

// The master bus's peak limiter, so that however many channels sound together the output
// never reaches full scale. A frame whose louder side would pass CEILING pulls the gain
// down at once, just enough (no overshoot, no look-ahead); the gain then recovers toward 1
// with a time constant of RELEASE_MS. While the gain is 1 and the sum stays at or below
// the ceiling the samples pass untouched, so one sound at its normal level (the library's
// sounds peak near -3 dB) is never changed.
//
// Invariant: every output sample is within ±CEILING (to a float step). It runs on the mixing thread: no
// allocation, no lock, and the same input always gives the same output.
class MasterLimiter {
public:
    static constexpr float CEILING = 0.9f;
    static constexpr double RELEASE_MS = 60;

    MasterLimiter();
    // `frames` interleaved stereo frames, in place.
    void process(float* stereo, std::size_t frames);
    float gain() const { return 1 - _reduction; }

private:
    float _decay;  // what is left of the reduction after one frame
    float _reduction = 0;
};

}  // namespace audio
