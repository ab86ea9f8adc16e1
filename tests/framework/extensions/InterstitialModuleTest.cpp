/*
 * Checks that remote promotion settings decide whether adverts may run, and that show requests are
 * then admitted or refused. Starting the hub loads an XML file; the matching row configures the
 * AdMob and video extensions, and the load ends in one ready or error event. A ready module serves
 * one request at a time, with a video standing in when AdMob has nothing, and answers the handler
 * with true or false. Wherever the hub is started, the platform, HTTP client and extensions are
 * put in place first. The request tests run on a manual clock, so intervals and timeouts are
 * exact.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/extensions/AmbrixInterstitialModule.hpp"
#include "framework/extensions/AmbrixUnity3dAdsModule.hpp"
#include "framework/extensions/ServiceAddresses.hpp"
#include "platform/desktop/CurlHttpClient.hpp"
#include "tests/framework/extensions/ExtensionsTestWorld.hpp"
#include "tests/framework/extensions/ScriptedExtensions.hpp"
#include "tests/support/AdvertsOn.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/ElapseTime.hpp"
#include "tests/support/LoopbackServer.hpp"
#include "tests/support/ScopedEnvironment.hpp"
#include "tests/support/ScriptedHttpClient.hpp"
#include "tests/support/TraceCapture.hpp"

using namespace ambrix;
namespace Events = AmbrixGameFrameworkAddonsEvents;

namespace {

// Spelled in lower case, while the settings test starts the hub as com.Example.Game. The scripted
// client answers by address, so the ready cases depend on both spellings leading to the same one.
const std::string PROMO_URL = AmbrixInterstitialModule::promoUrl("com.example.game");

// Builds the element of one platform. The application id is derived from the platform name, so
// "android" gives app-android, the value expected in the initialize call.
std::string platformBlock(const char* platform, const char* iAds, const char* banner, const char* full,
                          const char* gameId) {
    return std::string("<") + platform + "><iAds>" + iAds + "</iAds><keyBanner>" + banner + "</keyBanner><keyFullScreen>" +
           full + "</keyFullScreen><gameID>" + gameId + "</gameID><appID>app-" + platform + "</appID></" + platform + ">";
}

// One row of the file: a version with separate settings for the full and the lite edition. Lite is
// left empty unless a case needs it.
std::string item(const char* version, const std::string& full, const std::string& lite = "") {
    return std::string("<item><version>") + version + "</version><full>" + full + "</full><lite>" + lite + "</lite></item>";
}

std::string promo(const std::vector<std::string>& items) {
    std::string xml = "<promo>";
    for (const auto& i : items) xml += i;
    return xml + "</promo>";
}

// The usual good block: adverts on, both AdMob keys and a game id, so both extensions are expected
// to be set up from it.
const std::string ANDROID_ON = platformBlock("android", "yes", "b-key", "f-key", "game-7");

}  // namespace

// The hub's start-up loads the promotion settings of this application; only the first
// row of the running version counts, in the running edition and platform.
TEST(ExtensionsInterstitial, PromoSettingsDecideReadiness) {
    struct Case {
        const char* name;
        // No value stands for a file that cannot be read, as opposed to one that is read but is
        // not well-formed.
        std::optional<std::string> promo;
        const char* gameType;
        const char* event;
        // The exact calls expected on each extension; an empty list means that the extension must
        // not be touched at all.
        std::vector<std::string> admob;
        std::vector<std::string> video;
    };
    // The values yes, 1 and true all switch adverts on. Each extension depends on its own
    // settings: without AdMob keys the lite case sets up the video extension alone, and without a
    // game id AdMob alone is set up, even though its interstitial key is empty. The last five
    // cases end in the error event with neither extension called.
    const Case cases[] = {
        {"ready with both wrappers", promo({item("1.0.4", ""), item("1.0.5", ANDROID_ON)}), "game_full",
         Events::INTERSTITIAL_READY, {"initialize app-android", "banner b-key", "interstitial f-key", "load"}, {"game game-7"}},
        {"kids edition reads full", promo({item("1.0.5", ANDROID_ON)}), "game_kids", Events::INTERSTITIAL_READY,
         {"initialize app-android", "banner b-key", "interstitial f-key", "load"}, {"game game-7"}},
        {"lite edition reads lite", promo({item("1.0.5", ANDROID_ON, platformBlock("android", "1", "", "", "lite-9"))}),
         "game_lite", Events::INTERSTITIAL_READY, {}, {"game lite-9"}},
        {"keys without a game id", promo({item("1.0.5", platformBlock("android", "true", "b", "", ""))}), "game_full",
         Events::INTERSTITIAL_READY, {"initialize app-android", "banner b", "interstitial ", "load"}, {}},
        {"adverts switched off", promo({item("1.0.5", platformBlock("android", "no", "b", "f", "g"))}), "game_full",
         Events::INTERSTITIAL_ERROR, {}, {}},
        {"first row of the version lacks the platform",
         promo({item("1.0.5", platformBlock("ios", "yes", "b", "f", "g")), item("1.0.5", ANDROID_ON)}), "game_full",
         Events::INTERSTITIAL_ERROR, {}, {}},
        {"no row of this version", promo({item("1.0.4", ANDROID_ON)}), "game_full", Events::INTERSTITIAL_ERROR, {}, {}},
        {"file cannot be read", std::nullopt, "game_full", Events::INTERSTITIAL_ERROR, {}, {}},
        {"file is not well-formed", "<promo><item><version>1.0.5</version>", "game_full", Events::INTERSTITIAL_ERROR, {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases run inside one test, so state left in the singletons by one case would leak
        // into the next. This has to come before anything else is set up.
        platform::Singletons::resetAll();
        test::playAndroid();
        test::enableSystemLog();
        auto& http = test::installScriptedHttp();
        http.answer(PROMO_URL, c.promo);
        auto admob = test::registerStandIn<test::ScriptedMyAdMob>();
        auto video = test::registerStandIn<test::ScriptedVideoAds>();
        // Set before the hub starts, because the edition decides which block of the row is read.
        AmbrixGameFrameworkAddons::instance().setGameType(c.gameType);
        test::startHub("com.Example.Game", "1.0.5");
        std::vector<std::string> events;
        std::vector<platform::Subscription> tokens;
        // Subscribed after the start but before the tasks are drained: the outcome is announced
        // while they run, so it is not missed.
        for (const char* name : {Events::INTERSTITIAL_READY, Events::INTERSTITIAL_ERROR}) {
            tokens.push_back(AmbrixInterstitialModule::instance().addEventListener(
                name, [&](const platform::Event& e) { events.push_back(e.type); }));
        }
        test::TraceCapture trace;
        test::drainTasks();

        // Exactly one event per load; a ready followed by an error, or the same event twice, fails
        // the case.
        EXPECT_EQ(events, (std::vector<std::string>{c.event}));
        const bool ready = c.event == std::string(Events::INTERSTITIAL_READY);
        EXPECT_EQ(AmbrixInterstitialModule::instance().isReady(), ready);
        EXPECT_EQ(trace.contains("system AmbrixInterstitial::READY"), ready);
        EXPECT_EQ(admob->calls, c.admob);
        EXPECT_EQ(video->calls, c.video);
    }
}

// In a browser nothing is loaded and nothing is announced.
TEST(ExtensionsInterstitial, BrowserEditionStaysIdle) {
    test::playBrowser();
    auto& http = test::installScriptedHttp();
    // init() is called directly, without starting a hub, so the request list holds nothing but
    // what the module itself would ask for.
    AmbrixInterstitialModule::instance().init();
    test::drainTasks();
    EXPECT_TRUE(http.requests().empty());
    EXPECT_FALSE(AmbrixInterstitialModule::instance().isReady());
}

namespace {

// Listens for the module's two load events.
struct LoadEvents {
    // The handlers capture this, so the object must stay where it was made; a copy would not
    // receive the events.
    LoadEvents() {
        for (const char* name : {Events::INTERSTITIAL_READY, Events::INTERSTITIAL_ERROR}) {
            tokens.push_back(AmbrixInterstitialModule::instance().addEventListener(
                name, [this](const platform::Event& e) { seen.push_back(e.type); }));
        }
    }
    std::vector<std::string> seen;
    std::vector<platform::Subscription> tokens;
};

}  // namespace

// An address given without https is refused before anything is fetched: the real loopback
// server, whose settings would switch adverts on, never hears from the module.
TEST(ExtensionsInterstitial, PlainHttpSettingsAddressIsRefused) {
    test::LoopbackServer server;
    ASSERT_TRUE(server.running());
    test::AdvertsOn adverts("com.example.game", "1.0.5");
    server.route("/promo.xml", {200, promo({item("1.0.5", ANDROID_ON)}), {}, ""});
    // Put in place before the hub starts, since start-up is what looks up the settings address.
    // The server does answer this path, so an error cannot come from a missing file.
    test::ScopedEnvironment address(ServiceAddresses::environmentName(ServiceAddresses::Service::Promo),
                                    server.url("/promo.xml"));
    ServiceAddresses::instance().setBuiltInAllowed(false);  // no other service leaves the machine
    auto& runtime = platform::Runtime::instance();
    // A real client replaces the scripted one, so a request that slipped through would arrive at
    // the server and show up in its count.
    runtime.setHttp(std::make_unique<platform::CurlHttpClient>(runtime));
    test::enableSystemLog();
    test::TraceCapture trace;
    test::startHub();
    LoadEvents events;
    // Waits for the first event, with a limit: 400 passes of at least 2 ms each, roughly a second.
    // If nothing is announced the loop ends and the comparison below fails instead of hanging.
    for (int pass = 0; pass < 400 && events.seen.empty(); ++pass) {
        runtime.runPass();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(events.seen, std::vector<std::string>{Events::INTERSTITIAL_ERROR});
    EXPECT_EQ(server.requests(), 0u);
    // The log line has to quote the refused address, so that a wrong setting can be found from the
    // log.
    EXPECT_TRUE(trace.contains(std::string("system ") + AmbrixInterstitialModule::REFUSED_LINE + " " +
                               server.url("/promo.xml")));
    EXPECT_FALSE(AmbrixInterstitialModule::instance().isReady());
}

namespace {

enum class Ask { Interstitial, Rewarded };

// One request of a launch: when it is made (steady time), what the extensions hold then,
// what it reports and which adverts it asked the extensions for.
struct RequestStep {
    const char* name;
    // A point on the clock, not a distance from the previous step.
    double atMs;
    Ask ask;
    // The minimum interval passed along with an interstitial request; a rewarded request has no
    // such parameter, so its 0 is not used.
    double delayMs;
    bool admobReady;
    bool videoReady;
    bool outcome;
    std::vector<std::string> asked;
};

class InterstitialRequests : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before the hub starts, so that start-up and every later request read the same
        // manual time.
        clock = &test::installManualClock();
        adverts = std::make_unique<test::AdvertsOn>("com.example.game", "1.0.5");
        test::startHub();
        test::drainTasks();
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a
        // ready module.
        ASSERT_TRUE(module().isReady());
        adverts->admob->answerOnShow = {MyAdMobExtension::AD_CLOSED};
    }
    static AmbrixInterstitialModule& module() { return AmbrixInterstitialModule::instance(); }

    // The show calls that reached the extensions since the last look.
    std::vector<std::string> asked() {
        // The two counters move past every call, but just the show calls are returned; set-up
        // calls such as load are skipped. AdMob entries come before video entries, so the order
        // between the two extensions cannot be read from the result.
        std::vector<std::string> shows;
        for (; _admobSeen < adverts->admob->calls.size(); ++_admobSeen) {
            if (adverts->admob->calls[_admobSeen] == "show") shows.push_back("admob");
        }
        for (; _videoSeen < adverts->video->calls.size(); ++_videoSeen) {
            const std::string& call = adverts->video->calls[_videoSeen];
            if (call == "video" || call == "rewarded") shows.push_back(call);
        }
        return shows;
    }

    test::ManualClock* clock = nullptr;
    std::unique_ptr<test::AdvertsOn> adverts;
    std::size_t _admobSeen = 0;
    std::size_t _videoSeen = 0;
};

}  // namespace

// Only a shown advert restarts the interval, from the moment it was asked for; the
// interval is strict, the first request of a launch always passes it, a video stands in
// when AdMob has nothing, and rewarded videos neither wait for nor restart it.
TEST_F(InterstitialRequests, MinimumIntervalBetweenShownAdverts) {
    // The advert at 0 blocks 59000 and also 60000, as 60000 is not more than 60000. At 61000 the
    // interval has passed but nothing is loaded; had that restarted it, the video at 62000 would
    // be refused. From 62000, 121000 is 59000 later and too early, while 123000 is 61000 later and
    // passes. Had the rewarded video at 63000 restarted the interval, 123000 would be exactly
    // 60000 later and refused.
    const RequestStep steps[] = {
        {"first of the launch, long interval", 0, Ask::Interstitial, 90000, true, false, true, {"admob"}},
        {"59 s later", 59000, Ask::Interstitial, 60000, true, false, false, {}},
        {"exactly the interval later", 60000, Ask::Interstitial, 60000, true, false, false, {}},
        {"61 s later, nothing to show", 61000, Ask::Interstitial, 60000, false, false, false, {}},
        {"a video stands in", 62000, Ask::Interstitial, 60000, false, true, true, {"video"}},
        {"rewarded video inside the interval", 63000, Ask::Rewarded, 0, false, true, true, {"rewarded"}},
        {"59 s after the video", 121000, Ask::Interstitial, 60000, true, false, false, {}},
        {"61 s after the video", 123000, Ask::Interstitial, 60000, true, false, true, {"admob"}},
    };
    for (const RequestStep& step : steps) {
        SCOPED_TRACE(step.name);
        // advance() takes a span, so the time already reached is subtracted: from 63000 to 121000
        // the clock moves by 58000.
        clock->advance(step.atMs - clock->steadyMs());
        adverts->admob->ready = step.admobReady;
        adverts->video->ready = step.videoReady;
        adverts->video->answerOnShow = {step.ask == Ask::Rewarded ? VideoAdsExtension::VIDEO_COMPLETED
                                                                  : VideoAdsExtension::VIDEO_CLOSED};
        std::vector<bool> answers;
        auto handler = [&answers](bool outcome) { answers.push_back(outcome); };
        if (step.ask == Ask::Interstitial) {
            module().showInterstitial(handler, step.delayMs);
        } else {
            module().showRewardsAd(handler);
        }
        // Exactly one answer, already there when the request returns, for refused and shown
        // adverts alike.
        EXPECT_EQ(answers, std::vector<bool>{step.outcome});
        EXPECT_EQ(asked(), step.asked);
    }
}

// One request at a time, whatever its kind; an advert that never reports its end is
// taken as shown after a minute, so the module does not stay busy for the whole launch.
TEST_F(InterstitialRequests, OneRequestAtATimeAndASilentAdvertFreesTheModule) {
    // With no scripted answer the AdMob advert stays open, which keeps the first request pending.
    adverts->admob->answerOnShow.clear();
    adverts->video->ready = true;
    adverts->video->answerOnShow = {VideoAdsExtension::VIDEO_COMPLETED};
    std::vector<bool> first, rewarded, second;
    module().showInterstitial([&first](bool shown) { first.push_back(shown); }, 0);
    module().showRewardsAd([&rewarded](bool earned) { rewarded.push_back(earned); });
    module().showInterstitial([&second](bool shown) { second.push_back(shown); }, 0);
    EXPECT_TRUE(first.empty());
    // The video extension is ready, so this refusal comes from the open interstitial and not from
    // a lack of adverts.
    EXPECT_EQ(rewarded, std::vector<bool>{false});
    EXPECT_EQ(second, std::vector<bool>{false});
    EXPECT_EQ(asked(), std::vector<std::string>{"admob"});

    // No report arrives; time alone ends the request. The handler then hears true, and the
    // rewarded request made right after it is served.
    test::elapse(*clock, AdvertShow::ANSWER_TIMEOUT_MS);
    EXPECT_EQ(first, std::vector<bool>{true});
    module().showRewardsAd([&rewarded](bool earned) { rewarded.push_back(earned); });
    // The list still holds the refusal from before, followed by the new success.
    EXPECT_EQ(rewarded, (std::vector<bool>{false, true}));
    EXPECT_EQ(asked(), std::vector<std::string>{"rewarded"});
}

namespace {

// What is on screen when a second request comes, and what that request asks for.
enum class OnScreen { AdMobInterstitial, StandInVideo, RewardedVideo };
struct SecondRequestCase {
    const char* name;
    OnScreen first;
    Ask second;
    const char* firstShown;  // the advert the first request put on screen
    // Found by GoogleTest through argument-dependent lookup; failures then print the name of the
    // case in place of the raw bytes of the struct.
    friend void PrintTo(const SecondRequestCase& c, std::ostream* os) { *os << c.name; }
};

class SecondRequest : public InterstitialRequests, public ::testing::WithParamInterface<SecondRequestCase> {
protected:
    // The handler keeps a reference to the vector and may run long after this returns, when the
    // advert is closed. The vector therefore has to outlive the request.
    static void ask(Ask kind, std::vector<bool>& answers) {
        auto handler = [&answers](bool outcome) { answers.push_back(outcome); };
        if (kind == Ask::Rewarded) {
            module().showRewardsAd(handler);
        } else {
            module().showInterstitial(handler, 0);
        }
    }
    // The player closes the advert on screen (a rewarded one watched to its end).
    void close(OnScreen advert) {
        // Each kind of advert needs the report of its own extension. A new OnScreen value without
        // a case here would report nothing, and the first request would never hear its end.
        switch (advert) {
            case OnScreen::AdMobInterstitial: return adverts->admob->report(MyAdMobExtension::AD_CLOSED);
            case OnScreen::StandInVideo: return adverts->video->report(VideoAdsExtension::VIDEO_CLOSED);
            case OnScreen::RewardedVideo: return adverts->video->report(VideoAdsExtension::VIDEO_COMPLETED);
        }
    }
};

}  // namespace

// The module's own in-progress flag refuses a request of either kind while any advert it
// asked for is on screen, even when both extensions could show one; the first request
// still hears its end, and the module is free again after it.
TEST_P(SecondRequest, IsRefusedAtOnceWhileTheFirstIsOnScreen) {
    const SecondRequestCase& c = GetParam();
    adverts->admob->answerOnShow.clear();
    adverts->admob->ready = c.first == OnScreen::AdMobInterstitial;
    adverts->video->ready = true;
    std::vector<bool> first, second;
    ask(c.first == OnScreen::RewardedVideo ? Ask::Rewarded : Ask::Interstitial, first);
    // Besides checking the first advert, this moves the counters past it, so the next asked() sees
    // only what the second request caused.
    ASSERT_EQ(asked(), std::vector<std::string>{c.firstShown});
    // From here both extensions could show an advert, which rules out "nothing loaded" as the
    // reason for the refusal.
    adverts->admob->ready = true;

    ask(c.second, second);
    EXPECT_EQ(second, std::vector<bool>{false});
    EXPECT_TRUE(asked().empty());
    // Refusing the second request must not release the first: the module stays busy and the first
    // handler has heard nothing yet.
    EXPECT_TRUE(module().isBusy());
    EXPECT_TRUE(first.empty());

    close(c.first);
    EXPECT_EQ(first, std::vector<bool>{true});
    // Still a single entry: closing the advert answers the first request and does not reach the
    // handler that was already refused.
    EXPECT_EQ(second, std::vector<bool>{false});
    EXPECT_FALSE(module().isBusy());
}
// Covers all six combinations of three adverts on screen and two kinds of second request.
INSTANTIATE_TEST_SUITE_P(
    Adverts, SecondRequest,
    ::testing::Values(SecondRequestCase{"InterstitialOverAnAdMobInterstitial", OnScreen::AdMobInterstitial,
                                        Ask::Interstitial, "admob"},
                      SecondRequestCase{"RewardedOverAnAdMobInterstitial", OnScreen::AdMobInterstitial, Ask::Rewarded,
                                        "admob"},
                      SecondRequestCase{"InterstitialOverAStandInVideo", OnScreen::StandInVideo, Ask::Interstitial,
                                        "video"},
                      SecondRequestCase{"RewardedOverAStandInVideo", OnScreen::StandInVideo, Ask::Rewarded, "video"},
                      SecondRequestCase{"InterstitialOverARewardedVideo", OnScreen::RewardedVideo, Ask::Interstitial,
                                        "rewarded"},
                      SecondRequestCase{"RewardedOverARewardedVideo", OnScreen::RewardedVideo, Ask::Rewarded,
                                        "rewarded"}),
    [](const auto& info) { return test::caseName(info.param.name); });

// A module that is not ready answers every request false at once and asks no extension,
// even while a video is loaded; on the desktop there is no advert network at all.
struct NotReadyCase {
    const char* name;
    bool desktop;
    // The version of the row in the settings. The Android case uses 0.0.1, which does not match
    // the running version; the desktop case has a matching row and must still not become ready.
    const char* settingsVersion;
};
class InterstitialNotReady : public ::testing::TestWithParam<NotReadyCase> {};

TEST_P(InterstitialNotReady, EveryRequestReportsFalseAtOnce) {
    test::AdvertsOn adverts("com.example.game", GetParam().settingsVersion);
    // A default-made Identity is what turns this into the desktop case. It is set before the hub
    // starts, so start-up already sees it.
    if (GetParam().desktop) platform::Runtime::instance().setIdentity(platform::Identity{});
    adverts.video->ready = true;
    test::startHub();
    test::drainTasks();
    // Made ahead of the report on the next line, so that it is there to hear that a video has
    // loaded.
    AmbrixUnity3dAdsModule::instance();  // the game makes it at start
    adverts.video->report(VideoAdsExtension::VIDEO_LOADED);
    auto& module = AmbrixInterstitialModule::instance();
    EXPECT_FALSE(module.isReady());
    // Shows that the two readiness questions are independent, and that the refusals below happen
    // although a video could be played.
    EXPECT_TRUE(module.isRewardsAdReady()) << "a loaded video is ready whatever the settings";
    std::vector<bool> answers;
    module.showInterstitial([&answers](bool shown) { answers.push_back(shown); });
    module.showRewardsAd([&answers](bool earned) { answers.push_back(earned); });
    // A request without a handler is allowed: nothing is called back, so three requests leave two
    // answers.
    module.showInterstitial(nullptr);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(adverts.shown(), 0);
    // Stricter than the count of shown adverts: the video extension was not even set up with a
    // game id.
    EXPECT_TRUE(adverts.video->calls.empty());
}
INSTANTIATE_TEST_SUITE_P(Editions, InterstitialNotReady,
                         ::testing::Values(NotReadyCase{"AndroidWithoutSettingsForThisVersion", false, "0.0.1"},
                                           NotReadyCase{"DesktopWithAndroidSettings", true, "1.0.5"}),
                         [](const auto& info) { return test::caseName(info.param.name); });
