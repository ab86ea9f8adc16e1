#pragma once
#include <cstddef>
#include <vector>

namespace test {

// Drives the mixer by hand in tests: it takes the backend away, so nothing mixes by
// itself, and keeps every frame it mixes (interleaved stereo) for the test to read.
class RecordingMixer {
public:
    RecordingMixer();

    // Mixes `frames` more frames as one block.
    void mixFrames(std::size_t frames);
    // Mixes the frames of `ms` milliseconds at the mixer's rate, as one block.
    void mixMs(double ms);

    std::size_t frames() const { return _recorded.size() / 2; }
    float left(std::size_t frame) const { return _recorded.at(2 * frame); }
    float right(std::size_t frame) const { return _recorded.at(2 * frame + 1); }
    void clear() { _recorded.clear(); }

private:
    std::vector<float> _recorded;
};

}  // namespace test
