/*
 * Renders sound layers one sample at a time and sums them in a shared buffer. For each layer,
 * add() makes an oscillator or noise value, passes it through the formants and the low-pass,
 * applies the envelope and hands it to mix(), which pans it and wraps or places it. finish() then
 * turns the sum into floats at the wanted peak. The order of add() calls matters, since a layer's
 * number goes into its noise seed.
 */
#include "tools/assetgen/LayeredSound.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/assetgen/Biquad.hpp"
#include "tools/assetgen/NoiseSource.hpp"
#include "tools/assetgen/SampleLevels.hpp"

namespace assetgen {
namespace {

constexpr double RATE = LayeredSound::RATE;
constexpr double PI = std::numbers::pi;
constexpr double RELEASE_SECONDS = 0.005;
constexpr double EDGE_SECONDS = 0.003;
constexpr double WANDER_POINTS_PER_SECOND = 12;
// In samples, about 0.36 ms at 44100 Hz: short enough to follow a gliding band without working out
// new coefficients for every sample.
constexpr std::size_t RETUNE_EVERY = 16;

// Where the pitch path is at `u` (0..1 of the layer), gliding exponentially between points.
double pathAt(const std::vector<double>& path, double u) {
    // The path must not be empty. A single point has to leave here, because size() - 2 below would
    // wrap round.
    if (path.size() == 1) return path.front();
    const double position = std::clamp(u, 0.0, 1.0) * static_cast<double>(path.size() - 1);
    // The limit keeps u = 1 in the last segment with a fraction of 1, so index + 1 stays in range.
    const std::size_t index = std::min(static_cast<std::size_t>(position), path.size() - 2);
    const double fraction = position - static_cast<double>(index);
    const double from = std::max(path[index], 1.0);
    const double to = std::max(path[index + 1], 1.0);
    // Equal steps in u give equal pitch ratios: {150, 45} at u = 0.5 gives about 82 Hz, not the
    // mean of 97.5. The floor of 1 Hz above keeps the ratio defined.
    return from * std::pow(to / from, fraction);
}

// Smooths the step of a saw or square at a phase wrap (polynomial band-limited step).
double polyBlep(double phase, double step) {
    // Just after the wrap the result rises from -1 to 0; just before it, from 0 to 1. Subtracted
    // from a saw, this brings both sides of the jump to 0.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

double oscillator(Wave wave, double phase, double step) {
    switch (wave) {
    case Wave::Sine: return std::sin(2 * PI * phase);
    case Wave::Triangle: return 4 * std::fabs(phase - 0.5) - 1;
    case Wave::Saw: return 2 * phase - 1 - polyBlep(phase, step);
    case Wave::Square: {
        const double naive = phase < 0.5 ? 1 : -1;
        // A square also jumps down at phase 0.5, so the second correction is taken half a cycle
        // away with the opposite sign.
        return naive + polyBlep(phase, step) - polyBlep(std::fmod(phase + 0.5, 1.0), step);
    }
    case Wave::Noise: break;
    }
    return 0;
}

// Band-passed noise keeps about the loudness of white noise, so recipe levels mean the
// same for wide and narrow bands.
double bandGain(double hz, double q) {
    // The noise bandwidth of the band-pass. For 1800 Hz and a q of 0.8 it is about 3534 Hz, so the
    // gain is sqrt(22050 / 3534), about 2.5. The cap of 30 limits very narrow bands.
    const double width = PI / 2 * std::max(hz, 1.0) / std::max(q, 0.05);
    return std::min(std::sqrt(RATE / 2 / width), 30.0);
}

// Slow random drift in -1..1: random points joined by straight lines.
class Wander {
public:
    // Members are initialised in the order they are declared, so _noise must stay declared ahead
    // of the two points drawn from it.
    explicit Wander(std::uint64_t seed) : _noise(seed), _from(_noise.next()), _to(_noise.next()) {}

    // Times must not go backwards between calls, as points already passed are dropped.
    double at(double seconds) {
        const double position = seconds * WANDER_POINTS_PER_SECOND;
        while (position >= static_cast<double>(_segment + 1)) {
            _from = _to;
            _to = _noise.next();
            ++_segment;
        }
        const double fraction = position - static_cast<double>(_segment);
        return _from + (_to - _from) * fraction;
    }

private:
    NoiseSource _noise;
    double _from;
    double _to;
    std::size_t _segment = 0;
};

double envelopeAt(const SoundLayer& layer, double t) {
    const double rise = layer.attack > 0 ? std::min(t / layer.attack, 1.0) : 1.0;
    const double fall = layer.decay > 0 && t > layer.attack ? std::exp(-(t - layer.attack) / layer.decay) : 1.0;
    // Short layers spend at most a quarter of their length on the release: 0.012 s gets 3 ms
    // instead of 5.
    const double release = std::min(RELEASE_SECONDS, layer.length / 4);
    const double left = layer.length - t;
    const double end = left < release ? 0.5 - 0.5 * std::cos(PI * std::max(left, 0.0) / release) : 1.0;
    return rise * fall * end;
}

}  // namespace

// Any channel count but 2 becomes mono. At least one frame is kept, so the modulo in mix() never
// divides by zero.
LayeredSound::LayeredSound(double seconds, int channels, bool loops, std::uint64_t seed)
    : _channels(channels == 2 ? 2 : 1),
      _loops(loops),
      _seed(seed),
      _frames(static_cast<std::size_t>(std::max(std::floor(seconds * RATE + 0.5), 1.0))),
      _mix(_frames * static_cast<std::size_t>(_channels), 0.0) {}

void LayeredSound::add(const std::vector<SoundLayer>& layers) {
    for (const SoundLayer& layer : layers) add(layer);
}

void LayeredSound::add(const SoundLayer& layer) {
    if (layer.hz.empty() && layer.wave != Wave::Noise) return;  // an oscillator needs a pitch
    // Counted after the early return, so a skipped layer leaves the seeds of later ones unchanged.
    const std::uint64_t layerSeed = _seed + 0x9E3779B97F4A7C15ULL * ++_layers;
    NoiseSource noise(layerSeed);
    Wander wander(layerSeed ^ 0xD1B54A32D192ED03ULL);
    Biquad noiseBand;
    Biquad lowPass(Biquad::lowPass(layer.lowPassHz, std::numbers::sqrt2 / 2, RATE));
    std::vector<Biquad> formants;
    for (const Formant& formant : layer.formants) formants.emplace_back(Biquad::bandPass(formant.hz, formant.q, RATE));

    const std::size_t first = static_cast<std::size_t>(std::max(std::floor(layer.start * RATE + 0.5), 0.0));
    const std::size_t count = static_cast<std::size_t>(std::max(layer.length, 0.0) * RATE);
    const bool whiteNoise = layer.wave == Wave::Noise && layer.hz.empty();
    double phase = 0;
    double noiseGain = 1;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t frame = first + i;
        if (!_loops && frame >= _frames) break;
        const double t = static_cast<double>(i) / RATE;
        double hz = whiteNoise ? 0 : pathAt(layer.hz, t / layer.length);
        hz *= (1 + layer.vibratoDepth * std::sin(2 * PI * layer.vibratoHz * t)) * (1 + layer.wander * wander.at(t));

        double value;
        if (layer.wave == Wave::Noise) {
            value = noise.next();
            if (!whiteNoise) {
                // True at i = 0 as well, so the band is tuned before its first sample.
                if (i % RETUNE_EVERY == 0) {
                    noiseBand.retune(Biquad::bandPass(hz, layer.bandQ, RATE));
                    noiseGain = bandGain(hz, layer.bandQ);
                }
                value = noiseGain * noiseBand.process(value);
            }
        } else {
            const double step = std::min(hz / RATE, 0.5);
            value = oscillator(layer.wave, phase, step);
            phase += step;
            phase -= std::floor(phase);
        }
        if (!formants.empty()) {
            double shaped = 0;
            // The formants work side by side on the same input, not in a chain.
            for (Biquad& formant : formants) shaped += formant.process(value);
            value = shaped;
        }
        if (layer.lowPassHz > 0) value = lowPass.process(value);
        mix(frame, layer.level * envelopeAt(layer, t) * value, layer.pan);
    }
}

void LayeredSound::mix(std::size_t frame, double value, double pan) {
    const std::size_t at = (_loops ? frame % _frames : frame) * static_cast<std::size_t>(_channels);
    if (_channels == 1) {
        _mix[at] += value;
        return;
    }
    // Equal-power panning keeps a voice as loud in the middle as at either side.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * PI / 4;
    _mix[at] += value * std::cos(angle);
    _mix[at + 1] += value * std::sin(angle);
}

std::vector<float> LayeredSound::finish(double peakDb) && {
    std::vector<float> samples(_mix.begin(), _mix.end());
    // Fading a loop would leave a dip at each repeat. The fade comes before the peak is set, so a
    // peak it lowers does not hold the level down.
    if (!_loops) {
        const auto edge = static_cast<std::size_t>(EDGE_SECONDS * RATE);
        fadeEdges(samples, _channels, edge, edge);
    }
    normalisePeak(samples, peakDb);
    return samples;
}

}  // namespace assetgen
