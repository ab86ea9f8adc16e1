/*
 * Exercises extension modules and the two Facebook connections with nothing registered that could
 * serve them, and checks their log lines and answers. Both tests are tables: a row holds callables
 * that reach the singleton under test, and one loop runs the same steps on each row. The
 * singletons are shared by the whole process, so the loop resets them before a row touches its
 * module. A trace capture is opened before the module starts, and the answers are read afterwards.
 */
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

// The tail of an expected line comes from the framework's own function, so only the text in front
// of it is spelled out in the tables.
std::string error(const char* name) { return missingExtensionError(name); }

}  // namespace

// The desktop build registers no extension: each module writes exactly its own lines and
// then answers as unsupported.
TEST(ExtensionsMissing, EachModuleLogsItsLineAndStaysUnsupported) {
    // The steps are callables and not references to modules, because a module must be obtained
    // after the loop has reset the singletons. An empty `lines` is a real expectation: the module
    // must start without logging.
    struct Case {
        const char* module;
        std::function<void()> start;
        std::vector<std::string> lines;
        std::function<void()> expectUnsupported;
    };
    // The literals must match the logged text letter for letter, spelling and the "system " prefix
    // included. Rows whose start is a bare `instance()` call, such as AdMob, test what creating
    // the module does; the others also call its start method.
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
         [] {
             EXPECT_FALSE(AmbrixSocialModule::instance().isSupported());
             EXPECT_FALSE(AmbrixSocialModule::instance().sendWieboMessage("hello"));
         }},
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
             // The handler fails the test if it runs at all, so a registration reported without
             // the extension cannot pass unnoticed.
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
             // One check covers the three values: if just one of them were 1, the sum would be 1
             // and not 0.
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
        // Gives the row newly created singletons. A module left over from earlier work in this
        // process would not log its creation lines again.
        platform::Singletons::resetAll();
        test::enableSystemLog();
        AmbrixGameFrameworkAddons::instance();  // its start-up banner is not under test
        test::TraceCapture trace;
        c.start();
        // The whole list is compared, so a missing, extra or reordered line fails. It is read
        // before the queries below, whose own logging is therefore not compared.
        EXPECT_EQ(trace.lines(), c.lines);
        c.expectUnsupported();
    }
}

// Neither connection can load anything without its extension or page: no ready event,
// and every request still ends in exactly one handler call with its failure answer (the
// mobile logout excepted, which needs no extension to succeed). The answers are those of
// a logged-out player, except that the web page keeps the login.
TEST(ExtensionsMissing, FacebookConnectionsAnswerEveryRequestOnceAsUnsupported) {
    // What differs between the two connections; the rest of the expectations are shared. An empty
    // `appId` means the connection reports none even though `init` was given one.
    struct Case {
        const char* name;
        std::function<IAmbrixFaceBookInterface&()> connection;
        std::string initLine;
        bool loggedIn;
        std::optional<std::string> appId;
        const char* logoutAnswer;
    };
    const Case cases[] = {
        {"mobile", []() -> IAmbrixFaceBookInterface& { return AmbrixFaceBookMobile::instance(); },
         "Facebook init " + error("extension.facebook"), false, std::nullopt, "logout true"},
        {"web", []() -> IAmbrixFaceBookInterface& { return AmbrixFaceBookWeb::instance(); },
         "Facebook init " + error("page_bridge"), true, "fb-app", "logout false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Singletons::resetAll();
        test::TraceCapture trace;
        IAmbrixFaceBookInterface& facebook = c.connection();
        int readyEvents = 0;
        // Both subscriptions are kept in variables until the row ends, so they outlive the
        // requests made below.
        auto user = facebook.addEventListener("on_user_ready", [&](const platform::Event&) { ++readyEvents; });
        auto friends = facebook.addEventListener("on_friend_list_ready", [&](const platform::Event&) { ++readyEvents; });

        facebook.init("fb-app");
        EXPECT_TRUE(trace.contains(c.initLine));
        std::vector<std::string> answers;
        // Answer and message are joined without a separator, so any message text sent along with a
        // failure would lengthen the entry and fail the comparison.
        auto status = [&](const std::string& answer, const std::string& message) { answers.push_back(answer + message); };
        // Both handlers write to the same list: a friend list delivered by mistake would show up
        // as "list" where "On Error" is expected.
        facebook.getFriendsInfo("", [&](const auto&) { answers.push_back("list"); },
                                [&](const std::string& answer) { answers.push_back(answer); });
        facebook.login([&](bool result) { answers.push_back(result ? "login true" : "login false"); });
        facebook.logout([&](bool result) { answers.push_back(result ? "logout true" : "logout false"); });
        EXPECT_FALSE(facebook.invite("link", "image", status));
        EXPECT_FALSE(facebook.share("link", "image", "title", "description", status));
        EXPECT_FALSE(facebook.purchase("500crystals", "page", [&](const std::string& id, const nlohmann::json& result) {
            answers.push_back(id + result.dump());
        }));

        // One comparison checks count, order and content: six requests must give six entries in
        // the order they were made. No tasks are drained in between, so an answer delivered later
        // would be missing here. The purchase entry ends in "{}" because its result is an empty
        // JSON object; a null one would dump as "null".
        EXPECT_EQ(answers, (std::vector<std::string>{"On Error", "login false", c.logoutAnswer, "onInviteFail",
                                                     "onSharingFail", "500crystals{}"}));
        EXPECT_EQ(readyEvents, 0);
        EXPECT_FALSE(facebook.isSupport());
        // Agrees with the logout answer of the row: the web connection answers false and stays
        // logged in, while the mobile one answers true and is logged out.
        EXPECT_EQ(facebook.isLogin(), c.loggedIn);
        EXPECT_EQ(facebook.appID(), c.appId);
        EXPECT_FALSE(facebook.token());
        EXPECT_FALSE(facebook.hashKey());
        EXPECT_EQ(facebook.me(), nullptr);
        // The result is dereferenced, so it has to point to an empty list here, unlike `me()`,
        // which is null.
        EXPECT_TRUE(facebook.friendsWhoPlayToo()->empty());
    }
}
