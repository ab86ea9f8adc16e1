#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/audio/SoundBuffer.hpp"

using audio::SoundBuffer;

TEST(SoundBufferTest, FrameCountFollowsTheLayoutAndTheRate) {
    struct Case {
        int channels;
        int rate;
        std::size_t samples;
        std::uint32_t frames;
    };
    const Case cases[] = {
        {1, 44100, 10, 10}, {2, 44100, 10, 5}, {2, 44100, 11, 5},  // a dangling half frame is dropped
        {1, 22050, 10, 20}, {2, 11025, 6, 12}, {1, 88200, 10, 5},
        {3, 44100, 9, 0},   {0, 44100, 9, 0},  {1, 0, 10, 0},      {1, -22050, 10, 0}, {1, 44100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels << " channels at " << c.rate << " Hz, " << c.samples << " samples");
        const std::vector<float> samples(c.samples, 0.25f);
        auto sound = SoundBuffer::fromSamples(samples, c.channels, c.rate);
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->frames(), c.frames);
        EXPECT_EQ(sound->empty(), c.frames == 0);
        EXPECT_EQ(sound->stereo().size(), 2u * c.frames);
    }
}

TEST(SoundBufferTest, LengthIsInMillisecondsAtTheMixerRate) {
    EXPECT_DOUBLE_EQ(SoundBuffer::fromSamples(std::vector<float>(44100, 0.f), 1, 44100)->lengthMs(), 1000.0);
    EXPECT_DOUBLE_EQ(SoundBuffer::fromSamples(std::vector<float>(2 * 11025, 0.f), 2, 22050)->lengthMs(), 500.0);
    EXPECT_DOUBLE_EQ(SoundBuffer::fromSamples({}, 1, 44100)->lengthMs(), 0.0);
}

TEST(SoundBufferTest, SameRateKeepsSamplesExactlyAndMonoFeedsBothSides) {
    const std::vector<float> stereo = {0.1f, -0.2f, 0.3f, -0.4f, 0.5f, -0.6f};
    auto fromStereo = SoundBuffer::fromSamples(stereo, 2, 44100);
    EXPECT_EQ(std::vector<float>(fromStereo->stereo().begin(), fromStereo->stereo().end()), stereo);

    auto fromMono = SoundBuffer::fromSamples(std::vector<float>{0.1f, -0.7f}, 1, 44100);
    EXPECT_EQ(std::vector<float>(fromMono->stereo().begin(), fromMono->stereo().end()),
              (std::vector<float>{0.1f, 0.1f, -0.7f, -0.7f}));
}

// Half the rate: every second frame lies halfway between two input frames; the last input
// frame holds to the end.
TEST(SoundBufferTest, LowerRateIsResampledLinearly) {
    auto sound = SoundBuffer::fromSamples(std::vector<float>{0.0f, 0.2f, 0.4f, 0.6f}, 1, 22050);
    const std::vector<float> expected = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.6f};
    ASSERT_EQ(sound->frames(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(sound->stereo()[2 * i], expected[i]) << "frame " << i;
        EXPECT_FLOAT_EQ(sound->stereo()[2 * i + 1], expected[i]) << "frame " << i;
    }
}

TEST(SoundBufferTest, SamplesThatAreNotFiniteBecomeSilence) {
    const float inf = std::numeric_limits<float>::infinity();
    auto sound = SoundBuffer::fromSamples(std::vector<float>{std::nanf(""), 0.5f, -inf, inf}, 2, 44100);
    EXPECT_EQ(std::vector<float>(sound->stereo().begin(), sound->stereo().end()),
              (std::vector<float>{0.0f, 0.5f, 0.0f, 0.0f}));
}
