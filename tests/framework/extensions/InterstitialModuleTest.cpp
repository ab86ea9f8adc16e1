#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/extensions/AmbrixInterstitialModule.hpp"
#include "tests/framework/extensions/ExtensionsTestWorld.hpp"
#include "tests/framework/extensions/ScriptedExtensions.hpp"
#include "tests/support/ScriptedHttpClient.hpp"
#include "tests/support/TraceCapture.hpp"

using namespace ambrix;
namespace Events = AmbrixGameFrameworkAddonsEvents;

namespace {

const std::string PROMO_URL = AmbrixInterstitialModule::promoUrl("com.example.game");

std::string platformBlock(const char* platform, const char* iAds, const char* banner, const char* full,
                          const char* gameId) {
    return std::string("<") + platform + "><iAds>" + iAds + "</iAds><keyBanner>" + banner + "</keyBanner><keyFullScreen>" +
           full + "</keyFullScreen><gameID>" + gameId + "</gameID><appID>app-" + platform + "</appID></" + platform + ">";
}

std::string item(const char* version, const std::string& full, const std::string& lite = "") {
    return std::string("<item><version>") + version + "</version><full>" + full + "</full><lite>" + lite + "</lite></item>";
}

std::string promo(const std::vector<std::string>& items) {
    std::string xml = "<promo>";
    for (const auto& i : items) xml += i;
    return xml + "</promo>";
}

const std::string ANDROID_ON = platformBlock("android", "yes", "b-key", "f-key", "game-7");

}  // namespace

// The hub's start-up loads the promotion settings of this application; only the first
// row of the running version counts, in the running edition and platform.
TEST(ExtensionsInterstitial, PromoSettingsDecideReadiness) {
    struct Case {
        const char* name;
        std::optional<std::string> promo;
        const char* gameType;
        const char* event;
        std::vector<std::string> admob;
        std::vector<std::string> video;
    };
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Singletons::resetAll();
        test::playAndroid();
        test::enableSystemLog();
        auto& http = test::installScriptedHttp();
        http.answer(PROMO_URL, c.promo);
        auto admob = test::registerStandIn<test::ScriptedMyAdMob>();
        auto video = test::registerStandIn<test::ScriptedVideoAds>();
        AmbrixGameFrameworkAddons::instance().setGameType(c.gameType);
        test::startHub("com.Example.Game", "1.0.5");
        std::vector<std::string> events;
        std::vector<platform::Subscription> tokens;
        for (const char* name : {Events::INTERSTITIAL_READY, Events::INTERSTITIAL_ERROR}) {
            tokens.push_back(AmbrixInterstitialModule::instance().addEventListener(
                name, [&](const platform::Event& e) { events.push_back(e.type); }));
        }
        test::TraceCapture trace;
        test::drainTasks();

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
    AmbrixInterstitialModule::instance().init();
    test::drainTasks();
    EXPECT_TRUE(http.requests().empty());
    EXPECT_FALSE(AmbrixInterstitialModule::instance().isReady());
}
