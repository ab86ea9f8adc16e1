/*
 * Renders short sounds from one layer each and measures the samples that come out. The tests cover
 * what happens to a layer running past the end, how pan divides it between the sides, and how
 * noise depends on the seed. Each sound is built, given its layer and then consumed by finish,
 * which also sets the peak level in decibels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tools/assetgen/LayeredSound.hpp"

namespace {

using assetgen::LayeredSound;
using assetgen::SoundLayer;
using assetgen::Wave;

constexpr double RATE = LayeredSound::RATE;

// The range counts frames, while stride is the number of interleaved channels and side picks one.
// Frames 2 to 5 with stride 2 and side 1 read samples 5, 7 and 9.
double peakOf(const std::vector<float>& samples, std::size_t from, std::size_t to, std::size_t stride = 1, std::size_t side = 0) {
    double peak = 0;
    for (std::size_t i = from * stride + side; i < to * stride; i += stride) peak = std::max(peak, double(std::fabs(samples[i])));
    return peak;
}

// A held tone over the last quarter of a one-second sound and a quarter beyond its end.
SoundLayer overhangingTone() {
    SoundLayer layer;
    layer.start = 0.75;
    layer.length = 0.5;
    layer.hz = {441};
    layer.attack = 0.001;
    return layer;
}

TEST(LayeredSoundTest, ALoopWrapsTailsRoundToItsStartAndASoundCutsThem) {
    for (bool loops : {true, false}) {
        SCOPED_TRACE(loops ? "looping" : "one-shot");
        LayeredSound sound(1.0, 1, loops, 7);
        sound.add(overhangingTone());
        const std::vector<float> samples = std::move(sound).finish(-6);
        ASSERT_EQ(samples.size(), static_cast<std::size_t>(RATE));
        EXPECT_NEAR(20 * std::log10(peakOf(samples, 0, samples.size())), -6, 0.01);
        // The wrapped tail ends at 0.25 s and the tone starts at 0.75 s, so this window keeps
        // clear of both.
        EXPECT_EQ(peakOf(samples, std::size_t(0.3 * RATE), std::size_t(0.74 * RATE)), 0.0) << "silence between";
        const double head = peakOf(samples, std::size_t(0.01 * RATE), std::size_t(0.2 * RATE));
        if (loops) {
            // A peak of -6 dB is about 0.5 in amplitude, so the tail must return at nearly full
            // strength.
            EXPECT_GT(head, 0.4) << "the tail sounds again at the start";
        } else {
            EXPECT_EQ(head, 0.0);
        }
    }
}

TEST(LayeredSoundTest, PansLayersAcrossTheStereoField) {
    struct Case {
        double pan;
        double left;  // peak of each side against the louder one
        double right;
    };
    const Case cases[] = {{-1, 1, 0}, {1, 0, 1}, {0, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pan);
        SoundLayer layer;
        layer.length = 0.2;
        layer.hz = {300};
        layer.pan = c.pan;
        LayeredSound sound(0.2, 2, false, 7);
        sound.add(layer);
        const std::vector<float> samples = std::move(sound).finish(0);
        const double left = peakOf(samples, 0, samples.size() / 2, 2, 0);
        const double right = peakOf(samples, 0, samples.size() / 2, 2, 1);
        // Dividing by the louder side leaves only the balance, whatever level finish gives.
        EXPECT_NEAR(left / std::max(left, right), c.left, 1e-6);
        EXPECT_NEAR(right / std::max(left, right), c.right, 1e-6);
    }
}

TEST(LayeredSoundTest, NoiseFollowsTheSeed) {
    // Everything but the seed is fixed, so only the seed can make two renders differ.
    auto render = [](std::uint64_t seed) {
        SoundLayer layer;
        layer.wave = Wave::Noise;
        layer.length = 0.1;
        layer.hz = {2000};
        LayeredSound sound(0.1, 1, false, seed);
        sound.add(layer);
        return std::move(sound).finish(-3);
    };
    EXPECT_EQ(render(1), render(1));
    EXPECT_NE(render(1), render(2));
}

}  // namespace
