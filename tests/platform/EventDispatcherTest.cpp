/*
 * Listeners append to a shared list of calls, and the tests compare that list with the expected
 * order after dispatching by event name. Dispatch is synchronous, so the list can be read as soon
 * as dispatchEventWith returns. Registering hands back a Subscription that has to be kept, since
 * destroying it ends the listening. The later cases change the listeners, or the dispatcher
 * itself, from inside a running dispatch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/events/EventDispatcher.hpp"

using platform::Event;
using platform::EventDispatcher;
using platform::Subscription;

namespace {

// Members are destroyed in reverse order, so the tokens go first, while the list and the bus their
// listeners use still exist.
struct Recorder {
    EventDispatcher bus;
    std::vector<std::string> calls;
    std::vector<Subscription> tokens;
};

}  // namespace

TEST(EventDispatcher, DeliversInRegistrationOrderWithData) {
    Recorder r;
    // The two fallbacks tell failures apart: -1 means the listener did not run, -2 that it ran but
    // found no number under "progress".
    double seen = -1;
    r.tokens.push_back(r.bus.addEventListener("a", [&](const Event& e) {
        r.calls.push_back("first");
        seen = e.record().number("progress").value_or(-2);
    }));
    r.tokens.push_back(r.bus.addEventListener("a", [&](const Event&) { r.calls.push_back("second"); }));
    r.tokens.push_back(r.bus.addEventListener("b", [&](const Event&) { r.calls.push_back("other"); }));
    r.bus.dispatchEventWith("a", false, platform::EventData{{"progress", 0.25}});
    EXPECT_EQ(r.calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_DOUBLE_EQ(seen, 0.25);
}

// What one dispatch delivers while listeners change the list under it, and what the
// next dispatch of the same name delivers.
TEST(EventDispatcher, SnapshotIsTakenWhenDispatchBegins) {
    struct Case {
        const char* name;
        std::vector<std::string> first, second;
    };
    const Case cases[] = {
        {"remove self", {"A", "B", "C"}, {"B", "C"}},
        {"remove another", {"A", "B", "C"}, {"A", "B"}},
        {"add during dispatch", {"A", "B", "C"}, {"A", "B", "C", "D"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder r;
        std::string mode = c.name;
        // All four slots exist up front, so the listener can index tokens[3] before anything is
        // registered there; an empty Subscription is not active.
        r.tokens.resize(4);
        r.tokens[0] = r.bus.addEventListener("x", [&](const Event&) {
            r.calls.push_back("A");
            if (mode == "remove self") r.tokens[0].remove();
            // C is removed before its turn, yet the running dispatch still calls it, since
            // remove() takes effect from the next dispatch.
            if (mode == "remove another") r.tokens[2].remove();
            // The check adds D once: the second dispatch finds tokens[3] active, so the list ends
            // at A, B, C, D.
            if (mode == "add during dispatch" && !r.tokens[3].active())
                r.tokens[3] = r.bus.addEventListener("x", [&](const Event&) { r.calls.push_back("D"); });
        });
        r.tokens[1] = r.bus.addEventListener("x", [&](const Event&) { r.calls.push_back("B"); });
        r.tokens[2] = r.bus.addEventListener("x", [&](const Event&) { r.calls.push_back("C"); });
        r.bus.dispatchEventWith("x");
        EXPECT_EQ(r.calls, c.first);
        r.calls.clear();
        r.bus.dispatchEventWith("x");
        EXPECT_EQ(r.calls, c.second);
    }
}

TEST(EventDispatcher, NestedDispatchRunsToItsEndFirst) {
    Recorder r;
    r.tokens.push_back(r.bus.addEventListener("outer", [&](const Event&) {
        r.calls.push_back("outer1");
        r.bus.dispatchEventWith("inner");
        r.calls.push_back("outer1-after");
    }));
    r.tokens.push_back(r.bus.addEventListener("outer", [&](const Event&) { r.calls.push_back("outer2"); }));
    r.tokens.push_back(r.bus.addEventListener("inner", [&](const Event&) { r.calls.push_back("inner"); }));
    r.bus.dispatchEventWith("outer");
    EXPECT_EQ(r.calls, (std::vector<std::string>{"outer1", "inner", "outer1-after", "outer2"}));
}

TEST(EventDispatcher, DestroyedOwnerIsNeverCalledAgain) {
    Recorder r;
    // Held by pointer so that the first listener can destroy the token, which is filled in after
    // that listener is registered.
    auto owned = std::make_unique<Subscription>();
    r.tokens.push_back(r.bus.addEventListener("x", [&](const Event&) {
        r.calls.push_back("killer");
        owned.reset();  // the second listener's owner goes away mid-dispatch
    }));
    *owned = r.bus.addEventListener("x", [&](const Event&) { r.calls.push_back("victim"); });
    r.bus.dispatchEventWith("x");
    // Unlike remove(), destroying the token takes effect within the running dispatch, because what
    // the listener captured may be gone with its owner.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"killer"}));
    EXPECT_EQ(r.bus.listenerCount("x"), 1u);
}

TEST(EventDispatcher, DispatcherMayDieInsideItsOwnDispatch) {
    auto bus = std::make_unique<EventDispatcher>();
    std::vector<std::string> calls;
    Subscription first = bus->addEventListener("x", [&](const Event&) {
        calls.push_back("first");
        bus.reset();
    });
    Subscription second = bus->addEventListener("x", [&](const Event&) { calls.push_back("second"); });
    bus->dispatchEventWith("x");
    // The second listener still runs after the bus is gone, as its own token is alive; the
    // dispatch must not touch the destroyed dispatcher to reach it.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(first.active());
}
