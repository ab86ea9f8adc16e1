/*
 * Checks the repeating timer, which counts its interval in frames of the GPU renderer instead of
 * clock time. The fixture creates a renderer, frames() runs loop passes, and the callbacks note
 * their arguments and the pass they ran in, so tests can compare both values and timing. A tick
 * calls update with the ticks so far and the repeats left, and the last one then calls complete.
 * The later tests cover stopping, restarting, throwing and destroying the timer, also from inside
 * its own callback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/timers/AmbrixGameFrameworkTimer.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/Renderer.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/TraceCapture.hpp"

using ambrix::AmbrixGameFrameworkAddons;
using ambrix::AmbrixGameFrameworkTimer;

namespace {

using Values = std::vector<std::pair<double, double>>;

// The hub with a running GPU renderer: each pass of the loop is one native and one GPU
// frame. Callbacks note their (ticks, counter) and the pass they came in.
class AmbrixGameFrameworkTimerTest : public testing::Test {
protected:
    // Ticks depend on GPU frames, so the renderer and its context must exist before a timer is
    // started.
    void SetUp() override {
        hub().setPyrel(std::make_unique<pyrel::Renderer>(nullptr, "auto", "baseline"));
        hub().pyrel()->createContext();
    }

    static AmbrixGameFrameworkAddons& hub() { return AmbrixGameFrameworkAddons::instance(); }
    static std::uint64_t pass() { return platform::Runtime::instance().passes(); }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) platform::Runtime::instance().runPass();
    }

    // The callbacks write into the fixture through this. The timers are locals of the test bodies,
    // so the fixture outlives them.
    AmbrixGameFrameworkTimer::Callback noteUpdate() {
        return [this](double ticks, double counter) {
            updates.emplace_back(ticks, counter);
            updatePasses.push_back(pass());
        };
    }
    AmbrixGameFrameworkTimer::Callback noteComplete() {
        return [this](double ticks, double counter) {
            completes.emplace_back(ticks, counter);
            completePasses.push_back(pass());
        };
    }

    Values updates;
    Values completes;
    std::vector<std::uint64_t> updatePasses;
    std::vector<std::uint64_t> completePasses;
};

struct Period {
    double frameRate;
    double intervalMs;
    // The number of frames expected between two ticks at this rate and interval.
    std::uint64_t frames;
};

// The name becomes part of the test name, so it uses letters, digits and underscores, as in
// 60fps_every1000ms. Fractions are cut off, and two periods that differ just there would get the
// same name.
std::string nameOf(const Period& period) {
    return std::to_string(static_cast<int>(period.frameRate)) + "fps_every" + std::to_string(static_cast<int>(period.intervalMs)) + "ms";
}
// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter in its
// messages.
void PrintTo(const Period& period, std::ostream* out) { *out << nameOf(period); }

class AmbrixGameFrameworkTimerPeriod : public AmbrixGameFrameworkTimerTest, public testing::WithParamInterface<Period> {};

TEST_P(AmbrixGameFrameworkTimerPeriod, TicksEveryIntervalsWorthOfGpuFrames) {
    platform::Runtime::instance().nativeStage().setFrameRate(GetParam().frameRate);
    AmbrixGameFrameworkTimer timer(GetParam().intervalMs, 3, noteUpdate(), noteComplete());
    std::uint64_t start = pass();
    timer.start();
    // Four intervals for three repeats, so that an extra tick after completion would be noticed.
    frames(static_cast<int>(GetParam().frames * 4));
    std::uint64_t f = GetParam().frames;
    EXPECT_EQ(updatePasses, (std::vector<std::uint64_t>{start + f, start + 2 * f, start + 3 * f}));
    // The first number counts up from 1 and the second counts the repeats down to 0. Completion
    // gets the values of the last tick, in the same pass.
    EXPECT_EQ(updates, (Values{{1, 2}, {2, 1}, {3, 0}}));
    EXPECT_EQ(completes, (Values{{3, 0}}));
    EXPECT_EQ(completePasses, std::vector<std::uint64_t>{start + 3 * f});
}

// At 60 frames a second 1000 ms is 60 frames. Intervals that are not whole frames still give whole
// counts: 10 ms is 0.6 and 5 ms is 0.3 of a frame, both become 1, and 25 ms is 1.5 frames and
// becomes 2.
INSTANTIATE_TEST_SUITE_P(Rates, AmbrixGameFrameworkTimerPeriod,
                         testing::Values(Period{60, 1000, 60}, Period{30, 1000, 30}, Period{60, 10, 1},
                                         Period{60, 5, 1}, Period{60, 25, 2}),
                         [](const testing::TestParamInfo<Period>& info) { return nameOf(info.param); });

// Short intervals are raised to one frame, but zero is a case of its own: 120 frames pass without
// a tick or a completion.
TEST_F(AmbrixGameFrameworkTimerTest, IntervalZeroNeverTicks) {
    AmbrixGameFrameworkTimer timer(0, 1, noteUpdate(), noteComplete());
    timer.start();
    frames(120);
    EXPECT_TRUE(updates.empty());
    EXPECT_TRUE(completes.empty());
    EXPECT_EQ(timer.currentTimer(), 0);
}

TEST_F(AmbrixGameFrameworkTimerTest, TheLastTickUpdatesThenCompletesWithCounterZero) {
    AmbrixGameFrameworkTimer once(10, 1, noteUpdate(), noteComplete());
    once.start();
    frames(5);
    EXPECT_EQ(updates, (Values{{1, 0}}));
    EXPECT_EQ(completes, (Values{{1, 0}}));

    updates.clear();
    completes.clear();
    AmbrixGameFrameworkTimer never(10, 0, noteUpdate(), noteComplete());
    never.start();
    frames(5);
    // A repeat count of 0 still gives one tick. The update sees the count already taken down to
    // -1, while complete and counter() show 0.
    EXPECT_EQ(updates, (Values{{1, -1}}));
    EXPECT_EQ(completes, (Values{{1, 0}}));
    EXPECT_EQ(never.counter(), 0);
}

TEST_F(AmbrixGameFrameworkTimerTest, SetRepeateAfterACompletedRunCarriesTheTicksOn) {
    AmbrixGameFrameworkTimer timer(10, 5, noteUpdate(), noteComplete());
    timer.start();
    frames(10);
    ASSERT_EQ(updates.size(), 5u);
    ASSERT_EQ(completes, (Values{{5, 0}}));

    timer.setRepeate(90);
    timer.start();
    frames(1);
    // Starting again does not reset the ticks, so the next one is number 6, with 90 - 1 = 89
    // repeats left. The earlier completion is not repeated.
    EXPECT_EQ(updates.back(), std::make_pair(6.0, 89.0));
    EXPECT_EQ(completes.size(), 1u);
}

TEST_F(AmbrixGameFrameworkTimerTest, StopInsideUpdateEndsTheRunButTheLastTickStillCompletes) {
    std::unique_ptr<AmbrixGameFrameworkTimer> timer;
    auto stopAt = [&](double tick) {
        // The tick is captured by value because the parameter of stopAt is gone when the callback
        // runs. The timer is captured by reference because it is assigned after the callback has
        // been made.
        return [&, tick](double ticks, double counter) {
            updates.emplace_back(ticks, counter);
            if (ticks == tick) timer->stop();
        };
    };

    timer = std::make_unique<AmbrixGameFrameworkTimer>(10, 3, stopAt(1), noteComplete());
    timer->start();
    frames(10);
    EXPECT_EQ(updates, (Values{{1, 2}}));
    EXPECT_TRUE(completes.empty());

    updates.clear();
    // The same stop on the last of two ticks: the repeats are already used up, so complete follows
    // all the same.
    timer = std::make_unique<AmbrixGameFrameworkTimer>(10, 2, stopAt(2), noteComplete());
    timer->start();
    frames(10);
    EXPECT_EQ(updates, (Values{{1, 1}, {2, 0}}));
    EXPECT_EQ(completes, (Values{{2, 0}}));
}

TEST_F(AmbrixGameFrameworkTimerTest, StopThenStartInOneFrameLeavesOnlyTheNewBooking) {
    AmbrixGameFrameworkTimer timer(1000.0 / 6, 2, noteUpdate(), noteComplete());  // 10 frames
    std::uint64_t begin = pass();
    timer.start();
    frames(4);
    timer.stop();
    timer.start();
    frames(30);
    // The second start counts its ten frames from pass 4, giving 14 and then 24. A tick at pass 10
    // would mean that the booking of the first start had survived stop().
    EXPECT_EQ(updatePasses, (std::vector<std::uint64_t>{begin + 14, begin + 24}));
    EXPECT_EQ(updates, (Values{{1, 1}, {2, 0}}));
}

TEST_F(AmbrixGameFrameworkTimerTest, StandsStillWhileTheRendererIsStopped) {
    AmbrixGameFrameworkTimer timer(1000.0 / 6, 1, noteUpdate(), noteComplete());  // 10 frames
    timer.start();
    frames(3);
    test::stopRenderer();
    // The loop goes on but the GPU frames do not, so the 3 frames already counted stay at 3. After
    // the restart 6 more make 9, and the next one completes the 10.
    frames(50);
    EXPECT_TRUE(updates.empty());
    test::startRenderer();
    frames(6);
    EXPECT_TRUE(updates.empty());
    frames(1);
    EXPECT_EQ(updates, (Values{{1, 0}}));
}

TEST_F(AmbrixGameFrameworkTimerTest, AFailingUpdateStopsTheTimerAndAFailingCompleteIsSwallowed) {
    test::TraceCapture trace;
    auto failUpdate = [&](double ticks, double counter) {
        updates.emplace_back(ticks, counter);
        throw std::runtime_error("update failed");
    };
    // A throw in the middle of a run acts like a stop: no further ticks and no completion,
    // although two repeats were left.
    AmbrixGameFrameworkTimer midRun(10, 3, failUpdate, noteComplete());
    midRun.start();
    frames(10);
    EXPECT_EQ(updates, (Values{{1, 2}}));
    EXPECT_TRUE(completes.empty());

    updates.clear();
    // On the last tick complete runs even though the update threw, and its own exception is traced
    // as well. That makes two update errors over both timers and one complete error.
    AmbrixGameFrameworkTimer lastTick(10, 1, failUpdate, [](double, double) { throw std::runtime_error("complete failed"); });
    lastTick.start();
    EXPECT_NO_THROW(frames(10));
    EXPECT_EQ(updates, (Values{{1, 0}}));
    EXPECT_EQ(trace.count("AmbrixGameFrameworkTimer error update failed"), 2u);
    EXPECT_EQ(trace.count("AmbrixGameFrameworkTimer error complete failed"), 1u);
}

TEST_F(AmbrixGameFrameworkTimerTest, ABookedTickNeverReachesADestroyedTimer) {
    auto timer = std::make_unique<AmbrixGameFrameworkTimer>(10, 3, noteUpdate(), noteComplete());
    timer->start();
    // The first tick is already booked here. Its callbacks would write into the same lists, so the
    // checks at the end cover this timer too.
    timer.reset();

    // A timer released by its own update callback, as a round disposed from its clock.
    std::unique_ptr<AmbrixGameFrameworkTimer> selfReleased;
    selfReleased = std::make_unique<AmbrixGameFrameworkTimer>(
        10, 1, [&](double ticks, double counter) {
            updates.emplace_back(ticks, counter);
            // Releasing the timer is the callback's last act, so nothing in it runs after the
            // timer is gone. Unlike stop() on the last tick, destruction also suppresses the
            // completion.
            selfReleased.reset();
        },
        noteComplete());
    selfReleased->start();
    frames(10);
    EXPECT_EQ(updates, (Values{{1, 0}}));
    EXPECT_TRUE(completes.empty());
}

}  // namespace
