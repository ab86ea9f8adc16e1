/*
 * Detaches the mixer's backend, then appends each block mixed on request to one growing buffer.
 */
#include "tests/support/RecordingMixer.hpp"

#include "platform/audio/Mixer.hpp"
#include "platform/core/Numbers.hpp"

namespace test {

RecordingMixer::RecordingMixer() { audio::Mixer::instance().setBackend(nullptr); }

void RecordingMixer::mixFrames(std::size_t frames) {
    // Counts samples, two per frame: after 100 recorded frames the next block starts at 200.
    const std::size_t at = _recorded.size();
    _recorded.resize(at + 2 * frames);
    audio::Mixer::instance().mix(_recorded.data() + at, frames);
}

void RecordingMixer::mixMs(double ms) {
    mixFrames(platform::roundToUnsigned(ms * audio::SoundBuffer::RATE / 1000.0));
}

}  // namespace test
