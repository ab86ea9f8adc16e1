/*
 * Checks how the hub fits a 768 x 1364 design to a screen, which asset scale it picks, and how it
 * reacts when the application goes to the background and returns. A test starts the hub for a
 * given screen and edition, then reads the viewport from the renderer and the visible band from
 * the hub. The hub is a singleton that takes its scale mode at the start, so tests that go through
 * several set-ups reset the singletons before starting it again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/display/HeadlessScreen.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/Renderer.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/HubStart.hpp"
#include "tests/support/TraceCapture.hpp"

using ambrix::AmbrixGameFrameworkAddons;
using ambrix::Rectangle;
namespace Events = ambrix::AmbrixGameFrameworkAddonsEvents;

namespace {

// The instance is looked up on each call instead of being kept, because the loops below reset the
// singletons between cases.
AmbrixGameFrameworkAddons& hub() { return AmbrixGameFrameworkAddons::instance(); }

// The hub of a 768 x 1364 portrait game on a screen of the given size and edition.
void startHub(const std::string& scale, int screenWidth, int screenHeight, const std::string& player = "Desktop",
              const std::string& versionText = "LNX 1,0,0,0", const std::string& osName = "Linux") {
    test::startPortraitHub({scale, screenWidth, screenHeight, player, versionText, osName});
}

// Exact comparison works because viewports are rounded to whole pixels.
void expectRect(const Rectangle& actual, const Rectangle& expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.width, expected.width);
    EXPECT_EQ(actual.height, expected.height);
}

}  // namespace

TEST(HubViewport, WorkedExamplesGiveViewportAndBand) {
    // `viewPort` is in screen pixels; the four edges are the visible part of the design, in design
    // units.
    struct Case {
        int w, h;
        const char* mode;
        Rectangle viewPort;
        double top, bottom, left, right;
    };
    // First row: the scale is the larger of 1536 / 768 = 2 and 2048 / 1364 = 1.50, so the height
    // is 2728, y is (2048 - 2728) / 2 = -340 and the top edge 340 / 2 = 170. With "all" the
    // smaller scale is taken; x is centred from the unrounded width, (1536 - 1153.17) / 2 = 191.4,
    // giving 191. The edges follow from the rounded viewport: at 1080 x 2340 left is 119 * 768 /
    // 1318 = 69.3414.
    const Case cases[] = {
        {1536, 2048, "no_border", {0, -340, 1536, 2728}, 170, 1194, 0, 768},
        {1536, 2048, "all", {191, 0, 1153, 2048}, 0, 1364, 0, 768},
        {1080, 1920, "no_border", {-1, 0, 1081, 1920}, 0, 1364, 0.7105, 767.2895},
        {1080, 2340, "no_border", {-119, 0, 1318, 2340}, 0, 1364, 69.3414, 698.6586},
        {320, 480, "no_border", {0, -44, 320, 568}, 105.6620, 1258.3380, 0, 768},
        {768, 1364, "no_border", {0, 0, 768, 1364}, 0, 1364, 0, 768},
        {768, 1364, "all", {0, 0, 768, 1364}, 0, 1364, 0, 768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " " + c.mode);
        platform::Singletons::resetAll();
        startHub(c.mode, c.w, c.h);
        expectRect(hub().pyrel()->viewPort(), c.viewPort);
        EXPECT_NEAR(hub().top(), c.top, 1e-3);
        EXPECT_NEAR(hub().bottom(), c.bottom, 1e-3);
        EXPECT_NEAR(hub().left(), c.left, 1e-3);
        EXPECT_NEAR(hub().right(), c.right, 1e-3);
        // The stage keeps the design size on any of these screens; only the viewport changes.
        EXPECT_EQ(hub().pyrel()->stage().stageWidth(), 768);
        EXPECT_EQ(hub().pyrel()->stage().stageHeight(), 1364);
    }
}

TEST(HubViewport, NoBorderNeverLeavesBarsAndAllNeverCrops) {
    startHub("no_border", 768, 1364);
    for (int w = 100; w <= 3000; w += 97) {
        for (int h = 100; h <= 3000; h += 89) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
            // The size is passed in directly, so one started hub serves the whole grid of sizes.
            Rectangle cover = hub().transformViewPort(w, h);
            EXPECT_LE(cover.x, 0);
            EXPECT_LE(cover.y, 0);
            // The picture is centred, so twice the offset is what hangs over. Rounding may cost a
            // pixel: 1080 x 1920 gives 1081 - 2 = 1079.
            EXPECT_GE(cover.width + 2 * cover.x, w - 1);
            EXPECT_GE(cover.height + 2 * cover.y, h - 1);
        }
    }
    // The mode is given at the start, so the second half needs a fresh hub.
    platform::Singletons::resetAll();
    startHub("all", 768, 1364);
    for (int w = 100; w <= 3000; w += 97) {
        for (int h = 100; h <= 3000; h += 89) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
            Rectangle fit = hub().transformViewPort(w, h);
            EXPECT_GE(fit.x, 0);
            EXPECT_GE(fit.y, 0);
            EXPECT_LE(fit.width + fit.x, w + 1);
            EXPECT_LE(fit.height + fit.y, h + 1);
            // The picture keeps the design proportion, within a pixel of rounding.
            EXPECT_NEAR(fit.width / fit.height, 768.0 / 1364.0, 2.0 / fit.height);
        }
    }
}

// Halves round towards plus infinity, so -0.5 becomes 0. std::round goes away from zero and would
// give -1, shifting the picture by a pixel.
TEST(HubViewport, HalfAPixelOverhangRoundsUpToZero) {
    startHub("no_border", 768, 1364);
    Rectangle viewPort = hub().transformViewPort(767, 1364);  // vw = 768, x = -0.5
    EXPECT_EQ(viewPort.x, 0);
    EXPECT_EQ(viewPort.width, 768);
}

// A size of 0 would scale the viewport to nothing. The update must leave the one computed for 1080
// x 1920 in place.
TEST(HubViewport, ZeroSizedScreenKeepsThePreviousViewport) {
    startHub("no_border", 1080, 1920);
    Rectangle before = hub().pyrel()->viewPort();
    platform::Identity identity = platform::Runtime::instance().identity();
    identity.screenWidth = 0;
    identity.screenHeight = 0;
    platform::Runtime::instance().setIdentity(identity);
    hub().updateViewPort();
    expectRect(hub().pyrel()->viewPort(), before);
}

TEST(HubViewport, PhonesAreTakenInTheApplicationsOrientation) {
    // An Android phone reporting its screen sideways still gets a portrait viewport.
    startHub("no_border", 1920, 1080, "Desktop", "AND 32,0,0,1", "Linux 3.4");
    // Same result as for 1080 x 1920 in the table above. Without the swap the scale would be 1920
    // / 768 = 2.5 and the height 3410.
    expectRect(hub().pyrel()->viewPort(), {-1, 0, 1081, 1920});
}

TEST(HubScale, AssetScaleFollowsViewportDeviceAndCrash) {
    // `scale` is the answer of getScale(), `lowScale` that of getScale(true), which asks for the
    // low set and is 0.5 in all rows.
    struct Case {
        const char* versionText;
        const char* osName;
        int w, h;
        bool crashed;
        double scale, lowScale;
    };
    // A content scale up to 0.5 takes the low set: 384 / 768 = 0.5 does, 400 / 768 = 0.52 does
    // not. A large screen still gets 0.5 after a crash on Android or on a slow phone.
    const Case cases[] = {
        {"LNX 1,0,0,0", "Linux", 768, 1364, false, 1, 0.5},
        {"LNX 1,0,0,0", "Linux", 384, 682, false, 0.5, 0.5},   // content scale exactly 0.5
        {"LNX 1,0,0,0", "Linux", 400, 711, false, 1, 0.5},     // just above 0.5
        {"AND 32,0,0,1", "Linux 3.4", 1080, 1920, true, 0.5, 0.5},
        {"AND 32,0,0,1", "Linux 3.4", 1080, 1920, false, 1, 0.5},
        {"IOS 32,0,0,1", "iPhone OS 7 iPhone5,2", 1080, 1920, true, 1, 0.5},  // iOS ignores the crash flag
        {"IOS 32,0,0,1", "iPhone OS 7 iPhone3,1", 1080, 1920, false, 0.5, 0.5},  // an iPhone 4 is slow
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.versionText) + " " + c.osName + " " + std::to_string(c.w));
        platform::Singletons::resetAll();
        startHub("no_border", c.w, c.h, "Desktop", c.versionText, c.osName);
        // The hub store outlives the restart, so the flag is written either way: 1 is a
        // first load that was cut off, 2 one that finished.
        hub().setLocalStore(ambrix::AmbrixGameFrameworkDepositaryManager::CRASH_KEY, c.crashed ? 1 : 2);
        EXPECT_EQ(hub().getScale(), c.scale);
        EXPECT_EQ(hub().getScale(true), c.lowScale);
    }
}

// Scale 1 stands for the folder x2 and 0.5 for x1. Every @ in the path is replaced, in file names
// as well as folders, and a path without one comes back unchanged.
TEST(HubScale, PathsTakeTheFolderOfTheScale) {
    startHub("no_border", 768, 1364);
    EXPECT_EQ(hub().getPathByScale("dep/@/atlas_@.png"), "dep/x2/atlas_x2.png");
    EXPECT_EQ(hub().getPathByScale("dep/@/atlas.png", true), "dep/x1/atlas.png");
    EXPECT_EQ(hub().getPathByScale("dep/plain.png"), "dep/plain.png");
}

TEST(HubScale, BeforeTheRendererTheContentScaleIsOne) {
    // The hub is created before the capture begins, so whatever its creation might log stays out
    // of the exact list below.
    hub();
    ambrix::AmbrixTraceModule::instance().enableCategory("system");
    test::TraceCapture trace;
    EXPECT_EQ(hub().getScale(), 1);
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"system 1", "system scale\t1"}));
}

TEST(HubLifecycle, MinimiseStopsAndRestoreRestartsTheRenderer) {
    startHub("no_border", 1080, 1920);
    std::vector<std::string> seen;
    // The handlers record the renderer's state at the moment of the event: it must already be
    // stopped when the first arrives and running again when the second does.
    platform::Subscription off = hub().addEventListener(Events::PYREL_DIACTIVATE, [&](const platform::Event&) {
        seen.push_back(hub().pyrel()->running() ? "off while running" : "off");
    });
    platform::Subscription on = hub().addEventListener(Events::PYREL_ACTIVE, [&](const platform::Event&) {
        seen.push_back(hub().pyrel()->running() ? "on" : "on while stopped");
    });
    int delayed = 0;
    // Ten frames pass in the background without using up this delay; two frames in the foreground
    // are enough for it to fire.
    hub().delay([&] { ++delayed; }, 2);
    test::sendToBackground();
    test::pumpFrames(10);
    EXPECT_EQ(delayed, 0);  // GPU delays hold while in the background
    test::bringToForeground();
    test::pumpFrames(2);
    EXPECT_EQ(delayed, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"off", "on"}));
}

TEST(HubLifecycle, ASecondContextSubscribesNothingTwiceAndAnnouncesReadinessOnce) {
    startHub("no_border", 1080, 1920);
    int created = 0;
    int offs = 0;
    // Subscribed after the start, so the first context is not counted and the call below must
    // bring this to exactly 1.
    platform::Subscription creation =
        hub().addEventListener(Events::PYREL_CONTEXT3D_CREATE, [&](const platform::Event&) { ++created; });
    platform::Subscription off = hub().addEventListener(Events::PYREL_DIACTIVATE, [&](const platform::Event&) { ++offs; });
    hub().pyrel()->createContext();  // the context was lost and is back
    EXPECT_EQ(created, 1);
    test::sendToBackground();
    // One event for one trip to the background: had the second context subscribed the hub again,
    // it would be announced twice. No frame is pumped, so the event comes within the call.
    EXPECT_EQ(offs, 1);
}

TEST(HubLifecycle, TheWindowDrivesLifecycleAndViewport) {
    auto screen = std::make_unique<platform::HeadlessScreen>(768, 1364);
    // Taken before the move. Ownership passes to the runtime but the object stays at its address,
    // so the reference remains usable while the runtime keeps this screen.
    platform::HeadlessScreen& window = *screen;
    platform::Runtime::instance().setScreen(std::move(screen));
    startHub("no_border", 768, 1364);
    expectRect(hub().pyrel()->viewPort(), {0, 0, 768, 1364});

    window.resize(1080, 2340);
    // Here the change comes from the window, with no call to updateViewPort(); it is looked at
    // after one frame of the loop.
    test::pumpFrames(1);
    expectRect(hub().pyrel()->viewPort(), {-119, 0, 1318, 2340});

    int offs = 0;
    int ons = 0;
    platform::Subscription off = hub().addEventListener(Events::PYREL_DIACTIVATE, [&](const platform::Event&) { ++offs; });
    platform::Subscription on = hub().addEventListener(Events::PYREL_ACTIVE, [&](const platform::Event&) { ++ons; });
    window.minimise();
    test::pumpFrames(1);
    EXPECT_FALSE(hub().pyrel()->running());
    window.restore();
    test::pumpFrames(1);
    EXPECT_TRUE(hub().pyrel()->running());
    // Counted over both the minimise and the restore, so a repeated event in either step would
    // show.
    EXPECT_EQ(offs, 1);
    EXPECT_EQ(ons, 1);
}
