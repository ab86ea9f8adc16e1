#include "platform/audio/Voice.hpp"

#include <algorithm>

namespace audio {

void Voice::start(const Start& start) {
    _sound = start.sound;
    _startFrame = start.startFrame;
    _frame = start.startFrame;
    _playsLeft = std::max<std::uint32_t>(start.plays, 1);
    setLevels(start.volume, start.pan);
}

// Linear pan law: the far side fades out, the near side keeps the full level.
void Voice::setLevels(float volume, float pan) {
    _left = volume * (pan > 0 ? 1 - pan : 1);
    _right = volume * (pan < 0 ? 1 + pan : 1);
}

std::optional<std::size_t> Voice::mixInto(float* out, std::size_t frames) {
    if (_sound == nullptr) return std::nullopt;
    const float* samples = _sound->stereo().data();
    const std::uint32_t end = _sound->frames();
    // Gains in locals: the output could alias the members, which would keep the loop from
    // being vectorised.
    const float left = _left;
    const float right = _right;
    std::size_t done = 0;
    while (true) {
        if (_frame >= end) {
            // Each repeat starts again from the start position; a start at the very end
            // has nothing to repeat.
            if (_playsLeft <= 1 || _startFrame >= end) {
                _sound = nullptr;
                return done;
            }
            --_playsLeft;
            _frame = _startFrame;
        }
        if (done == frames) return std::nullopt;
        const std::size_t run = std::min<std::size_t>(frames - done, end - _frame);
        const float* from = samples + 2 * static_cast<std::size_t>(_frame);
        float* to = out + 2 * done;
        for (std::size_t i = 0; i < 2 * run; i += 2) {
            to[i] += from[i] * left;
            to[i + 1] += from[i + 1] * right;
        }
        done += run;
        _frame += static_cast<std::uint32_t>(run);
    }
}

}  // namespace audio
