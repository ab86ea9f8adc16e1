/*
 * Pins down how a SoundBuffer turns raw samples into frames at the mixer's 44100 Hz. Samples go in
 * interleaved, as floats or as 16-bit integers, with a channel count and a source rate. The tests
 * read the result back through sample(), which gives a left and a right value per frame, or
 * through the 16-bit store itself. Between them they cover frame counts, memory use, length, exact
 * copying at the mixer's own rate, linear resampling and values that are not finite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/audio/SoundBuffer.hpp"

using audio::SoundBuffer;

namespace {

// Goes through sample() and not the stored data, so a mono sound shows each value twice and the
// result holds 2 * frames() values whatever the channel count.
std::vector<float> sides(const SoundBuffer& sound) {
    std::vector<float> values;
    for (std::uint32_t i = 0; i < sound.frames(); ++i) values.insert(values.end(), {sound.sample(i, 0), sound.sample(i, 1)});
    return values;
}

}  // namespace

// The expected frame count is samples / channels, rounded down, times 44100 / rate. Six stereo
// samples at 11025 Hz are 3 frames, stretched by 4 to 12; ten mono samples at 88200 Hz shrink to
// 5.
TEST(SoundBufferTest, FrameCountAndBytesFollowTheLayoutAndTheRate) {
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
        auto fromFloat = SoundBuffer::fromSamples(std::vector<float>(c.samples, 0.25f), c.channels, c.rate);
        auto fromPcm16 = SoundBuffer::fromPcm16(std::vector<std::int16_t>(c.samples, 8192), c.channels, c.rate);
        for (const auto& sound : {fromFloat, fromPcm16}) {
            // Rows with an unusable channel count or rate must still give an object: an empty
            // buffer, not null.
            ASSERT_NE(sound, nullptr);
            EXPECT_EQ(sound->frames(), c.frames);
            EXPECT_EQ(sound->empty(), c.frames == 0);
            if (c.frames > 0) {
                EXPECT_EQ(sound->channels(), c.channels);
            }
        }
        // Each channel of the source is kept once, a float in 4 bytes, a 16-bit sample in 2.
        const std::size_t kept = c.frames * static_cast<std::size_t>(c.frames > 0 ? c.channels : 0);
        EXPECT_EQ(fromFloat->bytes(), 4 * kept);
        EXPECT_EQ(fromPcm16->bytes(), 2 * kept);
    }
}

TEST(SoundBufferTest, LengthIsInMillisecondsAtTheMixerRate) {
    EXPECT_DOUBLE_EQ(SoundBuffer::fromSamples(std::vector<float>(44100, 0.f), 1, 44100)->lengthMs(), 1000.0);
    // 2 * 11025 stereo samples are 11025 frames, which at 22050 Hz last half a second.
    EXPECT_DOUBLE_EQ(SoundBuffer::fromSamples(std::vector<float>(2 * 11025, 0.f), 2, 22050)->lengthMs(), 500.0);
    EXPECT_DOUBLE_EQ(SoundBuffer::fromPcm16(std::vector<std::int16_t>(2 * 11025, 0), 2, 22050)->lengthMs(), 500.0);
    EXPECT_DOUBLE_EQ(SoundBuffer::fromSamples({}, 1, 44100)->lengthMs(), 0.0);
}

TEST(SoundBufferTest, SameRateKeepsSamplesExactlyAndMonoFeedsBothSides) {
    const std::vector<float> stereo = {0.1f, -0.2f, 0.3f, -0.4f, 0.5f, -0.6f};
    EXPECT_EQ(sides(*SoundBuffer::fromSamples(stereo, 2, 44100)), stereo);
    EXPECT_EQ(sides(*SoundBuffer::fromSamples(std::vector<float>{0.1f, -0.7f}, 1, 44100)),
              (std::vector<float>{0.1f, 0.1f, -0.7f, -0.7f}));

    const std::vector<std::int16_t> pcm = {-32768, 32767, 16384, -1};
    auto fromPcm16 = SoundBuffer::fromPcm16(pcm, 2, 44100);
    EXPECT_EQ(std::vector<std::int16_t>(fromPcm16->pcm16().begin(), fromPcm16->pcm16().end()), pcm);
    // 16-bit values are divided by 32768, so -32768 gives exactly -1.0 while 32767 stays just
    // below 1.0.
    EXPECT_EQ(sides(*fromPcm16), (std::vector<float>{-1.0f, 32767 / 32768.0f, 0.5f, -1 / 32768.0f}));
    EXPECT_EQ(sides(*SoundBuffer::fromPcm16({16384, -8192}, 1, 44100)), (std::vector<float>{0.5f, 0.5f, -0.25f, -0.25f}));
}

// Half the rate: every second frame lies halfway between two input frames; the last input
// frame holds to the end. 16-bit samples round to the nearest step.
TEST(SoundBufferTest, LowerRateIsResampledLinearly) {
    auto sound = SoundBuffer::fromSamples(std::vector<float>{0.0f, 0.2f, 0.4f, 0.6f}, 1, 22050);
    const std::vector<float> expected = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.6f};
    ASSERT_EQ(sound->frames(), expected.size());
    for (std::uint32_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(sound->sample(i, 0), expected[i]) << "frame " << i;
        EXPECT_FLOAT_EQ(sound->sample(i, 1), expected[i]) << "frame " << i;
    }

    // Two stereo frames, (0, 101) and (-32768, 32767), become four. Each side is interpolated on
    // its own: the frame between them is (-16384, 16434), as (101 + 32767) / 2 = 16434.
    auto pcm = SoundBuffer::fromPcm16({0, 101, -32768, 32767}, 2, 22050);
    EXPECT_EQ(std::vector<std::int16_t>(pcm->pcm16().begin(), pcm->pcm16().end()),
              (std::vector<std::int16_t>{0, 101, -16384, 16434, -32768, 32767, -32768, 32767}));
}

TEST(SoundBufferTest, SamplesThatAreNotFiniteBecomeSilence) {
    const float inf = std::numeric_limits<float>::infinity();
    // The finite 0.5 shares a frame with the NaN and must come through unchanged.
    auto sound = SoundBuffer::fromSamples(std::vector<float>{std::nanf(""), 0.5f, -inf, inf}, 2, 44100);
    EXPECT_EQ(sides(*sound), (std::vector<float>{0.0f, 0.5f, 0.0f, 0.0f}));
}
