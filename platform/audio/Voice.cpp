#include "platform/audio/Voice.hpp"

#include <algorithm>

namespace audio {
namespace {

// Adds `run` frames of one layout into interleaved stereo. The gains already hold the
// sample scale, so a 16-bit sample costs one conversion and one multiply, as a float does.
template <int Channels, class Sample>
void addRun(const Sample* from, float* to, std::size_t run, float left, float right) {
    for (std::size_t i = 0; i < run; ++i) {
        const auto l = static_cast<float>(from[Channels * i]);
        const auto r = static_cast<float>(from[Channels * i + Channels - 1]);
        to[2 * i] += l * left;
        to[2 * i + 1] += r * right;
    }
}

}  // namespace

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

void Voice::addFrames(float* to, std::size_t run) const {
    const std::size_t at = static_cast<std::size_t>(_frame) * static_cast<std::size_t>(_sound->channels());
    const bool stereo = _sound->channels() == 2;
    const auto pcm16 = _sound->pcm16();
    if (!pcm16.empty()) {
        const float left = _left * SoundBuffer::PCM16_SCALE;
        const float right = _right * SoundBuffer::PCM16_SCALE;
        if (stereo)
            addRun<2>(pcm16.data() + at, to, run, left, right);
        else
            addRun<1>(pcm16.data() + at, to, run, left, right);
        return;
    }
    const float* samples = _sound->float32().data() + at;
    if (stereo)
        addRun<2>(samples, to, run, _left, _right);
    else
        addRun<1>(samples, to, run, _left, _right);
}

std::optional<std::size_t> Voice::mixInto(float* out, std::size_t frames) {
    if (_sound == nullptr) return std::nullopt;
    const std::uint32_t end = _sound->frames();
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
        addFrames(out + 2 * done, run);
        done += run;
        _frame += static_cast<std::uint32_t>(run);
    }
}

}  // namespace audio
