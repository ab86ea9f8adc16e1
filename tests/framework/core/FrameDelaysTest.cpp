/*
 * Pins down when FrameDelays runs a booked call: time is counted in calls of advanceFrame(), a
 * delay of 0 acts as 1, and calls due at the same frame run in booking order. Recorder's advance()
 * returns just the names run by that one frame, so successive results can be compared frame by
 * frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/FrameDelays.hpp"
#include "tests/support/TraceCapture.hpp"

using ambrix::FrameDelays;

namespace {

// Delays whose calls note their name in one shared list.
struct Recorder {
    FrameDelays delays;
    std::vector<std::string> calls;

    void book(const std::string& name, std::uint32_t frames) {
        // The call keeps this, so a Recorder must stay where it is while its delays are pending.
        delays.book([this, name] { calls.push_back(name); }, frames);
    }
    std::vector<std::string> advance() {
        calls.clear();
        delays.advanceFrame();
        return calls;
    }
};

using Calls = std::vector<std::string>;

}  // namespace

TEST(FrameDelaysTest, ZeroAndOneFrameRunAtTheNextFrameInBookingOrder) {
    Recorder r;
    r.book("zero", 0);
    r.book("one", 1);
    r.book("zero again", 0);
    EXPECT_TRUE(r.calls.empty());
    EXPECT_EQ(r.advance(), (Calls{"zero", "one", "zero again"}));
    EXPECT_EQ(r.delays.pending(), 0u);
    EXPECT_EQ(r.advance(), Calls{});
}

TEST(FrameDelaysTest, ThreeFramesAndOneFrameBookedLaterFallDueTogetherInBookingOrder) {
    Recorder r;
    r.book("three", 3);
    EXPECT_EQ(r.advance(), Calls{});
    EXPECT_EQ(r.advance(), Calls{});
    // Two frames have passed, so a delay of 1 falls on frame 3, just like the delay of 3 booked at
    // the start.
    r.book("one", 1);
    EXPECT_EQ(r.delays.pending(), 2u);
    EXPECT_EQ(r.advance(), (Calls{"three", "one"}));
}

TEST(FrameDelaysTest, BookedWhileAFrameRunsCountsFromTheNextFrame) {
    Recorder r;
    r.delays.book(
        [&r] {
            r.calls.push_back("outer");
            // Booked during frame 1: delays 1 and 0 both give frame 2 and delay 2 gives frame 3.
            // None joins the frame still running.
            r.book("inner one", 1);
            r.book("inner zero", 0);
            r.book("inner two", 2);
        },
        1);
    r.book("after outer", 1);
    EXPECT_EQ(r.advance(), (Calls{"outer", "after outer"}));
    EXPECT_EQ(r.advance(), (Calls{"inner one", "inner zero"}));
    EXPECT_EQ(r.advance(), Calls{"inner two"});
}

TEST(FrameDelaysTest, ManyBookingsEachRunAtTheirFrameInBookingOrder) {
    FrameDelays delays;
    std::vector<std::pair<int, int>> ran;  // (frame, booking)
    int frame = 0;
    const int count = 5000;
    for (int i = 0; i < count; ++i) {
        // 7919 leaves 2 when divided by 13, so the delays go 0, 2, 4 and so on, and cover 0 to 12
        // in mixed order.
        std::uint32_t frames = static_cast<std::uint32_t>((i * 7919) % 13);
        delays.book([&ran, &frame, i] { ran.emplace_back(frame, i); }, frames);
    }
    // The booked calls read this same variable by reference, so each records the frame in which it
    // ran.
    for (frame = 1; frame <= 13; ++frame) delays.advanceFrame();

    ASSERT_EQ(ran.size(), static_cast<std::size_t>(count));
    for (std::size_t k = 0; k < ran.size(); ++k) {
        auto [at, i] = ran[k];
        // Booking 13 has delay 0 and is therefore expected at frame 1.
        int expected = std::max((i * 7919) % 13, 1);
        EXPECT_EQ(at, expected) << "booking " << i;
        if (k > 0 && ran[k - 1].first == at) {
            EXPECT_LT(ran[k - 1].second, i);
        }
    }
}

TEST(FrameDelaysTest, AFailingCallIsReportedRunsOnceAndTheFrameGoesOn) {
    test::TraceCapture trace;
    Recorder r;
    int failures = 0;
    r.delays.book(
        [&failures] {
            ++failures;
            throw std::runtime_error("boom");
        },
        1);
    r.book("next", 1);
    EXPECT_EQ(r.advance(), Calls{"next"});
    EXPECT_EQ(r.advance(), Calls{});
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(trace.contains("delayed call failed: boom"));
}
