#include "tools/assetgen/PianoNote.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/assetgen/Biquad.hpp"
#include "tools/assetgen/NoiseSource.hpp"
#include "tools/assetgen/NoteNames.hpp"
#include "tools/assetgen/SampleLevels.hpp"

namespace assetgen {
namespace {

constexpr double RATE = PianoNote::RATE;
// Where the hammer meets the string, as a fraction of its length: partials with a node
// near that point come out quiet, as on a real instrument.
constexpr double STRIKE_POINT = 1.0 / 7.3;
constexpr double HIGHEST_PARTIAL_HZ = 9000;
constexpr int MOST_PARTIALS = 32;
// Losses that grow with the square of frequency: upper partials die first.
constexpr double DAMPING_PER_HZ2 = 1.2e-6;
// The soundboard radiates little below this, so bass notes get their pitch from the
// upper partials, as real ones do.
constexpr double RADIATION_KNEE_HZ = 90;
constexpr double ONSET_SECONDS = 0.002;
constexpr double STRIKE_SECONDS = 0.003;
constexpr double TAIL_SECONDS = 0.05;
constexpr double HAMMER_SECONDS = 0.02;
constexpr double HAMMER_RISE_SECONDS = 0.0015;
constexpr double HAMMER_DECAY_SECONDS = 0.004;
constexpr double HAMMER_LEVEL = 0.4;  // the knock's peak against the strings' peak
// The share and time constant of the quick first decay of a piano tone.
constexpr double PROMPT_SHARE = 0.6;
constexpr double PROMPT_SECONDS = 0.12;

// Everything that depends on where the key sits on the keyboard.
struct Voicing {
    double seconds;
    double inharmonicity;
    double fundamentalDecaySeconds;
    double tilt;  // partial amplitudes fall as 1 / n^tilt
    std::vector<double> detuneCents;
};

Voicing voicingOf(int midi) {
    const double height = std::clamp((midi - NoteNames::LOWEST) / double(NoteNames::HIGHEST - NoteNames::LOWEST), 0.0, 1.0);
    Voicing voicing;
    voicing.seconds = midi <= 72 ? 1.6 : std::max(1.0, 1.6 - 0.6 * (midi - 72) / 11.0);
    voicing.inharmonicity = 0.0004 * std::exp2((midi - 60) / 12.0);
    voicing.fundamentalDecaySeconds = 0.6 * std::exp2(-(midi - 60) / 60.0);
    voicing.tilt = 0.6 + 0.7 * height;
    if (midi < 34) {
        voicing.detuneCents = {0};
    } else if (midi < 48) {
        voicing.detuneCents = {-1.1, 1.1};
    } else {
        voicing.detuneCents = {-1.6, 0.2, 1.4};
    }
    return voicing;
}

struct Partial {
    double hz;
    double amplitude;
};

// The partials of one string, from the fundamental up to HIGHEST_PARTIAL_HZ.
std::vector<Partial> partialsOf(double fundamental, const Voicing& voicing) {
    std::vector<Partial> partials;
    for (int n = 1; n <= MOST_PARTIALS; ++n) {
        const double hz = n * fundamental * std::sqrt(1 + voicing.inharmonicity * n * n);
        if (hz > HIGHEST_PARTIAL_HZ) break;
        const double strike = std::fabs(std::sin(std::numbers::pi * n * STRIKE_POINT));
        const double radiation = hz * hz / (hz * hz + RADIATION_KNEE_HZ * RADIATION_KNEE_HZ);
        partials.push_back({hz, strike * radiation / std::pow(n, voicing.tilt)});
    }
    return partials;
}

// Inharmonicity stretches the partials sharp, and the strong ones set the pitch heard.
// Like a tuner, lower the string until their energy-weighted stretch sits on the
// nominal pitch: the factor to multiply the fundamental by.
double tuningOf(double fundamental, const Voicing& voicing) {
    double energy = 0;
    double stretch = 0;
    int n = 1;
    for (const Partial& partial : partialsOf(fundamental, voicing)) {
        const double weight = partial.amplitude * partial.amplitude;
        energy += weight;
        stretch += weight * partial.hz / (n++ * fundamental);
    }
    return energy > 0 ? energy / stretch : 1.0;
}

// Adds one string's partials. Each partial turns at its own frequency while two decays
// shape it: the quick "prompt" sound that makes the strike, then the slow aftersound.
// The hammer's blow is one pulse at the bridge: every partial is at its crest at
// STRIKE_SECONDS, so the strike is the loudest moment even of a bass note whose period is
// longer than the attack.
void addString(std::vector<double>& out, double fundamental, const Voicing& voicing, double level) {
    for (const Partial& partial : partialsOf(fundamental, voicing)) {
        const double amplitude = level * partial.amplitude;
        const double losses = DAMPING_PER_HZ2 * partial.hz * partial.hz;
        const double promptShrink = std::exp(-(1 / PROMPT_SECONDS + losses) / RATE);
        const double afterShrink = std::exp(-(1 / voicing.fundamentalDecaySeconds + losses) / RATE);
        const double step = 2 * std::numbers::pi * partial.hz / RATE;
        const double stepRe = std::cos(step);
        const double stepIm = std::sin(step);
        const double phase = std::numbers::pi / 2 - step * STRIKE_SECONDS * RATE;
        double re = std::cos(phase);
        double im = std::sin(phase);
        double prompt = amplitude * PROMPT_SHARE;
        double after = amplitude * (1 - PROMPT_SHARE);
        for (double& sample : out) {
            sample += (prompt + after) * im;
            const double nextRe = re * stepRe - im * stepIm;
            im = re * stepIm + im * stepRe;
            re = nextRe;
            prompt *= promptShrink;
            after *= afterShrink;
        }
    }
}

// The felt hitting the string: band-passed noise that is over within a few milliseconds,
// with its own soft rise, its peak at `peak`.
void addHammer(std::vector<float>& out, double fundamental, int midi, double peak) {
    NoiseSource noise(0x9E3779B97F4A7C15ULL ^ static_cast<std::uint64_t>(midi));
    Biquad band(Biquad::bandPass(std::clamp(4 * fundamental, 800.0, 5000.0), 0.9, RATE));
    std::vector<float> knock(std::min(out.size(), static_cast<std::size_t>(HAMMER_SECONDS * RATE)));
    for (std::size_t i = 0; i < knock.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double envelope = std::min(t / HAMMER_RISE_SECONDS, 1.0) * std::exp(-t / HAMMER_DECAY_SECONDS);
        knock[i] = static_cast<float>(envelope * band.process(noise.next()));
    }
    normalisePeak(knock, 20 * std::log10(peak));
    for (std::size_t i = 0; i < knock.size(); ++i) out[i] += knock[i];
}

}  // namespace

std::vector<float> PianoNote::synthesise(int midi) {
    const Voicing voicing = voicingOf(midi);
    const double nominal = NoteNames::frequency(midi);
    const double fundamental = nominal * tuningOf(nominal, voicing);
    std::vector<double> mix(static_cast<std::size_t>(voicing.seconds * RATE), 0.0);
    const double perString = 1.0 / static_cast<double>(voicing.detuneCents.size());
    for (double cents : voicing.detuneCents) addString(mix, fundamental * std::exp2(cents / 1200), voicing, perString);

    std::vector<float> samples(mix.begin(), mix.end());
    fadeEdges(samples, 1, static_cast<std::size_t>(ONSET_SECONDS * RATE), 0);
    float stringPeak = 0;
    for (float sample : samples) stringPeak = std::max(stringPeak, std::fabs(sample));
    addHammer(samples, fundamental, midi, HAMMER_LEVEL * stringPeak);
    fadeEdges(samples, 1, 0, static_cast<std::size_t>(TAIL_SECONDS * RATE));
    normalisePeak(samples, PEAK_DB);
    return samples;
}

}  // namespace assetgen
