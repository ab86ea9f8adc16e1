#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/extensions/AmbrixGameCenterModule.hpp"
#include "framework/extensions/AmbrixGoogleGameServiceModule.hpp"
#include "framework/extensions/AmbrixMyAdMobModule.hpp"
#include "framework/extensions/AmbrixRateBoxModule.hpp"
#include "framework/extensions/AmbrixUnity3dAdsModule.hpp"
#include "framework/extensions/AmbrixVibrationModule.hpp"
#include "tests/framework/extensions/ExtensionsTestWorld.hpp"
#include "tests/framework/extensions/ScriptedExtensions.hpp"
#include "tests/support/ScriptedHttpClient.hpp"
#include "tests/support/TraceCapture.hpp"

using namespace ambrix;
namespace Events = AmbrixGameFrameworkAddonsEvents;

namespace {

// A started hub with the system log on and analytics recorded.
class ExtensionsStandIn : public testing::Test {
protected:
    void SetUp() override {
        test::enableSystemLog();
        test::recordAnalytics(&analytics);
        test::installScriptedHttp();  // the hub's start-up loads lists; none may leave the machine
        test::startHub();
    }

    // Records, in `events`, every event of these names that `sender` sends.
    void heard(platform::EventDispatcher& sender, std::vector<const char*> names) {
        for (const char* name : names) {
            // The tokens are kept in the fixture so that listening goes on after this method
            // returns.
            _tokens.push_back(sender.addEventListener(name, [this](const platform::Event& e) { events.push_back(e.type); }));
        }
    }

    std::vector<std::string> analytics;
    std::vector<std::string> events;

private:
    std::vector<platform::Subscription> _tokens;
};

}  // namespace

TEST_F(ExtensionsStandIn, GameCenterAuthenticatesAndRelaysTheExtensionsEvents) {
    auto gameCenter = test::registerStandIn<test::ScriptedGameCenter>();
    auto& module = AmbrixGameCenterModule::instance();
    heard(module, {Events::GAMECENTER_SCORE_REPORT_FAILED, Events::GAMECENTER_ACHIEVEMENTS_VIEW_CLOSED});
    test::TraceCapture trace;
    module.ini();
    EXPECT_EQ(gameCenter->calls, (std::vector<std::string>{"banners on", "authenticate"}));
    EXPECT_TRUE(trace.contains("system GameCenter::User is not login. Trying to login..."));

    // Set before the event, since the module answers isUserAuthenticated() below from the service
    // and the event alone does not change the field.
    gameCenter->authenticated = true;
    gameCenter->dispatchEventWith(GameCenterExtension::AUTHENTICATION_SUCCEEDED);
    EXPECT_TRUE(module.isUserAuthenticated());
    EXPECT_EQ(analytics, (std::vector<std::string>{"gamecenter_logined"}));
    EXPECT_TRUE(trace.contains("system GameCenter::authenticationSucceeded"));

    gameCenter->dispatchEventWith(GameCenterExtension::SCORE_REPORT_FAILED);
    gameCenter->dispatchEventWith(GameCenterExtension::ACHIEVEMENTS_VIEW_CLOSED);
    // The texts are spelled out instead of using the constants, which pins them: the second one
    // ends in "close" although its constant says CLOSED.
    EXPECT_EQ(events, (std::vector<std::string>{"gamecenter_score_report_failed", "gamecenter_achievements_view_close"}));
    EXPECT_TRUE(trace.contains("system GameCenter::scoreReportFailed"));
}

// On a device without Game Center the start-up authentication fails at once and nothing
// is listened to.
TEST_F(ExtensionsStandIn, GameCenterUnavailableFailsTheAuthenticationAtOnce) {
    auto gameCenter = test::registerStandIn<test::ScriptedGameCenter>();
    gameCenter->available = false;
    gameCenter->banners = false;
    AmbrixGameCenterModule::instance().ini();
    // Not even a banner call is made, because `banners` is false as well.
    EXPECT_TRUE(gameCenter->calls.empty());
    EXPECT_EQ(analytics, (std::vector<std::string>{"gamecenter_logout"}));
    EXPECT_FALSE(gameCenter->hasEventListener(GameCenterExtension::AUTHENTICATION_SUCCEEDED));
    EXPECT_FALSE(AmbrixGameCenterModule::instance().isUserAuthenticated());
}

