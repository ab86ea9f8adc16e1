/*
 * Books one-shot and repeating timers against a clock that moves only when a test advances it, so
 * due times are hit to the millisecond without sleeping. Moving the clock fires nothing by itself:
 * a test moves it and then asks the runtime's timers to run what is due at the new time. The
 * returned handles stay in named locals, because a handle that goes out of scope cancels its
 * timer. The last two tests use a local task queue instead and check which drain a posted task
 * runs in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Singletons.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/loop/TaskQueue.hpp"
#include "platform/time/MillisecondTimers.hpp"
#include "tests/support/ManualClock.hpp"

using platform::MillisecondTimers;
using platform::TaskQueue;
using platform::TimerHandle;

namespace {

class MillisecondTimersTest : public testing::Test {
protected:
    // Members initialise in declaration order, so the manual clock is installed before the runtime
    // is asked for its timers.
    test::ManualClock& clock = test::installManualClock();
    MillisecondTimers& timers = platform::Runtime::instance().timers();

    // Moves the clock in one jump and then makes a single pass, so a large step acts as one late
    // pass and not as many small ones.
    void advance(double ms) {
        clock.advance(ms);
        timers.runDue(clock.steadyMs());
    }
    void runNow() { timers.runDue(clock.steadyMs()); }
};

}  // namespace

TEST_F(MillisecondTimersTest, OneShotFiresOnceWhenDueAndNotBefore) {
    int calls = 0;
    TimerHandle handle = timers.once(100, [&] { ++calls; });
    // 99 of 100 ms is one short of due. The next step lands exactly on the due time, which already
    // counts as due.
    advance(99);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(handle.pending());
    advance(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(handle.pending());
    advance(1000);
    EXPECT_EQ(calls, 1);
    // Firing ends the booking even though the handle is still in scope.
    EXPECT_EQ(timers.pendingCount(), 0u);
}

// No delay, a negative one or NaN: due at once, but still only when the timers next run.
TEST_F(MillisecondTimersTest, NonPositiveDelaysFireOnTheNextRun) {
    for (double delay : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(delay);
        int calls = 0;
        TimerHandle handle = timers.once(delay, [&] { ++calls; });
        EXPECT_EQ(calls, 0);
        runNow();
        EXPECT_EQ(calls, 1);
    }
    // A timer may be booked without a callback; the pass that reaches it must not throw.
    TimerHandle empty = timers.once(0, nullptr);
    EXPECT_NO_THROW(runNow());
}

TEST_F(MillisecondTimersTest, DueTimersRunInDueOrderThenBookingOrder) {
    std::vector<std::string> order;
    // Booked as c, a, b, r with due times 30, 10, 10 and 20. One pass at 30 sorts them by due
    // time, and the tie at 10 goes to a, which was booked before b.
    TimerHandle c = timers.once(30, [&] { order.push_back("c"); });
    TimerHandle a = timers.once(10, [&] { order.push_back("a"); });
    TimerHandle b = timers.once(10, [&] { order.push_back("b"); });
    TimerHandle r = timers.repeating(20, [&] { order.push_back("r"); });
    advance(30);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "r", "c"}));
}

// A pass that comes late runs a repeating timer once, not once per missed interval, and
// books it again a whole interval on.
TEST_F(MillisecondTimersTest, RepeatingFiresAtEachIntervalAndOnceWhenLate) {
    int calls = 0;
    TimerHandle handle = timers.repeating(100, [&] { ++calls; });
    advance(50);
    EXPECT_EQ(calls, 0);
    advance(50);
    EXPECT_EQ(calls, 1);
    advance(100);
    EXPECT_EQ(calls, 2);
    advance(250);  // 450: the 300 and 400 bookings were missed
    EXPECT_EQ(calls, 3);
    runNow();
    EXPECT_EQ(calls, 3);
    // The late run at 450 booked the next one for 550, not for 500: 549 is still too early and 550
    // fires.
    advance(99);
    EXPECT_EQ(calls, 3);
    advance(1);
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(handle.pending());
    EXPECT_EQ(timers.pendingCount(), 1u);
}

TEST_F(MillisecondTimersTest, HandleCancelsTheTimer) {
    int calls = 0;
    auto count = [&] { ++calls; };

    TimerHandle cancelled = timers.once(10, count);
    cancelled.cancel();
    EXPECT_FALSE(cancelled.pending());
    { TimerHandle dropped = timers.repeating(10, count); }
    TimerHandle replaced = timers.once(10, count);
    // Assigning over a handle cancels the timer it held. A total of exactly 100 then shows that
    // none of the three counting timers ran: cancelled, dropped or replaced.
    replaced = timers.once(10, [&] { calls += 100; });
    EXPECT_EQ(timers.pendingCount(), 1u);
    advance(50);
    EXPECT_EQ(calls, 100);
}

TEST_F(MillisecondTimersTest, TimerMayCancelItselfFromItsOwnCallback) {
    int calls = 0;
    // Declared before the booking so that the callback can capture it by reference; by the time
    // the callback runs, it holds the timer's handle.
    TimerHandle self;
    self = timers.repeating(10, [&] {
        if (++calls == 2) self.cancel();
    });
    for (int i = 0; i < 5; ++i) advance(10);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(self.pending());

    // The owner holding the handle goes away inside the callback.
    struct Owner {
        TimerHandle timer;
        std::shared_ptr<int> resource = std::make_shared<int>(1);
    };
    // Resetting the owner destroys the handle while its timer's callback is still running. The
    // repeating case also shows that the timer is not booked again afterwards.
    for (bool repeating : {false, true}) {
        SCOPED_TRACE(repeating);
        int fired = 0;
        auto owner = std::make_unique<Owner>();
        auto callback = [&] {
            ++fired;
            owner.reset();
        };
        owner->timer = repeating ? timers.repeating(10, callback) : timers.once(10, callback);
        for (int i = 0; i < 3; ++i) advance(10);
        EXPECT_EQ(fired, 1);
        EXPECT_EQ(owner, nullptr);
    }
}

// What a callback captured is let go of when its timer is cancelled or has fired, not
// when its due time comes round.
TEST_F(MillisecondTimersTest, CallbackCapturesAreReleasedOnCancelAndAfterFiring) {
    auto captured = [] { return std::make_shared<int>(7); };

    auto a = captured();
    std::weak_ptr<int> aWatch = a;
    // The callback takes its own copy, so after the reset below it is the only owner and the weak
    // pointer tells whether the callback still exists. The clock never gets near 60 seconds, so
    // only the cancel can release it.
    TimerHandle cancelled = timers.once(60'000, [a] { (void)*a; });
    a.reset();
    EXPECT_FALSE(aWatch.expired());
    cancelled.cancel();
    EXPECT_TRUE(aWatch.expired());

    auto b = captured();
    std::weak_ptr<int> bWatch = b;
    { TimerHandle dropped = timers.repeating(60'000, [b] { (void)*b; }); }
    b.reset();
    EXPECT_TRUE(bWatch.expired());

    auto c = captured();
    std::weak_ptr<int> cWatch = c;
    // This handle is still alive at the check, so the firing itself must release the capture.
    TimerHandle fired = timers.once(10, [c] { (void)*c; });
    c.reset();
    advance(10);
    EXPECT_TRUE(cWatch.expired());
}

TEST_F(MillisecondTimersTest, TimerBookedInsideACallbackWaitsForTheNextRun) {
    std::vector<std::string> order;
    // Lives outside the callback, since a handle local to it would cancel the inner timer on
    // return.
    TimerHandle inner;
    TimerHandle outer = timers.once(10, [&] {
        order.push_back("outer");
        // With no delay this is already due during the running pass, yet it must wait. Otherwise a
        // callback that keeps booking itself at zero would never let the pass end.
        inner = timers.once(0, [&] { order.push_back("inner"); });
    });
    advance(10);
    EXPECT_EQ(order, (std::vector<std::string>{"outer"}));
    runNow();
    EXPECT_EQ(order, (std::vector<std::string>{"outer", "inner"}));
}

// Objects holding handles may outlive the runtime (and its timers) between tests.
TEST_F(MillisecondTimersTest, HandlesOutliveTheTimers) {
    TimerHandle kept = timers.once(10, [] {});
    TimerHandle alsoKept = timers.repeating(10, [] {});
    // From here on the fixture's timers reference must not be used. One handle is cancelled by
    // hand and the other by its destructor, both after the reset.
    platform::Singletons::resetAll();
    kept.cancel();
    EXPECT_FALSE(kept.pending());
}

TEST(TaskQueue, TasksPostedWhileDrainingWaitForTheNextDrain) {
    TaskQueue queue;
    std::vector<std::string> ran;
    queue.post([&] {
        ran.push_back("a");
        queue.post([&] { ran.push_back("c"); });
    });
    queue.post([&] { ran.push_back("b"); });
    // An empty task is dropped and not counted: the drain below reports 2, not 3.
    queue.post(nullptr);
    EXPECT_EQ(queue.drain(), 2u);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(queue.empty());
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(queue.empty());
}

// A task that pumps the queue itself (a nested loop) runs the older tasks in order, and
// whatever is posted after that nested drain still waits for the next one.
TEST(TaskQueue, NestedDrainKeepsOrderAndTheOuterBoundary) {
    TaskQueue queue;
    std::vector<std::string> ran;
    // The name is captured by value because the parameter is gone when the task runs.
    auto record = [&](std::string name) { return [&ran, name] { ran.push_back(name); }; };
    queue.post([&] {
        ran.push_back("a");
        queue.post(record("d"));
        // At this point b, c and d are waiting, and the nested drain runs all three. The outer
        // drain must then stop, although e and f have been posted since; they make up the 2 of the
        // next drain.
        queue.drain();
        queue.post(record("e"));
        queue.post(record("f"));
    });
    queue.post(record("b"));
    queue.post(record("c"));
    queue.drain();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(queue.drain(), 2u);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
}
