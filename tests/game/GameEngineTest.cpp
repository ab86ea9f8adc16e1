/*
 * Checks the GameEngine singleton from three sides: how it scales frame counts to the stage's
 * rate, which selection a fresh instance starts with, and which rules it loads. Runtime, engine
 * and trace module are shared singletons, so each test sets the state it depends on before asking
 * the engine.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/extensions/IAmbrixFaceBookInterface.hpp"
#include "game/GameEngine.hpp"
#include "platform/loop/Runtime.hpp"
#include "tests/support/TraceCapture.hpp"

using game::GameEngine;

// The expected values pin the rounding. 15 frames at 30 give 7.5 and become 8, and 1 at 24 gives
// 0.4 and becomes 0, but 10.7 at 60 gives 10, so the input's fraction is dropped, not rounded. A
// zero rate or negative count yields 0 instead of wrapping in the unsigned result.
TEST(GameEngine, ConvertsFramesAuthoredAt60ToTheStageRate) {
    struct Case {
        double frames;
        double rate;
        std::uint32_t expected;
    };
    auto& engine = GameEngine::instance();
    for (const auto& c : {Case{30, 60, 30}, Case{30, 30, 15}, Case{15, 30, 8}, Case{10.7, 60, 10}, Case{1, 30, 1},
                          Case{1, 24, 0}, Case{30, 0, 0}, Case{0, 60, 0}, Case{-4, 60, 0}}) {
        SCOPED_TRACE(testing::Message() << c.frames << " frames at " << c.rate);
        platform::Runtime::instance().nativeStage().setFrameRate(c.rate);
        EXPECT_EQ(engine.getNewFrames(c.frames), c.expected);
    }
}

TEST(GameEngine, EveryLaunchStartsOnTheFirstPackInEasyMode) {
    auto& before = GameEngine::instance();
    before.setCurrentPackID("4");
    before.setCurrentModeID("hard");
    before.setCurrentTryIndex(2);
    EXPECT_EQ(before.getCurrentPack()->id(), "4");
    // Stands for a new launch. The engine is fetched again below, and the old reference is not
    // used past this point.
    platform::Singletons::resetAll();

    auto& engine = GameEngine::instance();
    EXPECT_EQ(engine.getCurrentPackID(), "1");
    EXPECT_EQ(engine.getCurrentModeID(), "easy");
    EXPECT_EQ(engine.getCurrentTryIndex(), 0u);
    EXPECT_EQ(engine.curretnGame(), nullptr);
    ASSERT_NE(engine.getCurrentPack(), nullptr);
    EXPECT_EQ(engine.getCurrentPack()->id(), "1");
    // An id without a pack is accepted by the setter and shows up as a null pack, so callers of
    // getCurrentPack must be ready for null.
    engine.setCurrentPackID("0");
    EXPECT_EQ(engine.getCurrentPack(), nullptr);
}

TEST(GameEngine, BuildsTheShippedRulesAndStartsTheSocialConnectionWithItsAppId) {
    platform::Identity browser = platform::Identity::desktop();
    browser.playerType = "PlugIn";
    platform::Runtime::instance().setIdentity(browser);
    ambrix::AmbrixTraceModule::instance().enableCategory(ambrix::AmbrixTraceModule::SYSTEM);
    test::TraceCapture trace;

    const auto& rules = GameEngine::instance().getGameStructure();
    EXPECT_EQ(rules.packs().size(), 6u);
    EXPECT_EQ(ambrix::AmbrixGameFrameworkAddons::instance().facebook().appID(), rules.facebookAppID());
    EXPECT_FALSE(rules.facebookAppID().empty());
    // The missing social extension is logged by the module; the rules themselves load cleanly.
    for (const auto& line : trace.lines()) EXPECT_NE(line.rfind("system Error", 0), 0u) << line;
}
