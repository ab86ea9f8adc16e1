/*
 * Checks what the start-up picture and its loading bar put on the native stage, and when the hub
 * announces READY. A PrerollWorld prepares the files, identity, stage and bar symbol, starts the
 * hub and counts the announcements; the tests then pump frames and look at the stage. Hub,
 * runtime, symbol registry and store manager are shared instances, so everything the hub needs is
 * in place before `ini` is called. The renderer comes last because its context is one of the two
 * things readiness waits for on a desktop.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/native/Bitmap.hpp"
#include "platform/native/BitmapData.hpp"
#include "platform/native/Symbols.hpp"
#include "platform/pyrel/Renderer.hpp"
#include "platform/render/Canvas.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/MemoryFileSource.hpp"
#include "tests/support/ScriptedHttpClient.hpp"
#include "tests/support/TempFolder.hpp"

using ambrix::AmbrixGameFrameworkAddons;
namespace Events = ambrix::AmbrixGameFrameworkAddonsEvents;

namespace {

// The fill moves in from the left by its own width: its x is 4 - 100 = -96 at progress 0 and 4 at
// progress 1.
constexpr double FILL_WIDTH = 100;

// PNG bytes of a plain picture of the given size.
std::string pngOf(int width, int height) {
    platform::Bitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    // Four bytes a pixel, so 768 x 1364 takes 4,190,208 bytes.
    bitmap.rgba.assign(static_cast<std::size_t>(width * height * 4), 200);
    test::TempFolder folder("png");
    auto path = (folder.path() / "p.png").string();
    EXPECT_TRUE(platform::savePng(bitmap, path));
    // Binary mode keeps the bytes free of newline translation. The returned string is filled
    // before `folder` goes out of scope.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The hub of a 768 x 1364 game on a 384 x 682 screen, with "preroll.png" to show and a
// loading bar symbol whose fill is FILL_WIDTH wide; the renderer is handed over only
// when `withRenderer`.
struct PrerollWorld {
    int ready = 0;
    // Declared after `ready`, so it is destroyed before the counter its handler writes to.
    platform::Subscription readyToken;

    explicit PrerollWorld(const std::string& player = "Desktop", bool withRenderer = true) {
        auto& runtime = platform::Runtime::instance();
        test::installMemoryFiles().add("preroll.png", pngOf(768, 1364));
        platform::Identity identity = platform::Identity::desktop();
        identity.playerType = player;
        identity.screenWidth = 384;
        identity.screenHeight = 682;
        runtime.setIdentity(identity);
        runtime.nativeStage().setSize(384, 682);
        // The 724 wide back is the widest child, so it sets the unscaled width of the bar that the
        // scale check divides by.
        native::Symbols::instance().registerSymbol(ambrix::PrerollView::BAR_SYMBOL, [] {
            auto bar = std::make_shared<native::Sprite>();
            bar->addChild(std::make_shared<native::Bitmap>(std::make_shared<native::BitmapData>(724, 30)));
            auto fill = std::make_shared<native::Bitmap>(std::make_shared<native::BitmapData>(static_cast<int>(FILL_WIDTH), 20));
            fill->setName(ambrix::PrerollView::BAR_FILL);
            bar->addChild(fill);
            return bar;
        });
        auto& hub = AmbrixGameFrameworkAddons::instance();
        // Subscribed before `ini`, so an announcement made during the start would be counted too.
        // The handler keeps `this`, so a world must not be copied or moved.
        readyToken = hub.addEventListener(Events::READY, [this](const platform::Event&) { ++ready; });
        auto xml = std::make_shared<pugi::xml_document>();
        xml->load_string("<application><id>com.test.Preroll</id><versionNumber>1.0</versionNumber></application>");
        hub.setResolution({0, 0, 768, 1364});
        // A store queued before the picture arrives makes the bar visible.
        ambrix::AmbrixGameFrameworkDepositaryManager::instance().add({"none", [] { return nullptr; }});
        hub.ini(runtime.nativeStageHandle(), "", "preroll.png", "", xml, "ENG", 0, false, "no_border");
        if (withRenderer) hub.setPyrel(std::make_unique<pyrel::Renderer>(nullptr, "auto", "baseline"));
    }

    // Finds the bar by its named fill, so the result does not depend on the order of the children.
    // Null when no child of the stage holds such a fill.
    static std::shared_ptr<native::NativeDisplayObject> bar() {
        for (const auto& child : platform::Runtime::instance().nativeStage().children()) {
            if (child->getChildByName(ambrix::PrerollView::BAR_FILL)) return child;
        }
        return nullptr;
    }
};

}  // namespace

TEST(PrerollView, ReadinessWaitsForThePictureAndTheContextAndComesOnce) {
    PrerollWorld world("Desktop", false);
    test::pumpFrames(3);  // the picture is drawn; no GPU context yet
    EXPECT_EQ(world.ready, 0);
    ASSERT_NE(PrerollWorld::bar(), nullptr);
    AmbrixGameFrameworkAddons::instance().setPyrel(std::make_unique<pyrel::Renderer>(nullptr, "auto", "baseline"));
    test::pumpFrames(3);
    EXPECT_EQ(world.ready, 1);
    AmbrixGameFrameworkAddons::instance().pyrel()->createContext();  // a second context announces nothing
    test::pumpFrames(3);
    EXPECT_EQ(world.ready, 1);
}

TEST(PrerollView, PictureFillsTheViewportAndTheBarFollowsProgressUntilCleared) {
    PrerollWorld world;
    test::pumpFrames(3);
    auto& stage = platform::Runtime::instance().nativeStage();
    ASSERT_EQ(stage.children().size(), 2u);
    auto picture = std::dynamic_pointer_cast<native::Bitmap>(stage.children().front());
    ASSERT_TRUE(picture);
    // The bitmap data itself has the screen's size, half of the 768 x 1364 source.
    EXPECT_EQ(picture->bitmapData()->width(), 384);
    EXPECT_EQ(picture->bitmapData()->height(), 682);
    auto bar = PrerollWorld::bar();
    EXPECT_TRUE(bar->visible());
    // The bar is 20 pixels narrower than the screen: 364 / 724 = 0.5028.
    EXPECT_NEAR(bar->scaleX(), (384 - 20) / 724.0, 1e-9);

    auto fill = bar->getChildByName(ambrix::PrerollView::BAR_FILL);
    auto& stores = ambrix::AmbrixGameFrameworkDepositaryManager::instance();
    // Progress is sent by hand through the manager, so the bar is tested without running a load.
    stores.dispatchEventWith(ambrix::AmbrixGameFrameworkDepositaryManager::DEPOSITARY_PROGRESS, false,
                             platform::EventData{{"progress", 0.0}});
    // The fill is compared after 61 frames, which leaves it room to travel instead of jumping to
    // its place.
    test::pumpFrames(61);
    EXPECT_DOUBLE_EQ(fill->x(), 4 - FILL_WIDTH);
    stores.dispatchEventWith(ambrix::AmbrixGameFrameworkDepositaryManager::DEPOSITARY_PROGRESS, false,
                             platform::EventData{{"progress", 1.0}});
    test::pumpFrames(61);
    EXPECT_DOUBLE_EQ(fill->x(), 4);

    AmbrixGameFrameworkAddons::instance().clearPreroll();
    test::pumpFrames(1);
    EXPECT_TRUE(stage.children().empty());
    AmbrixGameFrameworkAddons::instance().clearPreroll();  // a second clear does nothing
}

// Picture, symbol and queued store are the same as on the desktop; the player type alone keeps the
// stage empty and takes the picture out of the readiness condition.
TEST(PrerollView, ABrowserShowsNothingAndIsReadyWithTheContextAlone) {
    PrerollWorld world("PlugIn");
    test::pumpFrames(3);
    EXPECT_TRUE(platform::Runtime::instance().nativeStage().children().empty());
    EXPECT_EQ(world.ready, 1);
}
