/*
 * Paces the mixer without a device: each poll turns the steady time since construction into a
 * total of frames due, then mixes the shortfall block by block into one reused buffer.
 */
#include "platform/audio/NullMixerBackend.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/Mixer.hpp"
#include "platform/audio/SoundBuffer.hpp"
#include "platform/loop/Runtime.hpp"

namespace audio {

NullMixerBackend::NullMixerBackend(Mixer& mixer, const std::string& reason)
    : _mixer(mixer), _originMs(platform::Runtime::instance().clock().steadyMs()), _scratch(2 * BLOCK_FRAMES) {
    platform::Runtime::instance().trace().write("audio: no sound device (" + reason + "), mixing silently");
}

void NullMixerBackend::poll() {
    const double elapsedMs = platform::Runtime::instance().clock().steadyMs() - _originMs;
    const double dueFrames = std::floor(elapsedMs * SoundBuffer::RATE / 1000.0);
    if (!(dueFrames > static_cast<double>(_mixedFrames))) return;
    const auto due = static_cast<std::uint64_t>(dueFrames);
    const auto maxCatchUp = static_cast<std::uint64_t>(MAX_CATCH_UP_MS * SoundBuffer::RATE / 1000.0);
    // Skipped frames count as mixed. After a 5 s stall from the start, 220500 frames are due, the
    // count jumps to 176400 and 44100 are mixed. The inner min keeps the subtraction from wrapping
    // in the first second.
    _mixedFrames = std::max(_mixedFrames, due - std::min(due, maxCatchUp));
    while (_mixedFrames < due) {
        const std::size_t block = static_cast<std::size_t>(std::min<std::uint64_t>(BLOCK_FRAMES, due - _mixedFrames));
        _mixer.mix(_scratch.data(), block);
        _mixedFrames += block;
    }
}

}  // namespace audio
