#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/extensions/AmbrixAdMobModule.hpp"
#include "framework/extensions/AmbrixBillingModule.hpp"
#include "framework/extensions/AmbrixFaceBookMobile.hpp"
#include "framework/extensions/AmbrixFaceBookWeb.hpp"
#include "framework/extensions/AmbrixGCMModule.hpp"
#include "framework/extensions/AmbrixGameCenterModule.hpp"
#include "framework/extensions/AmbrixGoogleGameServiceModule.hpp"
#include "framework/extensions/AmbrixMyAdMobModule.hpp"
#include "framework/extensions/AmbrixRateBoxModule.hpp"
#include "framework/extensions/AmbrixSocialModule.hpp"
#include "framework/extensions/AmbrixUnity3dAdsModule.hpp"
#include "framework/extensions/AmbrixVibrationModule.hpp"
#include "framework/extensions/platform/MissingExtension.hpp"
#include "platform/core/Singletons.hpp"
#include "tests/framework/extensions/ExtensionsTestWorld.hpp"
#include "tests/support/TraceCapture.hpp"

using namespace ambrix;

namespace {

std::string error(const char* name) { return missingExtensionError(name); }

}  // namespace

// The desktop build registers no extension: each module writes exactly its own lines and
// then answers as unsupported.
TEST(ExtensionsMissing, EachModuleLogsItsLineAndStaysUnsupported) {
    struct Case {
        const char* module;
        std::function<void()> start;
        std::vector<std::string> lines;
        std::function<void()> expectUnsupported;
    };
    const Case cases[] = {
        {"GameCenter",
         [] { AmbrixGameCenterModule::instance().ini(); },
         {"system " + error("extension.gamecenter"),
          "system GameCenter::Error INI GameCenter System. Exctension should be in PACKAGE"},
         [] { EXPECT_FALSE(AmbrixGameCenterModule::instance().isUserAuthenticated()); }},
        {"RateBox",
         [] { AmbrixRateBoxModule::instance().ini(); },
         {"system RateBox::Error INI RateBox System. Exctension should be in PACKAGE " + error("extension.ratebox")},
         [] { EXPECT_FALSE(AmbrixRateBoxModule::instance().available()); }},
        {"Social",
         [] { AmbrixSocialModule::instance().ini(); },
         {"system AmbrixSocialModule::Error INI AmbrixSocialModule System. Exctension should be in PACKAGE " +
          error("extension.share")},
         [] { EXPECT_FALSE(AmbrixSocialModule::instance().isSupported()); }},
        {"GoogleGameService",
         [] { AmbrixGoogleGameServiceModule::instance().init(); },
         {"AmbrixGoogleGameServiceModule init Error " + error("extension.googlegameservices")},
         [] { EXPECT_FALSE(AmbrixGoogleGameServiceModule::instance().isLogined()); }},
        {"AdMob",
         [] { AmbrixAdMobModule::instance(); },
         {"AmbrixAdMobModule Error " + error("extension.admob")},
         [] { EXPECT_FALSE(AmbrixAdMobModule::instance().isSupport()); }},
        {"MyAdMob",
         [] { EXPECT_FALSE(AmbrixMyAdMobModule::instance().init("app", "banner", "full")); },
         {"Erro init Admob " + error("extension.myadmob")},
         [] { EXPECT_FALSE(AmbrixMyAdMobModule::instance().isSupport()); }},
        {"GCM",
         [] {
             AmbrixGCMModule::instance().init("1", "2", [](const std::string&) { ADD_FAILURE() << "registered"; });
         },
         {"AmbrixGCMModule Error " + error("extension.push")},
         [] {
             EXPECT_FALSE(AmbrixGCMModule::instance().isSupport());
             EXPECT_FALSE(AmbrixGCMModule::instance().getRegId());
         }},
        {"Vibration", [] { AmbrixVibrationModule::instance().vibtate(); }, {},
         [] { EXPECT_FALSE(AmbrixVibrationModule::instance().isSupport()); }},
        {"Billing", [] { AmbrixBillingModule::instance(); }, {},
         [] {
             auto& billing = AmbrixBillingModule::instance();
             EXPECT_FALSE(billing.isSupport());
             EXPECT_FALSE(billing.isInitialized());
             EXPECT_EQ(billing.CONSUMABLE + billing.AUTO_RENEWAL + billing.PERMANENT, 0u);
         }},
        {"Unity3dAds", [] { AmbrixUnity3dAdsModule::instance().init("ios-id", "android-id"); }, {},
         [] {
             EXPECT_FALSE(AmbrixUnity3dAdsModule::instance().isSupport());
             EXPECT_FALSE(AmbrixUnity3dAdsModule::instance().isVideoReady());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module);
        platform::Singletons::resetAll();
        test::enableSystemLog();
        AmbrixGameFrameworkAddons::instance();  // its start-up banner is not under test
        test::TraceCapture trace;
        c.start();
        EXPECT_EQ(trace.lines(), c.lines);
        c.expectUnsupported();
    }
}

// Neither connection can load anything without its extension: requests are dropped with
// no handler call and no ready event, and the answers are those of a logged-out player
// (the web page keeps the login, so the web connection counts as logged in).
TEST(ExtensionsMissing, FacebookConnectionsAnswerAsUnstarted) {
    struct Case {
        const char* name;
        std::function<IAmbrixFaceBookInterface&()> connection;
        bool loggedIn;
        std::optional<std::string> appId;
        bool logoutAnswers;
    };
    const Case cases[] = {
        {"mobile", []() -> IAmbrixFaceBookInterface& { return AmbrixFaceBookMobile::instance(); }, false, std::nullopt, true},
        {"web", []() -> IAmbrixFaceBookInterface& { return AmbrixFaceBookWeb::instance(); }, true, "fb-app", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Singletons::resetAll();
        test::TraceCapture trace;
        IAmbrixFaceBookInterface& facebook = c.connection();
        int readyEvents = 0;
        auto user = facebook.addEventListener("on_user_ready", [&](const platform::Event&) { ++readyEvents; });
        auto friends = facebook.addEventListener("on_friend_list_ready", [&](const platform::Event&) { ++readyEvents; });

        facebook.init("fb-app");
        EXPECT_TRUE(trace.contains(c.name == std::string("mobile") ? "Facebook init " + error("extension.facebook")
                                                                   : "Facebook init " + error("extension.facebookpage")));
        int handlerCalls = 0;
        facebook.getFriendsInfo("", [&](const auto&) { ++handlerCalls; }, [&](const std::string&) { ++handlerCalls; });
        facebook.login([&](bool) { ++handlerCalls; });
        bool loggedOut = false;
        facebook.logout([&](bool result) { loggedOut = result; });

        EXPECT_EQ(readyEvents, 0);
        EXPECT_EQ(handlerCalls, 0);
        EXPECT_EQ(loggedOut, c.logoutAnswers);
        EXPECT_FALSE(facebook.isSupport());
        EXPECT_EQ(facebook.isLogin(), c.loggedIn);
        EXPECT_EQ(facebook.appID(), c.appId);
        EXPECT_FALSE(facebook.token());
        EXPECT_FALSE(facebook.hashKey());
        EXPECT_EQ(facebook.me(), nullptr);
        EXPECT_TRUE(facebook.friendsWhoPlayToo()->empty());
        EXPECT_FALSE(facebook.invite("link", "image"));
        EXPECT_FALSE(facebook.share("link", "image", "title", "description"));
        EXPECT_FALSE(facebook.purchase("500crystals", "page", [&](const std::string&, const nlohmann::json&) {
            ++handlerCalls;
        }));
        EXPECT_EQ(handlerCalls, 0);
    }
}
