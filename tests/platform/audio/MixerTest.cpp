/*
 * Plays sounds with known samples through the shared mixer, pulls the mixed frames into a recorder
 * and compares them with values worked out by hand. Control takes two steps: mixing frames moves
 * the channels on, and a pass of the runtime loop afterwards collects ended channels and calls
 * their completions. Tests make these steps separately, to look at the state in between. Towards
 * the end the silent clock-driven backend takes over the mixing, the singletons are reset under
 * live handles, and a second thread mixes while the main one plays and stops sounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <memory>
#include <thread>
#include <vector>

#include "platform/audio/Mixer.hpp"
#include "platform/audio/NullMixerBackend.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/loop/Runtime.hpp"
#include "tests/support/ManualClock.hpp"
#include "tests/support/RecordingMixer.hpp"
#include "tests/support/TraceCapture.hpp"

using audio::ChannelHandle;
using audio::Mixer;
using audio::SoundBuffer;

namespace {

// Enough plays that even a 10-frame sound outlasts the frames a test mixes.
constexpr int ENDLESS = 1'000'000;

// Stereo, with the same pair in each frame, so a recorded frame shows directly what gain each side
// was given.
std::shared_ptr<const SoundBuffer> constant(float left, float right, std::size_t frames) {
    std::vector<float> samples;
    for (std::size_t i = 0; i < frames; ++i) samples.insert(samples.end(), {left, right});
    return SoundBuffer::fromSamples(samples, 2, SoundBuffer::RATE);
}

// Mono, never zero and below 1 up to 9999 frames: frame i is (i + 1) / 10000.
float rampAt(std::size_t frame) { return static_cast<float>(frame + 1) / 10000.0f; }

// Frame values differ, so a recorded sample tells which frame of the sound was mixed, and a zero
// can only be silence.
std::shared_ptr<const SoundBuffer> ramp(std::size_t frames) {
    std::vector<float> samples;
    for (std::size_t i = 0; i < frames; ++i) samples.push_back(rampAt(i));
    return SoundBuffer::fromSamples(samples, 1, SoundBuffer::RATE);
}

// At 44100 frames a second, 441 frames are 10 ms and 4410 are 100 ms; the frame counts in the
// tests below are chosen to fall on whole milliseconds.
double msOf(std::size_t frames) { return SoundBuffer::framesToMs(frames); }

class MixerTest : public testing::Test {
protected:
    test::RecordingMixer recorder;
    Mixer& mixer = Mixer::instance();
    std::shared_ptr<int> completions = std::make_shared<int>(0);

    // The callback shares ownership of the counter and does not point into the fixture, so a
    // completion that is run or dropped late still touches live memory.
    std::function<void()> countCompletion() {
        return [count = completions] { ++*count; };
    }
    // One turn of the loop. Completions arrive here, so a test that expects one has to call this
    // after mixing past the end.
    static void runPass() { platform::Runtime::instance().runPass(); }
    // Checks the half-open range from..to. A failed ASSERT leaves only this helper, so the calling
    // test goes on after a mismatch.
    void expectFrames(std::size_t from, std::size_t to, float left, float right) {
        for (std::size_t i = from; i < to; ++i) {
            ASSERT_FLOAT_EQ(recorder.left(i), left) << "frame " << i;
            ASSERT_FLOAT_EQ(recorder.right(i), right) << "frame " << i;
        }
    }
};

}  // namespace

TEST_F(MixerTest, VolumeAndPanSetTheSideLevels) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double volume, pan;
        double heldVolume, heldPan;
        float left, right;
    };
    // Each row gives the volume and pan asked for, the values the handle reports after clamping,
    // and the resulting sides for samples of 0.5. Pan lowers only the side it moves away from:
    // volume 0.8 with pan -0.25 gives 0.5 * 0.8 = 0.4 on the left and 0.4 * 0.75 = 0.3 on the
    // right. NaN counts as silence for the volume and as the centre for the pan.
    const Case cases[] = {
        {1, 0, 1, 0, 0.5f, 0.5f},         {0.5, 0, 0.5, 0, 0.25f, 0.25f},   {1, -1, 1, -1, 0.5f, 0.0f},
        {1, 1, 1, 1, 0.0f, 0.5f},         {1, 0.5, 1, 0.5, 0.25f, 0.5f},    {0.8, -0.25, 0.8, -0.25, 0.4f, 0.3f},
        {2, 0, 1, 0, 0.5f, 0.5f},         {-1, 0, 0, 0, 0.0f, 0.0f},        {nan, 0, 0, 0, 0.0f, 0.0f},
        {1, -3, 1, -1, 0.5f, 0.0f},       {1, 5, 1, 1, 0.0f, 0.5f},         {1, nan, 1, 0, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.volume << ", pan " << c.pan);
        recorder.clear();
        ChannelHandle channel = mixer.play(constant(0.5f, 0.5f, 64), 0, 1, c.volume, c.pan);
        ASSERT_TRUE(channel.valid());
        EXPECT_FLOAT_EQ(static_cast<float>(channel.volume()), static_cast<float>(c.heldVolume));
        EXPECT_FLOAT_EQ(static_cast<float>(channel.pan()), static_cast<float>(c.heldPan));
        recorder.mixFrames(8);
        expectFrames(0, 8, c.left, c.right);
        // Only 8 of the 64 frames were mixed; left running, this channel would add to the next
        // case.
        channel.stop();
    }
}

TEST_F(MixerTest, StereoSidesStayApartAndMonoFeedsBothInEitherSampleFormat) {
    // The returned handle may be ignored: unlike a timer's handle, dropping it does not end the
    // play.
    mixer.play(SoundBuffer::fromSamples(std::vector<float>{0.1f, -0.2f, 0.3f, -0.4f}, 2, SoundBuffer::RATE));
    recorder.mixFrames(3);
    EXPECT_FLOAT_EQ(recorder.left(0), 0.1f);
    EXPECT_FLOAT_EQ(recorder.right(0), -0.2f);
    EXPECT_FLOAT_EQ(recorder.left(1), 0.3f);
    EXPECT_FLOAT_EQ(recorder.right(1), -0.4f);
    expectFrames(2, 3, 0, 0);

    recorder.clear();
    // 16-bit samples are scaled by 1/32768, so 16384 becomes 0.5 and, at half volume, 0.25. The
    // largest sample, 32767, stays just under one half.
    mixer.play(SoundBuffer::fromPcm16({16384, -8192, 4096, 32767}, 2, SoundBuffer::RATE), 0, 1, 0.5);
    recorder.mixFrames(2);
    EXPECT_FLOAT_EQ(recorder.left(0), 0.25f);
    EXPECT_FLOAT_EQ(recorder.right(0), -0.125f);
    EXPECT_FLOAT_EQ(recorder.left(1), 0.0625f);
    EXPECT_FLOAT_EQ(recorder.right(1), 32767 / 65536.0f);

    recorder.clear();
    // A pan of 0.5 halves the left side only, so the right one still shows the mono samples as
    // they are.
    mixer.play(ramp(5), 0, 1, 1, 0.5);
    recorder.mixFrames(5);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(recorder.left(i), rampAt(i) * 0.5f);
        EXPECT_FLOAT_EQ(recorder.right(i), rampAt(i));
    }
}

TEST_F(MixerTest, ChannelsSum) {
    // The sides have opposite signs, so swapped sides would show. The sums stay below full scale.
    mixer.play(constant(0.5f, -0.25f, 100));
    mixer.play(constant(0.25f, -0.5f, 100));
    recorder.mixFrames(4);
    expectFrames(0, 4, 0.75f, -0.75f);
}

// Six notes at the library's loudest level (-1.5 dB), struck together in phase, sum to
// about five times full scale; the master limiter keeps every sample below it, keeps the
// chord loud, and lets a lone note through untouched, also once a chord has passed.
TEST_F(MixerTest, LoudChordsStayBelowFullScaleAndALoneNoteIsUntouched) {
    // A cosine starts at its peak, so notes struck together all peak in the first frame: 27500 /
    // 32768 is about 0.84, and six of them come to about 5.
    auto note = [](double hz) {
        std::vector<std::int16_t> samples(SoundBuffer::RATE / 2);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<std::int16_t>(std::lrint(27500 * std::cos(2 * std::numbers::pi * hz * static_cast<double>(i) / SoundBuffer::RATE)));
        return SoundBuffer::fromPcm16(std::move(samples), 1, SoundBuffer::RATE);
    };
    const auto lone = note(440);
    auto expectUntouched = [&] {
        recorder.clear();
        mixer.play(lone);
        // 200 blocks of 128 are 25600 frames, more than the note's 22050, so the whole note is
        // recorded, in blocks and not in one call.
        for (int block = 0; block < 200; ++block) recorder.mixFrames(128);
        for (std::uint32_t i = 0; i < lone->frames(); ++i) {
            // Compared exactly, not within a tolerance: a limiter at rest must not change a single
            // bit.
            ASSERT_EQ(recorder.left(i), lone->sample(i, 0)) << "frame " << i;
            ASSERT_EQ(recorder.right(i), lone->sample(i, 1)) << "frame " << i;
        }
    };
    expectUntouched();

    recorder.clear();
    for (double hz : {261.63, 329.63, 392.0, 523.25, 659.25, 783.99}) mixer.play(note(hz));
    for (int block = 0; block < 200; ++block) recorder.mixFrames(128);
    float peak = 0;
    for (std::size_t i = 0; i < recorder.frames(); ++i) peak = std::max({peak, std::fabs(recorder.left(i)), std::fabs(recorder.right(i))});
    EXPECT_LT(peak, 1.0f);
    EXPECT_GT(peak, 0.85f) << "limited, not muted";

    recorder.mixMs(1000);  // the limiter's gain is back at 1
    runPass();
    expectUntouched();
}

// Every play runs from the start position to the end; the completion comes once, on the
// task queue, not inside mix().
TEST_F(MixerTest, LoopsRepeatTheSoundAndCompleteOnce) {
    struct Case {
        int loops;
        std::size_t plays;
    };
    // The count is the total number of plays, not of repeats after the first; 0 and negative
    // counts still play once.
    for (const Case c : {Case{1, 1}, Case{0, 1}, Case{-2, 1}, Case{3, 3}}) {
        SCOPED_TRACE(testing::Message() << "loops " << c.loops);
        recorder.clear();
        *completions = 0;
        ChannelHandle channel = mixer.play(ramp(10), 0, c.loops, 1, 0, countCompletion());
        // Mixes 10 frames more than the plays need, to show the silence after them.
        recorder.mixFrames(10 * c.plays + 10);
        for (std::size_t i = 0; i < 10 * c.plays; ++i) ASSERT_FLOAT_EQ(recorder.left(i), rampAt(i % 10)) << "frame " << i;
        expectFrames(10 * c.plays, 10 * c.plays + 10, 0, 0);
        EXPECT_FALSE(channel.playing());
        // An ended channel reports the end of the sound, not its start position.
        EXPECT_DOUBLE_EQ(channel.position(), msOf(10));
        // The end has been mixed, but the callback waits for the loop pass below; the second pass
        // shows that it is not called again.
        EXPECT_EQ(*completions, 0);
        runPass();
        EXPECT_EQ(*completions, 1);
        runPass();
        EXPECT_EQ(*completions, 1);
    }
}

TEST_F(MixerTest, EndlessLoopsKeepPlaying) {
    ChannelHandle channel = mixer.play(ramp(10), 0, ENDLESS, 1, 0, countCompletion());
    // One call crosses the end of the sound a thousand times. Frame 9999 is the last of a play, as
    // 9999 % 10 is 9.
    recorder.mixFrames(10'000);
    EXPECT_FLOAT_EQ(recorder.left(9'999), rampAt(9));
    runPass();
    EXPECT_TRUE(channel.playing());
    EXPECT_EQ(*completions, 0);
}

TEST_F(MixerTest, EveryPlayStartsAtTheStartPosition) {
    const std::size_t length = 4410;  // 100 ms
    // 50 ms is frame 2205, so each play covers the last 2205 frames and the two together fill
    // 4410. Recorded frame 2205 is therefore sound frame 2205 again, not frame 0.
    ChannelHandle channel = mixer.play(ramp(length), 50, 2, 1, 0, countCompletion());
    EXPECT_DOUBLE_EQ(channel.position(), 50.0);
    recorder.mixFrames(length + 1);
    for (std::size_t i = 0; i < length; ++i) ASSERT_FLOAT_EQ(recorder.left(i), rampAt(2205 + i % 2205)) << "frame " << i;
    EXPECT_FLOAT_EQ(recorder.left(length), 0.0f);
    runPass();
    EXPECT_EQ(*completions, 1);
}

TEST_F(MixerTest, StartPositionIsClampedToTheSound) {
    // 500 ms is clamped to the end at 100 ms. All three plays are then empty, yet the channel must
    // still finish and complete once.
    ChannelHandle past = mixer.play(ramp(4410), 500, 3, 1, 0, countCompletion());
    EXPECT_DOUBLE_EQ(past.position(), 100.0);
    recorder.mixFrames(4);
    expectFrames(0, 4, 0, 0);
    runPass();
    EXPECT_EQ(*completions, 1);

    recorder.clear();
    ChannelHandle before = mixer.play(ramp(4410), -20);
    EXPECT_DOUBLE_EQ(before.position(), 0.0);
    recorder.mixFrames(1);
    EXPECT_FLOAT_EQ(recorder.left(0), rampAt(0));
}

TEST_F(MixerTest, PositionFollowsTheMixedFrames) {
    ChannelHandle channel = mixer.play(ramp(4410), 20, 2);  // plays 20..100 ms twice
    recorder.mixFrames(441);
    EXPECT_DOUBLE_EQ(channel.position(), 30.0);
    // 2646 frames are 60 ms, from 30 to 90. The 20 ms mixed next use 10 to reach the end at 100
    // and 10 from the start position at 20, which gives 30 again.
    recorder.mixFrames(2646);
    EXPECT_DOUBLE_EQ(channel.position(), 90.0);
    recorder.mixFrames(441 + 441);  // past the end of the first play, into the second
    EXPECT_DOUBLE_EQ(channel.position(), 30.0);
    EXPECT_TRUE(channel.playing());
}

TEST_F(MixerTest, StopSilencesTheChannelAndNoCompletionFollows) {
    ChannelHandle channel = mixer.play(constant(0.5f, 0.5f, 1000), 0, 1, 1, 0, countCompletion());
    recorder.mixFrames(441);
    channel.stop();
    EXPECT_FALSE(channel.playing());
    // A stopped channel keeps the position it had reached, here 441 frames or 10 ms.
    EXPECT_DOUBLE_EQ(channel.position(), 10.0);
    recorder.mixFrames(4);
    expectFrames(441, 445, 0, 0);
    // Stopping twice is allowed and changes nothing.
    channel.stop();
    runPass();
    EXPECT_EQ(*completions, 0);

    // Played to its end in the mixer but stopped before the loop collected the end.
    ChannelHandle ended = mixer.play(constant(0.5f, 0.5f, 10), 0, 1, 1, 0, countCompletion());
    recorder.mixFrames(20);
    ended.stop();
    runPass();
    EXPECT_EQ(*completions, 0);
}

// A stopped play lets go of its completion callback at once, and with it what the
// callback holds (a screen, a round), also when the end was mixed but not yet collected.
TEST_F(MixerTest, AStoppedChannelLetsGoOfItsCallbackAndWhatItHolds) {
    struct StopCase {
        const char* when;
        std::size_t soundFrames;
    };
    for (const StopCase& c : {StopCase{"while playing", 1000}, StopCase{"after its end was mixed", 10}}) {
        SCOPED_TRACE(c.when);
        auto owner = std::make_shared<int>(0);
        // Expires only once the callback, the last owner after the reset below, has been
        // destroyed.
        std::weak_ptr<int> held = owner;
        ChannelHandle channel =
            mixer.play(constant(0.5f, 0.5f, c.soundFrames), 0, 1, 1, 0, [owner, count = completions] { ++*count; });
        owner.reset();
        // 20 frames leave the long sound playing and take the 10-frame one past its end, which
        // makes the two cases.
        recorder.mixFrames(20);
        // Mixing alone must not release the callback, or the check after the stop would prove
        // nothing.
        ASSERT_FALSE(held.expired());
        channel.stop();
        EXPECT_TRUE(held.expired()) << "the stopped channel still holds its callback";
        recorder.mixFrames(1000);
        runPass();
        EXPECT_EQ(*completions, 0);
    }
}

TEST_F(MixerTest, LevelChangesApplyFromTheNextBlock) {
    ChannelHandle channel = mixer.play(constant(0.5f, 0.5f, 1000));
    recorder.mixFrames(4);
    channel.setVolume(0.5);
    channel.setPan(1);
    EXPECT_DOUBLE_EQ(channel.volume(), 0.5);
    EXPECT_DOUBLE_EQ(channel.pan(), 1.0);
    // Frames mixed before the change keep the old level.
    expectFrames(0, 4, 0.5f, 0.5f);
    recorder.mixFrames(4);
    // Full right silences the left side, and half volume brings the right one to 0.25. The -7 set
    // next is clamped to full left.
    expectFrames(4, 8, 0.0f, 0.25f);
    channel.setPan(-7);
    recorder.mixFrames(4);
    expectFrames(8, 12, 0.25f, 0.0f);
}

TEST_F(MixerTest, EmptySoundsGetNoChannel) {
    // Nothing to play, whether null or without frames, gives an invalid handle and not an error. A
    // default handle can be asked as well and is not playing.
    EXPECT_FALSE(mixer.play(nullptr).valid());
    EXPECT_FALSE(mixer.play(SoundBuffer::fromSamples({}, 2, SoundBuffer::RATE)).valid());
    EXPECT_FALSE(ChannelHandle().playing());
}

TEST_F(MixerTest, BusyChannelsRefuseAndAFinishedOneIsReusedWithoutItsOldHandle) {
    ASSERT_EQ(Mixer::CHANNELS, 32u);
    ChannelHandle shortOne = mixer.play(constant(0.25f, 0.25f, 10), 0, 1, 1, 0, countCompletion());
    // Starts at 1 because the short sound already holds a channel. These sounds are endless but
    // silent, so they fill the other 31 without showing in the recording.
    for (std::uint32_t i = 1; i < Mixer::CHANNELS; ++i) ASSERT_TRUE(mixer.play(constant(0, 0, 10), 0, ENDLESS).valid());
    EXPECT_FALSE(mixer.play(constant(0.5f, 0.5f, 10)).valid());

    recorder.mixFrames(10);
    EXPECT_FALSE(mixer.play(constant(0.5f, 0.5f, 10)).valid()) << "the slot is free only once the loop saw the end";
    runPass();
    EXPECT_EQ(*completions, 1);
    ChannelHandle reused = mixer.play(constant(0.5f, 0.5f, 100), 0, ENDLESS);
    ASSERT_TRUE(reused.valid());
    EXPECT_FALSE(mixer.play(constant(0.5f, 0.5f, 10)).valid());

    // The old handle names the same slot, but an older play in it.
    EXPECT_FALSE(shortOne.playing());
    EXPECT_DOUBLE_EQ(shortOne.position(), 0.0);
    // None of these calls may reach the new play. Its volume of 1 and the samples of 0.5 on both
    // sides below show that it was not muted, panned or stopped.
    shortOne.setVolume(0);
    shortOne.setPan(1);
    shortOne.stop();
    EXPECT_TRUE(reused.playing());
    EXPECT_DOUBLE_EQ(reused.volume(), 1.0);
    recorder.mixFrames(4);
    // The recording was not cleared, so these frames follow the 10 mixed earlier.
    expectFrames(10, 14, 0.5f, 0.5f);
}

TEST_F(MixerTest, NullBackendMixesInStepWithTheSteadyClock) {
    // The manual clock has to be in place before the backend is built, as the backend mixes by the
    // time that passes on it.
    test::ManualClock& clock = test::installManualClock();
    test::TraceCapture trace;
    mixer.setBackend(std::make_unique<audio::NullMixerBackend>(mixer, "none here"));
    EXPECT_EQ(trace.lines(), std::vector<std::string>{"audio: no sound device (none here), mixing silently"});

    ChannelHandle channel = mixer.play(ramp(4410), 0, 1, 1, 0, countCompletion());
    // No time has passed since the backend was set, so this pass moves nothing.
    runPass();
    EXPECT_DOUBLE_EQ(channel.position(), 0.0);
    clock.advance(50);
    runPass();
    EXPECT_DOUBLE_EQ(channel.position(), 50.0);
    clock.advance(40);
    runPass();
    EXPECT_DOUBLE_EQ(channel.position(), 90.0);
    EXPECT_EQ(*completions, 0);
    // The sound reaches its 100 ms here; the same pass mixes the last frames, collects the end and
    // calls the completion.
    clock.advance(10);
    runPass();
    EXPECT_EQ(*completions, 1);
    EXPECT_FALSE(channel.playing());

    // A stalled loop catches up by a second at most.
    ChannelHandle longOne = mixer.play(ramp(10 * 44100), 0, 1);
    clock.advance(5000);
    runPass();
    EXPECT_DOUBLE_EQ(longOne.position(), audio::NullMixerBackend::MAX_CATCH_UP_MS);
    EXPECT_EQ(trace.lines().size(), 1u);
}

// Singletons go between tests; callbacks of the old mixer never run and are let go, and
// its handles cannot reach the channels of a new one.
TEST_F(MixerTest, ResetMixerRunsNoCallbackAndItsHandlesGoInert) {
    auto captured = std::make_shared<int>(0);
    std::weak_ptr<int> watch = captured;
    auto ran = std::make_shared<int>(0);
    ChannelHandle ended = mixer.play(ramp(10), 0, 1, 1, 0, [captured, ran] { ++*ran; });
    ChannelHandle running = mixer.play(ramp(1000), 0, 1, 1, 0, [captured, ran] { ++*ran; });
    captured.reset();
    // Takes the short play past its end and leaves the long one running, so the reset meets both
    // an uncollected end and a live channel.
    recorder.mixFrames(10);

    platform::Singletons::resetAll();
    EXPECT_TRUE(watch.expired());
    // A completion that had survived the reset would be delivered by this pass.
    runPass();
    EXPECT_EQ(*ran, 0);
    EXPECT_FALSE(running.playing());
    EXPECT_DOUBLE_EQ(running.position(), 0.0);

    test::RecordingMixer fresh;
    // Fetched anew, because the fixture's mixer reference belongs to the instance that was reset.
    ChannelHandle next = Mixer::instance().play(constant(0.5f, 0.5f, 100));
    ended.stop();
    ended.setVolume(0);
    running.stop();
    fresh.mixFrames(2);
    EXPECT_TRUE(next.playing());
    EXPECT_FLOAT_EQ(fresh.left(1), 0.5f);
}

// A mixing thread runs flat out while the main thread starts, stops and changes channels
// of sounds it lets go at once. Under ASan this catches a sound freed while still mixed.
TEST_F(MixerTest, MixingThreadAndMainThreadWorkTogether) {
    std::atomic<bool> done{false};
    std::thread audioThread([&] {
        std::vector<float> block(2 * 256);
        while (!done.load()) mixer.mix(block.data(), 256);
    });
    int expected = 0;
    for (int i = 0; i < 3000; ++i) {
        // Lengths run from 1 to 50 frames and counts from 1 to 3, so plays end at many different
        // points of a block. The test keeps no pointer to the sound, so the mixer has to keep it
        // alive while it may still be mixed.
        ChannelHandle channel = mixer.play(constant(0.1f, 0.1f, 1 + i % 50), 0, 1 + i % 3, 1, 0, countCompletion());
        if (i % 3 == 0) {
            channel.stop();
        } else {
            channel.setVolume(0.5);
            channel.setPan(-0.5);
            // A play may be refused while all channels are busy, depending on how far the other
            // thread has come. Counting only the valid ones keeps the expected number exact, and
            // stopped plays must not complete at all.
            expected += channel.valid() ? 1 : 0;
        }
        // Ended channels become free only in a pass, so without this the plays would soon all be
        // refused.
        if (i % 16 == 0) runPass();
    }
    done = true;
    audioThread.join();
    // The thread has been joined, so only this one mixes now. The longest play left is 3 * 50 =
    // 150 frames, so 200 finish them all.
    recorder.mixFrames(200);
    runPass();
    EXPECT_EQ(*completions, expected);
    // Each channel must be free again; one lost in the race would make the last of these plays
    // fail.
    for (std::uint32_t i = 0; i < Mixer::CHANNELS; ++i) EXPECT_TRUE(mixer.play(constant(0, 0, 1)).valid());
}
