/*
 * Checks that lines of a category reach the trace only after it is enabled, that enabling it twice
 * does not double them, and that list items join with commas while other values join with spaces.
 */
#include <gtest/gtest.h>

#include "framework/core/AmbrixTraceModule.hpp"
#include "tests/support/TraceCapture.hpp"

using ambrix::AmbrixTraceModule;

TEST(AmbrixTraceModule, WritesOnlySwitchedOnCategoriesOnce) {
    test::TraceCapture trace;
    auto& log = AmbrixTraceModule::instance();
    log.log("system", "before");
    log.enableCategory("system");
    log.enableCategory("system");
    log.log("system");
    log.log("console", "dropped");
    log.log("system", "text", std::vector<std::string>{"a", "b"});
    log.log("system", "numbers", 1, 0.25, true, -3.5);
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"system", "system text a,b", "system numbers 1 0.25 true -3.5"}));
}