// A report before the player is authenticated waits for the answer, then goes out once;
// without the service, or when told not to wait, it fails at once.
TEST_F(ExtensionsStandIn, GameCenterAchievementsWaitForTheLoginOrFail) {
    auto gameCenter = test::registerStandIn<test::ScriptedGameCenter>();
    auto& module = AmbrixGameCenterModule::instance();
    heard(module, {Events::GAMECENTER_ACHIEVEMENT_REPORT_FAILED});
    module.ini();
    // The player is not logged in yet, so this report is kept, while the next one, told by its
    // last argument not to wait, fails at once and accounts for the single event.
    module.takeAchievement("medal.crash", 100);
    module.takeAchievement("medal.jackpot", 50, nullptr, true);
    EXPECT_EQ(events, (std::vector<std::string>{"gamecenter_achievement_report_failed"}));
    gameCenter->authenticated = true;
    gameCenter->dispatchEventWith(GameCenterExtension::AUTHENTICATION_SUCCEEDED);
    // The repeated answer shows that the kept report is dropped once sent: "gamecenter_logined" is
    // counted twice below, but "report medal.crash 100" appears once.
    gameCenter->dispatchEventWith(GameCenterExtension::AUTHENTICATION_SUCCEEDED);
    // The start-up authentication keeps no requests: the deferred one asks for its own.
    EXPECT_EQ(gameCenter->calls,
              (std::vector<std::string>{"banners on", "authenticate", "authenticate", "report medal.crash 100"}));
    EXPECT_EQ(analytics, (std::vector<std::string>{"gamecenter_logined", "gamecenter_take_medal_medal.crash", "gamecenter_logined"}));

    // The player is still authenticated here, so it is the missing service that makes the next
    // report fail. That failure is the second event.
    gameCenter->available = false;
    module.takeAchievement("medal.return");
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(ExtensionsStandIn, GoogleGamesUnlocksOnlyForASignedInPlayer) {
    auto services = test::registerStandIn<test::ScriptedGameServices>();
    auto& module = AmbrixGoogleGameServiceModule::instance();
    module.init();
    // Dropped rather than kept: unlike Game Center, signing in afterwards does not bring this
    // medal back, and only the jackpot is unlocked.
    module.takeAchievement("medal.crash");
    services->signedIn = true;
    module.takeAchievement("medal.jackpot");
    EXPECT_EQ(services->calls, (std::vector<std::string>{"initialize release", "unlock medal.jackpot"}));
}

TEST_F(ExtensionsStandIn, RateBoxIsSetUpWithTheDictionaryTextsAndReportsEachChoice) {
    auto rateBox = test::registerStandIn<test::ScriptedRateBox>();
    auto& module = AmbrixRateBoxModule::instance();
    heard(module, {Events::RATEBOX_RATED});
    module.ini();
    // The order matters as well as the calls: the prompt is created first, and automatic prompting
    // is off before the launch is reported.
    EXPECT_EQ(rateBox->calls, (std::vector<std::string>{"create", "auto off", "launch"}));
    EXPECT_EQ(rateBox->storeId, "");
    EXPECT_EQ(rateBox->texts.title, "Game Rating");
    EXPECT_EQ(rateBox->texts.message, "Like this game? Please rate it with 5 stars :)");
    EXPECT_EQ(rateBox->texts.rateNow, "Rate Now");
    EXPECT_EQ(rateBox->texts.notNow, "Not now");
    EXPECT_EQ(rateBox->texts.dontAskAgain, "Don't Ask Again");
    EXPECT_EQ(rateBox->conditions, (std::array<int, 4>{0, 0, 0, 0}));

    test::TraceCapture trace;
    for (const char* choice : {RateBoxExtension::RATE_CHOSEN, RateBoxExtension::LATER_CHOSEN,
                               RateBoxExtension::NEVER_CHOSEN, RateBoxExtension::PROMPT_SHOWN}) {
        rateBox->dispatchEventWith(choice);
    }
    // Each of the three choices, "later" and "never" included, sends the same event; analytics is
    // what tells them apart. PROMPT_SHOWN is no choice, so it adds a trace line and nothing else.
    // The round brackets make a vector of three equal strings.
    EXPECT_EQ(events, (std::vector<std::string>(3, "ratebox_rated")));
    EXPECT_EQ(analytics, (std::vector<std::string>{"ratebox_rated", "ratebox_canceled", "ratebox_never_rated"}));
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"system RateBox: rated", "system RateBox: canceled",
                                                       "system RateBox: will never rate", "system RateBox: displayed"}));
}

// A present but unsupported prompt is no error: nothing is created and nothing logged.
TEST_F(ExtensionsStandIn, RateBoxUnsupportedStaysIdleWithoutAnError) {
    auto rateBox = test::registerStandIn<test::ScriptedRateBox>();
    rateBox->supported = false;
    // Opened before ini(), so a line logged during set-up would be caught.
    test::TraceCapture trace;
    AmbrixRateBoxModule::instance().ini();
    EXPECT_TRUE(rateBox->calls.empty());
    EXPECT_TRUE(trace.lines().empty());
    EXPECT_FALSE(AmbrixRateBoxModule::instance().available());
    EXPECT_FALSE(rateBox->hasEventListener(RateBoxExtension::RATE_CHOSEN));
}

