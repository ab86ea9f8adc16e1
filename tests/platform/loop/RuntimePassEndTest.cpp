/*
 * Checks when work booked with atPassEnd runs: once, in booking order, at the end of a pass and
 * after the objects given to releaseLater are destroyed. Work booked from within such work waits
 * for the pass after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/loop/Runtime.hpp"

namespace {

// Notes its name in the shared log when it is destroyed.
struct Released {
    std::vector<std::string>* log;
    ~Released() { log->push_back("released"); }
};

}  // namespace

TEST(RuntimePassEnd, WorkBookedInAPassRunsOnceAfterTheReleasesOfThatPass) {
    auto& runtime = platform::Runtime::instance();
    std::vector<std::string> log;
    runtime.tasks().post([&] {
        runtime.atPassEnd([&] { log.push_back("first"); });
        runtime.releaseLater(std::make_shared<Released>(&log));
        runtime.atPassEnd([&] { log.push_back("second"); });
    });
    runtime.runPass();
    EXPECT_EQ(log, (std::vector<std::string>{"released", "first", "second"}));
    runtime.runPass();
    EXPECT_EQ(log.size(), 3u);
}

TEST(RuntimePassEnd, WorkBookedByEndWorkOrBetweenPassesWaitsForTheNextPassEnd) {
    auto& runtime = platform::Runtime::instance();
    int runs = 0;
    runtime.atPassEnd([&] {
        ++runs;
        runtime.atPassEnd([&] { ++runs; });
    });
    EXPECT_EQ(runs, 0);
    runtime.runPass();
    EXPECT_EQ(runs, 1);
    // This pass also uses up the inner work, which refers to the local counter and must not
    // outlive it.
    runtime.runPass();
    EXPECT_EQ(runs, 2);
}
