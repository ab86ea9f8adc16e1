#include <gtest/gtest.h>

#include <memory>

#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/depositary/AmbrixGameFrameworkAbstractFontDepositary.hpp"
#include "tests/support/TraceCapture.hpp"

using ambrix::AmbrixGameFrameworkAbstractFontDepositary;

TEST(FontDepositary, IsCompleteFromTheStartAndOnlyReportsABitmapFont) {
    ambrix::AmbrixTraceModule::instance().enableCategory(ambrix::AmbrixTraceModule::SYSTEM);
    test::TraceCapture trace;

    AmbrixGameFrameworkAbstractFontDepositary none;
    EXPECT_EQ(none.kind(), ambrix::AmbrixGameFrameworkDepositary::Kind::Other);
    EXPECT_TRUE(none.completed());
    EXPECT_TRUE(none.name().empty());
    EXPECT_TRUE(trace.lines().empty());

    AmbrixGameFrameworkAbstractFontDepositary described("<font><info face=\"Digits\"/></font>",
                                                        std::make_shared<const platform::Bitmap>());
    EXPECT_TRUE(described.completed());
    EXPECT_EQ(trace.lines(),
              std::vector<std::string>{"system Bitmap fonts are not drawn on this platform: the font is not registered"});
}
