/*
 * Builds sounds at the mixer's rate from float or 16-bit samples. Both factories check the layout,
 * copy or resample through atMixerRate() where needed, and hand the result to the private
 * constructor, which derives the frame count. One template serves both sample types: the toFloat()
 * and store() overloads carry values into float for the arithmetic and back. Bad input ends as an
 * empty sound, not as a null pointer.
 */
#include "platform/audio/SoundBuffer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Numbers.hpp"

namespace audio {
namespace {

bool validLayout(std::size_t samples, int channels, int sampleRate) {
    // At least one whole frame is required: atMixerRate() computes inFrames - 1, which would wrap
    // at zero.
    return (channels == 1 || channels == 2) && sampleRate > 0 && samples >= static_cast<std::size_t>(channels);
}

float toFloat(float sample) { return std::isfinite(sample) ? sample : 0.0f; }
float toFloat(std::int16_t sample) { return static_cast<float>(sample); }

void store(float value, float& into) { into = value; }
void store(float value, std::int16_t& into) {
    // Rounds before clamping, so 32767.6 becomes 32768 and is then held at 32767 instead of
    // wrapping to a negative sample.
    into = static_cast<std::int16_t>(std::clamp(std::lrint(value), -32768l, 32767l));
}

// The samples at the mixer's rate with the same layout: copied as they are at that rate
// (non-finite floats silenced), otherwise interpolated linearly between the two nearest
// input frames, the last input frame holding to the end. Empty when too long.
template <class Sample>
std::vector<Sample> atMixerRate(std::span<const Sample> samples, int channels, int sampleRate) {
    const auto width = static_cast<std::size_t>(channels);
    const std::size_t inFrames = samples.size() / width;
    std::vector<Sample> out;
    if (sampleRate == SoundBuffer::RATE) {
        if (inFrames > SoundBuffer::MAX_FRAMES) return out;
        out.resize(inFrames * width);
        for (std::size_t i = 0; i < out.size(); ++i) store(toFloat(samples[i]), out[i]);
        return out;
    }
    // Input frames to advance per output frame. Three frames at 22050 give a step of 0.5 and six
    // output frames, read at 0, 0.5, 1, 1.5, 2 and 2.5. For the last one both neighbours are frame
    // 2, so it holds that value.
    const double step = static_cast<double>(sampleRate) / SoundBuffer::RATE;
    const double outFrames = platform::roundHalfUp(static_cast<double>(inFrames) / step);
    // Compared as a double, before the cast below, which is undefined for a value that does not
    // fit.
    if (outFrames > SoundBuffer::MAX_FRAMES) return out;
    out.resize(static_cast<std::size_t>(outFrames) * width);
    for (std::size_t i = 0; i < out.size() / width; ++i) {
        const double at = static_cast<double>(i) * step;
        const std::size_t before = std::min(static_cast<std::size_t>(at), inFrames - 1);
        const std::size_t after = std::min(before + 1, inFrames - 1);
        const float weight = static_cast<float>(std::min(at - static_cast<double>(before), 1.0));
        for (std::size_t c = 0; c < width; ++c) {
            const float a = toFloat(samples[before * width + c]);
            const float b = toFloat(samples[after * width + c]);
            store(a * (1.0f - weight) + b * weight, out[i * width + c]);
        }
    }
    return out;
}

}  // namespace

SoundBuffer::SoundBuffer(std::vector<std::int16_t> pcm16, std::vector<float> float32, int channels)
    : _pcm16(std::move(pcm16)), _float32(std::move(float32)), _channels(channels) {
    // At most one vector has samples, so the sum is that one's size. The factories have bounded
    // the frames by MAX_FRAMES, so the cast loses nothing.
    _frames = static_cast<std::uint32_t>((_pcm16.size() + _float32.size()) / static_cast<std::size_t>(_channels));
}

std::shared_ptr<const SoundBuffer> SoundBuffer::fromSamples(std::span<const float> samples, int channels, int sampleRate) {
    // One channel, whatever was passed: the constructor divides by the count, and `channels` may
    // be 0 here.
    if (!validLayout(samples.size(), channels, sampleRate)) return std::shared_ptr<const SoundBuffer>(new SoundBuffer({}, {}, 1));
    auto converted = atMixerRate(samples, channels, sampleRate);
    return std::shared_ptr<const SoundBuffer>(new SoundBuffer({}, std::move(converted), channels));
}

std::shared_ptr<const SoundBuffer> SoundBuffer::fromPcm16(std::vector<std::int16_t> samples, int channels, int sampleRate) {
    if (!validLayout(samples.size(), channels, sampleRate)) return std::shared_ptr<const SoundBuffer>(new SoundBuffer({}, {}, 1));
    // The decoder's own buffer is kept when it is already at the mixer's rate.
    if (sampleRate == RATE && samples.size() / static_cast<std::size_t>(channels) <= MAX_FRAMES) {
        // Drops an incomplete last frame: 7 stereo samples become 6, which is three frames.
        samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));
        return std::shared_ptr<const SoundBuffer>(new SoundBuffer(std::move(samples), {}, channels));
    }
    auto converted = atMixerRate(std::span<const std::int16_t>(samples), channels, sampleRate);
    return std::shared_ptr<const SoundBuffer>(new SoundBuffer(std::move(converted), {}, channels));
}

float SoundBuffer::sample(std::uint32_t frame, int side) const {
    // `frame` must be below frames(). In stereo, the right sample of frame 3 is at 3 * 2 + 1 = 7;
    // in mono, either side reads index 3.
    const std::size_t at = static_cast<std::size_t>(frame) * static_cast<std::size_t>(_channels) +
                           (_channels == 2 && side == 1 ? 1u : 0u);
    return _pcm16.empty() ? _float32[at] : static_cast<float>(_pcm16[at]) * PCM16_SCALE;
}

}  // namespace audio
