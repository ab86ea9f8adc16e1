/*
 * Checks the note names and the synthesised piano notes against known pitches, levels and lengths.
 * A name is turned into a MIDI number, the number into samples, and the samples are then measured
 * by estimatePitch, a peak scan or rms. The name tests matter to the rest, since the pitch test
 * finds its keys through the same lookup.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "tools/assetgen/NoteNames.hpp"
#include "tools/assetgen/PianoNote.hpp"

namespace {

using assetgen::NoteNames;
using assetgen::PianoNote;

constexpr double RATE = PianoNote::RATE;

std::size_t frames(double seconds) { return static_cast<std::size_t>(seconds * RATE); }

// The fundamental by YIN over lags for 15 Hz to 2 kHz: the first dip of the cumulative
// mean normalised difference under the threshold (else its deepest), then the bottom of
// the plain difference there, refined by a parabola (the normalisation alone would pull
// the estimate sharp).
double estimatePitch(const std::vector<float>& samples, std::size_t from, std::size_t window) {
    const std::size_t minLag = frames(1.0 / 2000);
    const std::size_t maxLag = frames(1.0 / 15);
    // The last read is at from + window + maxLag, so a shorter sound returns 0, which fails the
    // caller's ratio instead of reading past the end.
    if (from + window + maxLag + 1 > samples.size()) return 0;
    // The spare slots let the refinement look one lag past maxLag; lag 0 is never filled in.
    std::vector<double> difference(maxLag + 2, 0.0);
    std::vector<double> normalised(maxLag + 2, 1.0);
    double running = 0;
    for (std::size_t lag = 1; lag <= maxLag + 1; ++lag) {
        for (std::size_t j = from; j < from + window; ++j) {
            const double step = samples[j] - samples[j + lag];
            difference[lag] += step * step;
        }
        running += difference[lag];
        // Each difference is divided by the mean of those up to its lag. For differences 4, 2, 0
        // the third lag gives 0, the second 2 * 2 / 6 = 0.67. Pure silence stays at 1, so it shows
        // no dip.
        normalised[lag] = running > 0 ? difference[lag] * static_cast<double>(lag) / running : 1.0;
    }
    std::size_t best = minLag;
    for (std::size_t lag = minLag; lag <= maxLag; ++lag)
        if (normalised[lag] < normalised[best]) best = lag;
    // Multiples of the period dip as well: a period of 100 samples also matches at 200 and 300.
    // Taking the first dip avoids reporting a pitch an octave or more too low.
    for (std::size_t lag = minLag; lag <= maxLag; ++lag) {
        if (normalised[lag] < 0.15) {
            best = lag;
            break;
        }
    }
    while (best < maxLag && difference[best + 1] < difference[best]) ++best;
    while (best > minLag && difference[best - 1] < difference[best]) --best;
    // Values 4, 1, 2 around the bottom give a bend of 4 and a shift of 0.25, so the true bottom
    // lies a quarter sample later. A flat bottom has no bend and is not shifted.
    const double before = difference[best - 1];
    const double at = difference[best];
    const double after = difference[best + 1];
    const double bend = before - 2 * at + after;
    const double shift = bend > 0 ? 0.5 * (before - after) / bend : 0;
    return RATE / (static_cast<double>(best) + shift);
}

// The range must lie inside the samples and hold at least one.
double rms(const std::vector<float>& samples, std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i) sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>(count));
}

TEST(NoteNamesTest, NamesEveryKeyFromE0ToB5InRisingPitch) {
    const std::vector<std::string> names = NoteNames::all();
    // From MIDI 16 to 83 inclusive.
    ASSERT_EQ(names.size(), 68u);
    EXPECT_EQ(names.front(), "e0");
    EXPECT_EQ(names.back(), "b5");
    const std::vector<std::string> firstOctave(names.begin(), names.begin() + 10);
    EXPECT_EQ(firstOctave, (std::vector<std::string>{"e0", "f0", "f#0", "g0", "g#0", "a0", "a#0", "b0", "c1", "c#1"}));
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const auto midi = NoteNames::midi(names[i]);
        // Stops before the dereferences below if a listed name cannot be read back.
        ASSERT_TRUE(midi);
        EXPECT_EQ(*midi, NoteNames::LOWEST + static_cast<int>(i));
        EXPECT_EQ(NoteNames::name(*midi), names[i]);
    }
}

TEST(NoteNamesTest, ReadsScientificPitchAroundA440) {
    EXPECT_EQ(NoteNames::midi("c4"), 60);
    EXPECT_EQ(NoteNames::midi("a4"), 69);
    EXPECT_EQ(NoteNames::midi("b3"), 59);  // the octave number changes at c
    EXPECT_DOUBLE_EQ(NoteNames::frequency(69), 440.0);
    EXPECT_NEAR(NoteNames::frequency(*NoteNames::midi("e0")), 20.60, 0.01);
    EXPECT_NEAR(NoteNames::frequency(*NoteNames::midi("c4")), 261.63, 0.01);
    for (const char* bad : {"", "h4", "c#", "C4", "c10", "c-1", "#4", "e"}) EXPECT_FALSE(NoteNames::midi(bad)) << bad;
}

TEST(PianoNoteTest, SoundsThePitchOfItsName) {
    struct Case {
        const char* name;
        double hz;
        double windowSeconds;  // the lowest notes need several of their long periods
    };
    // One period of e0 lasts about 48.5 ms, so its window holds about nine of them.
    const Case cases[] = {{"e0", 20.60, 0.45}, {"a2", 110.0, 0.2},   {"c4", 261.63, 0.2},
                          {"a4", 440.0, 0.2},  {"g#5", 830.61, 0.2}, {"b5", 987.77, 0.2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<float> samples = PianoNote::synthesise(*NoteNames::midi(c.name));
        // Skips the first 20 ms, where the strike peaks, so the steadier tone is measured.
        const double pitch = estimatePitch(samples, frames(0.02), frames(c.windowSeconds));
        // Neighbouring keys are about 6% apart, so 1% cannot mistake one for the other.
        EXPECT_NEAR(pitch / c.hz, 1.0, 0.01) << "estimated " << pitch << " Hz";
    }
}

TEST(PianoNoteTest, StrikesThenDecaysWithinItsLength) {
    for (int midi : {NoteNames::LOWEST, 45, 60, 69, 76, NoteNames::HIGHEST}) {
        SCOPED_TRACE(*NoteNames::name(midi));
        const std::vector<float> samples = PianoNote::synthesise(midi);
        // Fatal, because the late window below subtracts 0.2 s from the size, which is unsigned
        // and would wrap round for a shorter note.
        ASSERT_GE(samples.size(), frames(1.0));
        EXPECT_LE(samples.size(), frames(1.7));

        float peak = 0;
        std::size_t peakAt = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // The strict comparison keeps the earliest of equal peaks.
            if (std::fabs(samples[i]) > peak) {
                peak = std::fabs(samples[i]);
                peakAt = i;
            }
        }
        EXPECT_LT(peakAt, frames(0.02)) << "the loudest moment is the hammer's strike";
        EXPECT_NEAR(20 * std::log10(peak), PianoNote::PEAK_DB, 0.01);
        EXPECT_EQ(samples.front(), 0.0f);  // the onset ramps up from silence
        EXPECT_NEAR(samples.back(), 0.0f, 1e-4f);  // and the tail fades out

        const double early = rms(samples, 0, frames(0.2));
        const double late = rms(samples, samples.size() - frames(0.2), frames(0.2));
        // The last 0.2 s must be at least about 10.5 dB quieter than the first.
        EXPECT_LT(late, early * 0.3) << "early " << early << ", late " << late;
    }
}

TEST(PianoNoteTest, IsTheSameOnEveryRun) {
    EXPECT_EQ(PianoNote::synthesise(57), PianoNote::synthesise(57));
    // Guards against a synthesiser that passes the line above by ignoring its key.
    EXPECT_NE(PianoNote::synthesise(57), PianoNote::synthesise(58));
}

}  // namespace
