/*
 * Starts the whole game headless and looks at what start-up leaves behind: trace lines, the
 * stage's frame rate, the service modules and the textures in the stores. The first test uses the
 * assets as generated, the second hands start-up a file source with some files hidden or damaged.
 * In both, the trace capture is created before the start, because the lines they look for are
 * written during it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "framework/extensions/AmbrixAdMobModule.hpp"
#include "framework/extensions/AmbrixBillingModule.hpp"
#include "framework/extensions/AmbrixGameCenterModule.hpp"
#include "framework/extensions/AmbrixGoogleGameServiceModule.hpp"
#include "framework/extensions/AmbrixSocialModule.hpp"
#include "framework/extensions/AmbrixUnity3dAdsModule.hpp"
#include "framework/extensions/AmbrixVibrationModule.hpp"
#include "game/GameEngine.hpp"
#include "game/depositary/GameDepositary.hpp"
#include "game/depositary/GameMediaDepositary.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/Renderer.hpp"
#include "tests/support/AlteredFileSource.hpp"
#include "tests/support/GameStart.hpp"
#include "tests/support/TraceCapture.hpp"

namespace {

// Matches `part` anywhere in a line, so callers can leave out the rest of the message.
bool logged(const test::TraceCapture& trace, const std::string& part) {
    for (const auto& line : trace.lines())
        if (line.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(HulvenorStart, FrameworkIniSetsTheRateAndMakesTheGameAndEveryServiceModule) {
    test::TraceCapture trace;
    // A device whose default rate is low gets the same 60.
    platform::Runtime::instance().nativeStage().setFrameRate(24);
    ASSERT_TRUE(test::startGameHeadless(768, 1364));

    EXPECT_EQ(trace.count("system framework_ini"), 1u);
    EXPECT_EQ(platform::Runtime::instance().nativeStage().frameRate(), 60);
    // Fatal, because the next line reads a setting through this pointer.
    ASSERT_NE(ambrix::AmbrixGameFramework::instance().pyrel(), nullptr);
    EXPECT_TRUE(ambrix::AmbrixGameFramework::instance().pyrel()->skipUnchangedFrames);
    EXPECT_TRUE(game::GameEngine::exists());
    EXPECT_TRUE(ambrix::AmbrixAdMobModule::exists());
    EXPECT_TRUE(ambrix::AmbrixGameCenterModule::exists());
    EXPECT_TRUE(ambrix::AmbrixGoogleGameServiceModule::exists());
    EXPECT_TRUE(ambrix::AmbrixVibrationModule::exists());
    EXPECT_TRUE(ambrix::AmbrixSocialModule::exists());
    EXPECT_TRUE(ambrix::AmbrixBillingModule::exists());
    EXPECT_TRUE(ambrix::AmbrixUnity3dAdsModule::exists());
}

// A broken installation: the sound library missing, one atlas page missing in both sizes
// and another page's description undecodable. Start-up goes on with what loaded.
TEST(HulvenorStart, StoresWithMissingOrBrokenFilesStillLetTheGameStart) {
    // All alterations go in before the start, since the source is moved into startGameHeadless and
    // `files` is empty afterwards.
    auto files = std::make_unique<test::AlteredFileSource>(test::generatedAssets());
    files->hide(game::GameMediaDepositary::LIBRARY);
    // Both sizes are hidden so that falling back to the x1 set cannot bring this page back.
    files->hide("dep/png/x2/assets_games_02_opt.png");
    files->hide("dep/png/x1/assets_games_02_opt.png");
    // The text breaks off inside an attribute, so it cannot be parsed as XML. The page's image
    // stays in place; the description alone makes the page unusable.
    files->replace("dep/xml/assets_games_03.xml", "<TextureAtlas><SubTexture name=");
    test::TraceCapture trace;
    ASSERT_TRUE(test::startGameHeadless(768, 1364, test::GameClock::Manual, std::move(files)));

    EXPECT_EQ(trace.count("system framework_ini"), 1u);
    EXPECT_TRUE(logged(trace, "depositary_media Error Loading Depositary"));
    // Both lines name x1 files: the store had already turned to the smaller set and still had to
    // drop these two pages.
    EXPECT_TRUE(logged(trace, "left out after the rebuild: dep/png/x1/assets_games_02_opt.png"));
    EXPECT_TRUE(logged(trace, "left out after the rebuild: dep/png/x1/assets_games_03_opt.png"));
    auto& stores = ambrix::AmbrixGameFrameworkDepositaryManager::instance();
    // One texture from a page that loaded and one that went with the dropped pages: the store
    // keeps serving what it has and answers null for the rest.
    EXPECT_NE(stores.getTexture(game::GameDepositary::NAME, "p1_bg_0001"), nullptr);
    EXPECT_EQ(stores.getTexture(game::GameDepositary::NAME, "p3_bg_0001"), nullptr);
}