TEST_F(ExtensionsStandIn, VibrationVibratesOnlyWhereSupported) {
    auto vibration = test::registerStandIn<test::ScriptedVibration>();
    // Works without a call to ini(), and with no argument it lasts 500 milliseconds.
    AmbrixVibrationModule::instance().vibtate();
    AmbrixVibrationModule::instance().vibtate(120);
    vibration->supported = false;
    AmbrixVibrationModule::instance().vibtate();
    EXPECT_EQ(vibration->vibrations, (std::vector<std::uint32_t>{500, 120}));
}

TEST_F(ExtensionsStandIn, GoogleGameServicesStartsInReleaseModeAndLogsAFailedAnswer) {
    struct Case {
        bool debug;
        const char* status;
        const char* call;
        // The trace expected after the answer; a success logs nothing.
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {false, GoogleGameServicesExtension::STATUS_SUCCESS, "initialize release", {}},
        {true, GoogleGameServicesExtension::STATUS_SERVICE_VERSION_UPDATE_REQUIRED, "initialize debug",
         {"onInit result = SERVICE_VERSION_UPDATE_REQUIRED"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        platform::Singletons::resetAll();
        auto services = test::registerStandIn<test::ScriptedGameServices>();
        // Must precede init(), which picks release or debug from this flag.
        AmbrixGameFrameworkAddons::instance().setDebug(c.debug);
        AmbrixGoogleGameServiceModule::instance().init();
        EXPECT_EQ(services->calls, (std::vector<std::string>{c.call}));
        test::TraceCapture trace;
        services->answerInit(c.status);
        EXPECT_EQ(trace.lines(), c.lines);
        services->signedIn = true;
        // Holds in the second pass too, although its start was answered with a failure: the module
        // goes by what the service says about the player, not by the INIT status.
        EXPECT_TRUE(AmbrixGoogleGameServiceModule::instance().isLogined());
    }
}

TEST_F(ExtensionsStandIn, MyAdMobSetsUpOnlyTheKeysItIsGiven) {
    struct Case {
        const char* name;
        // No value means the key is left out, while an empty string is passed on as a key, so the
        // two lead to different calls.
        std::optional<std::string> banner, interstitial;
        std::vector<std::string> calls;
        // Tells whether an AD_LOADED event from the extension leaves a line in the trace. In this
        // table that goes with having keys.
        bool diagnostics;
    };
    const Case cases[] = {
        {"both", "b-key", "i-key", {"initialize app", "banner b-key", "interstitial i-key", "load"}, true},
        {"empty keys count as given", "", "", {"initialize app", "banner ", "interstitial ", "load"}, true},
        {"none", std::nullopt, std::nullopt, {"initialize app"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Singletons::resetAll();
        auto admob = test::registerStandIn<test::ScriptedMyAdMob>();
        // True in the row without keys as well: setting up just the app counts as success.
        EXPECT_TRUE(AmbrixMyAdMobModule::instance().init("app", c.banner, c.interstitial));
        EXPECT_TRUE(AmbrixMyAdMobModule::instance().isSupport());
        EXPECT_EQ(admob->calls, c.calls);
        test::TraceCapture trace;
        admob->dispatchEventWith(MyAdMobExtension::AD_LOADED);
        EXPECT_EQ(trace.contains("AD_LOADED"), c.diagnostics);
    }
}

TEST_F(ExtensionsStandIn, VideoAdsFollowLoadReportsAndHandOverThisPlatformsId) {
    // The hub from SetUp() goes first, so the module is created anew after the platform has been
    // switched to Android.
    platform::Singletons::resetAll();
    test::playAndroid();
    auto video = test::registerStandIn<test::ScriptedVideoAds>();
    auto& module = AmbrixUnity3dAdsModule::instance();
    video->dispatchEventWith(VideoAdsExtension::VIDEO_LOADED);
    EXPECT_TRUE(module.isVideoReady());
    // A finished video uses up the loaded one, so the module is not ready until another load is
    // reported.
    video->dispatchEventWith(VideoAdsExtension::VIDEO_COMPLETED);
    EXPECT_FALSE(module.isVideoReady());

    module.init(std::nullopt, "android-id");
    module.init();  // keeps the stored id
    // Gives an id for the other platform only, so the Android id stored by the first call stays in
    // use. All three calls therefore hand over "android-id".
    module.init("ios-id", std::nullopt);
    EXPECT_EQ(video->calls, (std::vector<std::string>{"game android-id", "game android-id", "game android-id"}));
}
