/*
 * Drives the preloader along its three roads to the main class and checks that the class is made
 * at most once. The app road starts on a frame after the load is complete. The partner road
 * reports percentages to the page and waits for startGame, or for a second of wall clock without a
 * working bridge. The portal road waits for the portal's ready notice. If the page refuses the
 * callback, a report fails or the portal setup fails, the app road takes over. Player type and
 * build address choose the road inside launch(), so extensions must be registered before it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/core/Preloader.hpp"
#include "platform/classes/Classes.hpp"
#include "platform/extensions/Extensions.hpp"
#include "platform/loop/Runtime.hpp"
#include "tests/support/ManualClock.hpp"
#include "tests/support/ScriptedPageBridge.hpp"
#include "tests/support/ScriptedPortalApi.hpp"
#include "tests/support/TraceCapture.hpp"

using ambrix::Preloader;
using platform::PortalApi;
using test::ScriptedPageBridge;
using test::ScriptedPortalApi;
using Call = ScriptedPageBridge::Call;

namespace {

// The build address picks the browser road: the first makes parthner() "tulmo" and allows the
// domain "tulmo.example", the second leads to the portal and leaves parthner() empty.
constexpr const char* PARTNER_URL = "https://games.tulmo.example/hulvenor/game.swf";
constexpr const char* PORTAL_URL = "https://www.vortaline.example/games/hulvenor.swf";

class PreloaderTest : public testing::Test {
protected:
    void SetUp() override {
        clock = &test::installManualClock();
        if (hasMainClass()) {
            platform::Classes<native::NativeDisplayObject>::instance().add(Preloader::MAIN_CLASS, [this] {
                // Counts every creation, so a second start is noticed even if its object never
                // became a child.
                ++created;
                return std::make_shared<native::NativeDisplayObject>();
            });
        }
        // 10 of 100 bytes is a load still under way, so no start can come from a finished load.
        // Tests that need other numbers set them before launch().
        stage().loaderInfo() = {10, 100};
    }
    // Virtual so that a derived fixture can leave the class out. SetUp() runs after construction,
    // so it reaches the override.
    virtual bool hasMainClass() const { return true; }

    static native::NativeStage& stage() { return platform::Runtime::instance().nativeStage(); }

    // Changes two fields in a copy and hands the whole identity back, which leaves its other
    // fields as they were.
    static void setEdition(const std::string& playerType, const std::string& buildUrl) {
        auto identity = platform::Runtime::instance().identity();
        identity.playerType = playerType;
        identity.buildUrl = buildUrl;
        platform::Runtime::instance().setIdentity(identity);
    }
    static void useBrowser(const std::string& buildUrl) { setEdition("PlugIn", buildUrl); }

    // Hands out the very object it registers, so the test can read the calls made to it and also
    // act as the page.
    std::shared_ptr<ScriptedPageBridge> addBridge() {
        auto bridge = std::make_shared<ScriptedPageBridge>();
        platform::Extensions::instance().add(platform::PageBridge::NAME, bridge);
        return bridge;
    }
    std::shared_ptr<ScriptedPortalApi> addPortal() {
        auto portal = std::make_shared<ScriptedPortalApi>();
        platform::Extensions::instance().add(PortalApi::NAME, portal);
        return portal;
    }

    void launch() {
        // The preloader now has two owners, this fixture and the stage; PreloaderLateStart must
        // release both before it goes away.
        preloader = std::make_shared<Preloader>();
        stage().addChild(preloader);
    }
    // Passes do not move the manual clock, so a test can vary frames and time separately.
    static void frames(int count = 1) {
        for (int i = 0; i < count; ++i) platform::Runtime::instance().runPass();
    }
    // Whether the main class was made exactly once and is the preloader's only child.
    bool startedOnce() const { return created == 1 && preloader->children().size() == 1; }

    test::TraceCapture trace;  // keeps the hub's start-up banner out of the test output
    test::ManualClock* clock = nullptr;
    std::shared_ptr<Preloader> preloader;
    int created = 0;
};

TEST_F(PreloaderTest, AppEditionStartsOnFirstFrameAfterTheFileIsLoaded) {
    setEdition("Desktop", PARTNER_URL);  // the app runtime wins over any address
    auto bridge = addBridge();
    auto portal = addPortal();
    launch();
    EXPECT_TRUE(ambrix::AmbrixTraceModule::instance().isEnabled("system"));

    frames(3);
    EXPECT_EQ(created, 0);
    // The notice alone starts nothing; it is the next frame that does, and the frames after that
    // must not start again.
    stage().finishLoading();
    EXPECT_EQ(created, 0);
    frames(1);
    EXPECT_TRUE(startedOnce());
    frames(3);
    EXPECT_TRUE(startedOnce());

    // Both extensions are registered, yet the app edition leaves them untouched.
    EXPECT_TRUE(bridge->calls.empty());
    EXPECT_TRUE(bridge->allowedDomains.empty());
    EXPECT_TRUE(portal->iniCalls.empty());
    EXPECT_EQ(Preloader::parthner(), "");
    EXPECT_EQ(Preloader::_OrvenzaApi(), nullptr);
}

TEST_F(PreloaderTest, PartnerWithBridgeReportsHundredThenWaitsForStartGame) {
    useBrowser(PARTNER_URL);
    auto bridge = addBridge();
    // The load is complete from the outset, so the very first report is already 100.
    stage().loaderInfo() = {100, 100};
    launch();
    EXPECT_EQ(Preloader::parthner(), "tulmo");
    EXPECT_EQ(bridge->allowedDomains, std::vector<std::string>{"tulmo.example"});

    frames(1);
    EXPECT_EQ(bridge->calls, (std::vector<Call>{{"setPreloaderProgress", 100}}));
    // Neither time nor frames start the game here. The start by wall clock belongs to the road
    // without a working bridge.
    clock->advance(5000);
    frames(5);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(bridge->calls.size(), 1u);  // reports stop at 100

    // The start happens inside this call, with no frame in between. A further call from the page
    // changes nothing.
    ASSERT_TRUE(bridge->callFromPage("startGame"));
    EXPECT_TRUE(startedOnce());
    bridge->callFromPage("startGame");
    frames(2);
    EXPECT_TRUE(startedOnce());
}

TEST_F(PreloaderTest, PartnerReportsWholePercentsCutDownUntilHundred) {
    useBrowser(PARTNER_URL);
    auto bridge = addBridge();
    stage().loaderInfo() = {0, 2000};
    launch();
    frames(1);
    // 1999 of 2000 bytes is 99.95 percent and is reported as 99, so the page does not see 100
    // before the load is complete.
    stage().loaderInfo().bytesLoaded = 1999;
    frames(1);

    // A start call from the page before the end starts at once; the reports go on.
    bridge->callFromPage("startGame");
    EXPECT_TRUE(startedOnce());
    stage().finishLoading();
    // Three frames add one report, since the first of them sends 100 and ends the reports.
    frames(3);
    EXPECT_EQ(bridge->calls, (std::vector<Call>{{"setPreloaderProgress", 0}, {"setPreloaderProgress", 99}, {"setPreloaderProgress", 100}}));
    EXPECT_TRUE(startedOnce());
}

TEST_F(PreloaderTest, PartnerWithTotalOfZeroReportsZeroAndWaits) {
    useBrowser(PARTNER_URL);
    auto bridge = addBridge();
    stage().loaderInfo() = {0, 0};
    launch();
    frames(3);
    clock->advance(5000);
    frames(1);
    // A total of 0 gives no percentage to work out, so 0 is sent. As 100 is never reached the
    // reports go on: three frames and one more make four.
    EXPECT_EQ(bridge->calls, std::vector<Call>(4, {"setPreloaderProgress", 0}));
    EXPECT_EQ(created, 0);
}

TEST_F(PreloaderTest, PartnerWhosePageRefusesStartGameFallsBackToTheAppRoad) {
    useBrowser(PARTNER_URL);
    auto bridge = addBridge();
    // Without the callback the page could never ask for the start, so waiting for it would hang.
    // The preloader then sends no reports either and waits for the load, as the app edition does.
    bridge->refuseCallbacks = true;
    launch();
    frames(2);
    EXPECT_TRUE(bridge->calls.empty());
    EXPECT_EQ(created, 0);
    stage().finishLoading();
    frames(1);
    EXPECT_TRUE(startedOnce());
}

TEST_F(PreloaderTest, PortalEditionStartsOnlyWhenTheApiIsReady) {
    useBrowser(PORTAL_URL);
    auto portal = addPortal();
    launch();

    // The portal is set up within launch(), before any frame has run.
    ASSERT_EQ(portal->iniCalls.size(), 1u);
    const auto& arguments = portal->iniCalls.front();
    EXPECT_EQ(arguments.stage, &stage());
    EXPECT_EQ(arguments.portal, ScriptedPortalApi::PORTAL_VORTALINE);
    EXPECT_FALSE(arguments.extra.has_value());
    EXPECT_EQ(arguments.gameId, "zarquel");
    EXPECT_EQ(arguments.flags, (std::array<bool, 3>{false, true, false}));

    // A finished load, five seconds and some frames could start the game on another road. Here
    // only the ready notice does, at once, and a second notice has no effect.
    stage().finishLoading();
    clock->advance(5000);
    frames(3);
    EXPECT_EQ(created, 0);

    portal->announceReady();
    EXPECT_TRUE(startedOnce());
    portal->announceReady();
    EXPECT_TRUE(startedOnce());

    EXPECT_EQ(Preloader::_OrvenzaApi(), portal);
    ASSERT_NE(Preloader::_OrvenzaApiLinks(), nullptr);
    EXPECT_EQ(Preloader::_OrvenzaApiLinks()->constant(PortalApi::TO_GAME), "to_game");
    EXPECT_EQ(Preloader::parthner(), "");
}

class PreloaderWithoutMainClass : public PreloaderTest {
    bool hasMainClass() const override { return false; }
};

// The start is reached as usual, after the load and a frame, but finds no class to make. It must
// pass without an error and add no child.
TEST_F(PreloaderWithoutMainClass, StartCreatesNothing) {
    launch();
    stage().finishLoading();
    frames(2);
    EXPECT_TRUE(preloader->children().empty());
}

// Partner edition where the page offers no working bridge: the start comes 1000 ms of
// wall clock after the load reaches 100, however many frames pass.
class PreloaderPartnerWithoutBridge : public PreloaderTest, public testing::WithParamInterface<bool> {};

TEST_P(PreloaderPartnerWithoutBridge, StartsASecondAfterTheLoadIsComplete) {
    const bool bridgeRegistered = GetParam();
    useBrowser(PARTNER_URL);
    std::shared_ptr<ScriptedPageBridge> bridge;
    // A bridge can be missing altogether or be registered and call itself unavailable. In the
    // second case its domain is still allowed, but it receives no calls.
    if (bridgeRegistered) {
        bridge = addBridge();
        bridge->isAvailable = false;
    }
    stage().loaderInfo() = {100, 100};
    launch();
    // The first of these frames sees the load at 100 and the wait begins; the clock stands still
    // during all of them. After 999 ms the start is still one short, and one more brings it to
    // 1000.
    frames(100);
    clock->advance(999);
    frames(1);
    EXPECT_EQ(created, 0);
    clock->advance(1);
    frames(1);
    EXPECT_TRUE(startedOnce());
    clock->advance(5000);
    frames(2);
    EXPECT_TRUE(startedOnce());
    if (bridge) {
        EXPECT_TRUE(bridge->calls.empty());
        EXPECT_EQ(bridge->allowedDomains, std::vector<std::string>{"tulmo.example"});
    }
}

INSTANTIATE_TEST_SUITE_P(Preloader, PreloaderPartnerWithoutBridge, testing::Bool(),
                         [](const auto& info) { return info.param ? "BridgeUnavailable" : "NoBridge"; });

// A failing progress report ends the reports and hands over to the app road, which must
// still start whether or not the load-complete notice has already passed.
struct BridgeFailure {
    const char* name;
    native::LoaderInfo loading;
    bool loadedBeforeFailure;
    // The percentage carried by the report that fails, which is the last one sent.
    int failingPercent;
};

void PrintTo(const BridgeFailure& row, std::ostream* out) { *out << row.name; }

class PreloaderBridgeFailure : public PreloaderTest, public testing::WithParamInterface<BridgeFailure> {};

TEST_P(PreloaderBridgeFailure, FallsBackToTheAppRoadAndStarts) {
    const auto& row = GetParam();
    useBrowser(PARTNER_URL);
    auto bridge = addBridge();
    stage().loaderInfo() = row.loading;
    launch();
    // This first report still works: 50 for {50, 100} and 0 for a total of zero. The failure hits
    // the second one.
    frames(1);
    // The notice goes out while the partner road is still in use. The app road, entered on the
    // next frame, must see that the load is done and not wait for a notice already given.
    if (row.loadedBeforeFailure) stage().finishLoading();
    bridge->failCalls = true;
    frames(1);
    ASSERT_FALSE(bridge->calls.empty());
    // The bridge notes a call even when it makes it fail, so the failed report can be read here.
    EXPECT_EQ(bridge->calls.back().argument, row.failingPercent);
    const auto reports = bridge->calls.size();

    if (!row.loadedBeforeFailure) {
        frames(3);
        EXPECT_EQ(created, 0);  // the app road waits for the notice
        stage().finishLoading();
    }
    frames(2);
    EXPECT_TRUE(startedOnce());
    // The reports do not resume, although more frames have passed since the failure.
    EXPECT_EQ(bridge->calls.size(), reports);
}

// In the second row finishLoading() raises 50 to 100 before the failing frame, so the failing
// report carries 100. The other two rows fail with the value they began with.
INSTANTIATE_TEST_SUITE_P(Preloader, PreloaderBridgeFailure,
                         testing::Values(BridgeFailure{"MidLoad", {50, 100}, false, 50},
                                         BridgeFailure{"OnTheFrameReachingHundred", {50, 100}, true, 100},
                                         BridgeFailure{"WhileTotalIsZero", {0, 0}, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Any failure while setting up the portal road falls back to the app road; the fields
// keep the classes found before the failure.
struct PortalFailure {
    const char* name;
    std::function<void(ScriptedPortalApi&)> breakIt;
    // How many of the five portal classes are found, in lookup order, before the setup stops.
    std::size_t classesFound;
    // 0 when the setup breaks before it calls the portal, 1 when that call itself fails.
    std::size_t iniCalls;
};

void PrintTo(const PortalFailure& row, std::ostream* out) { *out << row.name; }

class PreloaderPortalFailure : public PreloaderTest, public testing::WithParamInterface<PortalFailure> {};

TEST_P(PreloaderPortalFailure, FallsBackToTheAppRoad) {
    const auto& row = GetParam();
    useBrowser(PORTAL_URL);
    auto portal = addPortal();
    // The portal is broken after it is registered but before launch(), which is where the setup
    // runs.
    row.breakIt(*portal);
    launch();
    frames(2);
    EXPECT_EQ(created, 0);
    stage().finishLoading();
    frames(1);
    EXPECT_TRUE(startedOnce());
    // A late ready notice from the portal must not add a second start to the one made by the app
    // road.
    portal->announceReady();
    EXPECT_TRUE(startedOnce());
    EXPECT_EQ(portal->iniCalls.size(), row.iniCalls);

    // Listed in lookup order, so a stop after n classes leaves the first n true and the rest
    // false. With classesFound at 3, the portals class is the last one present.
    const bool found[] = {Preloader::_OrvenzaApi() != nullptr, Preloader::_OrvenzaApiEvent() != nullptr,
                          Preloader::_OrvenzaApiPortals() != nullptr, Preloader::_NumberCrypto() != nullptr,
                          Preloader::_OrvenzaApiLinks() != nullptr};
    for (std::size_t i = 0; i < std::size(found); ++i) EXPECT_EQ(found[i], i < row.classesFound) << "class " << i;
}

// The call count is 0 because a missing class ends the setup early. The lambda keeps only the
// pointer to the name, so the text must live as long as the row; the callers pass constants.
PortalFailure missingClass(const char* name, const char* className, std::size_t classesFound) {
    return {name, [className](ScriptedPortalApi& api) { api.removeClass(className); }, classesFound, 0};
}

// Removing the first class leaves 0 found, removing the fifth leaves 4. The last three rows break
// after all five are found, and only IniFails gets as far as the call.
INSTANTIATE_TEST_SUITE_P(
    Preloader, PreloaderPortalFailure,
    testing::Values(
        PortalFailure{"NoPortalApi", [](ScriptedPortalApi&) { platform::Extensions::instance().remove(PortalApi::NAME); }, 0, 0},
        missingClass("NoOrvenzaApi", PortalApi::ORVENZA_API, 0),
        missingClass("NoOrvenzaApiEvent", PortalApi::ORVENZA_API_EVENT, 1),
        missingClass("NoOrvenzaApiPortals", PortalApi::ORVENZA_API_PORTALS, 2),
        missingClass("NoNumberCrypto", PortalApi::NUMBER_CRYPTO, 3),
        missingClass("NoOrvenzaApiLinks", PortalApi::ORVENZA_API_LINKS, 4),
        PortalFailure{"NoPortalId", [](ScriptedPortalApi& api) { api.removeConstant(PortalApi::ORVENZA_API_PORTALS, PortalApi::VORTALINE); }, 5, 0},
        PortalFailure{"NoReadyEvent", [](ScriptedPortalApi& api) { api.removeConstant(PortalApi::ORVENZA_API_EVENT, PortalApi::API_INITIALISED); }, 5, 0},
        PortalFailure{"IniFails", [](ScriptedPortalApi& api) { api.failIni = true; }, 5, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A start request that arrives after the preloader is gone must not reach it.
struct LateStart {
    const char* name;
    const char* buildUrl;  // none: the app edition
    bool bridgeAvailable;
    // Receives every source of a late request; each row uses the one that belongs to its road.
    std::function<void(ScriptedPageBridge&, ScriptedPortalApi&, test::ManualClock&)> request;
};

void PrintTo(const LateStart& row, std::ostream* out) { *out << row.name; }

class PreloaderLateStart : public PreloaderTest, public testing::WithParamInterface<LateStart> {};

TEST_P(PreloaderLateStart, ReachesNothingOnceThePreloaderIsGone) {
    const auto& row = GetParam();
    if (row.buildUrl != nullptr) useBrowser(row.buildUrl);
    auto bridge = addBridge();
    // Without an available bridge the partner road starts its timer, which is what the
    // PartnerTimer row needs.
    bridge->isAvailable = row.bridgeAvailable;
    auto portal = addPortal();
    stage().loaderInfo() = {100, 100};
    launch();
    // One frame lets the chosen road see the complete load, so a timer is already running when the
    // preloader goes.
    frames(1);
    std::weak_ptr<Preloader> gone = preloader;
    stage().removeChild(preloader);
    preloader.reset();
    // Proves that both owners have let go and that no waiting callback keeps the preloader alive.
    // Otherwise the rest would test a living object.
    ASSERT_TRUE(gone.expired());

    row.request(*bridge, *portal, *clock);
    // Gives a timer or a notice that acts on a frame the chance to do so before the count is read.
    frames(2);
    EXPECT_EQ(created, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Preloader, PreloaderLateStart,
    testing::Values(LateStart{"PageStartGame", PARTNER_URL, true, [](ScriptedPageBridge& bridge, ScriptedPortalApi&, test::ManualClock&) { bridge.callFromPage("startGame"); }},
                    LateStart{"PartnerTimer", PARTNER_URL, false, [](ScriptedPageBridge&, ScriptedPortalApi&, test::ManualClock& clock) { clock.advance(1000); }},
                    LateStart{"PortalReady", PORTAL_URL, true, [](ScriptedPageBridge&, ScriptedPortalApi& portal, test::ManualClock&) { portal.announceReady(); }},
                    LateStart{"LoadNotice", nullptr, true, [](ScriptedPageBridge&, ScriptedPortalApi&, test::ManualClock&) {
                                  platform::Runtime::instance().nativeStage().finishLoading();
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
