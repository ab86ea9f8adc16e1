#include <gtest/gtest.h>

#include <memory>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "game/GameSymbols.hpp"
#include "game/Hulvenor.hpp"
#include "platform/files/EmbeddedFiles.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/tween/Tweener.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/ScriptedHttpClient.hpp"
#include "tests/support/TraceCapture.hpp"

namespace {

// The game's main class on the native stage of an edition, started as the document
// class starts it.
std::shared_ptr<game::Hulvenor> startGame(const char* playerType) {
    auto& runtime = platform::Runtime::instance();
    test::installScriptedHttp();
    platform::Identity identity = platform::Identity::desktop();
    identity.playerType = playerType;
    runtime.setIdentity(identity);
    platform::registerEmbeddedData();
    game::GameSymbols::registerAll();
    auto main = std::make_shared<game::Hulvenor>();
    runtime.nativeStage().addChild(main);
    test::pumpFrames(2);
    return main;
}

struct Counter {
    double value = 0;
};

}  // namespace

TEST(Hulvenor, TweensStandStillInTheBackground) {
    auto main = startGame("Desktop");
    auto counter = std::make_shared<Counter>();
    tween::Tweener::instance().to(counter, {tween::field(*counter, &Counter::value, 10)}, tween::Options::frames(10).ease("linear"));
    test::pumpFrames(2);
    double before = counter->value;
    test::sendToBackground();
    test::pumpFrames(5);
    EXPECT_EQ(counter->value, before);
    test::bringToForeground();
    test::pumpFrames(20);
    EXPECT_EQ(counter->value, 10);
}

TEST(Hulvenor, ABrowserWithoutGpuShowsTheErrorPanelAndTheAppRuntimeDoesNot) {
    for (const char* player : {"PlugIn", "Desktop"}) {
        SCOPED_TRACE(player);
        platform::Singletons::resetAll();
        auto main = startGame(player);
        auto& stage = platform::Runtime::instance().nativeStage();
        std::size_t before = stage.children().size();
        ambrix::AmbrixGameFrameworkAddons::instance().dispatchEventWith(ambrix::AmbrixGameFrameworkAddonsEvents::PYREL_CONTEXT3D_ERROR);
        bool browser = std::string(player) == "PlugIn";
        ASSERT_EQ(stage.children().size(), before + (browser ? 1 : 0));
        if (!browser) continue;
        // The panel fills the stage; its button has somewhere to go, or says it has not.
        auto panel = stage.children().back();
        EXPECT_NEAR(panel->width(), stage.width(), 1);
        ASSERT_TRUE(panel->getChildByName(game::GameSymbols::ERROR_BUTTON));
        ambrix::AmbrixTraceModule::instance().enableCategory("system");
        test::TraceCapture trace;
        auto button = panel->getChildByName(game::GameSymbols::ERROR_BUTTON);
        platform::Point centre = panel->transformationMatrix().apply(button->x() + 200, button->y() + 60);
        EXPECT_TRUE(stage.touch(0, pyrel::TouchPhase::BEGAN, centre.x, centre.y));
        stage.touch(0, pyrel::TouchPhase::ENDED, centre.x, centre.y);
        EXPECT_EQ(trace.lines(), (std::vector<std::string>{"system AssetError: no portal page to open"}));
    }
}
