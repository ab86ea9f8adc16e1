#include "framework/extensions/AmbrixGoogleGameServiceModule.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/extensions/platform/MissingExtension.hpp"
#include "tests/framework/extensions/ExtensionsTestWorld.hpp"
#include "tests/framework/extensions/ScriptedExtensions.hpp"
#include "tests/support/ScriptedHttpClient.hpp"
#include "tests/support/TraceCapture.hpp"

using ambrix::AmbrixGoogleGameServiceModule;
using ambrix::GoogleGameServicesExtension;
using Calls = std::vector<std::string>;

namespace {

// A started hub with the game-services stand-in registered; the module is started and
// its initialisation answered with `status` by each test that needs it.
class GoogleGamesTest : public testing::Test {
protected:
    void SetUp() override {
        test::installScriptedHttp();
        test::startHub();
        services = test::registerStandIn<test::ScriptedGameServices>();
        module().init();
        services->calls.clear();
    }

    static AmbrixGoogleGameServiceModule& module() { return AmbrixGoogleGameServiceModule::instance(); }
    static void requestAll() {
        module().submitScoreToLeaderBoard("board.top", 120.5);
        module().takeAchievement("medal.a");
        module().showAchievements();
        module().showLeaderboard("board.top");
    }

    std::shared_ptr<test::ScriptedGameServices> services;
};

}  // namespace

// Signed out, reports are dropped for good and each show request asks for a sign-in
// instead; once signed in, everything goes through (the score unchanged).
TEST_F(GoogleGamesTest, SignedOutReportsAreDroppedAndShowRequestsAskForASignIn) {
    services->answerInit(GoogleGameServicesExtension::STATUS_SUCCESS);
    requestAll();
    EXPECT_EQ(services->calls, (Calls{"sign in", "sign in"}));

    services->calls.clear();
    services->signedIn = true;
    services->dispatchEventWith(GoogleGameServicesExtension::SIGNED_IN);
    EXPECT_TRUE(services->calls.empty());  // nothing was kept to send after the sign-in
    requestAll();
    EXPECT_EQ(services->calls, (Calls{"score board.top 120.5", "unlock medal.a", "achievements window",
                                      "leaderboard window board.top"}));
}

TEST_F(GoogleGamesTest, ASilentSignInIsAwaitedOtherwiseTheDialogueIsAskedFor) {
    services->answerInit(GoogleGameServicesExtension::STATUS_SUCCESS);
    services->dispatchEventWith(GoogleGameServicesExtension::TRYING_SILENT_SIGN_IN, false,
                                platform::EventData{{GoogleGameServicesExtension::SILENT, true}});
    EXPECT_TRUE(services->calls.empty());
    services->dispatchEventWith(GoogleGameServicesExtension::TRYING_SILENT_SIGN_IN, false,
                                platform::EventData{{GoogleGameServicesExtension::SILENT, false}});
    EXPECT_EQ(services->calls, Calls{"sign in"});
}

TEST_F(GoogleGamesTest, SignInEventsLeaveADebugLineWithTheirMessage) {
    services->answerInit(GoogleGameServicesExtension::STATUS_SUCCESS);
    test::TraceCapture trace;
    services->dispatchEventWith(GoogleGameServicesExtension::SIGNED_OUT);
    services->dispatchEventWith(GoogleGameServicesExtension::CANCELLED, false,
                                platform::EventData{{GoogleGameServicesExtension::MESSAGE, std::string("closed by player")}});
    services->dispatchEventWith(GoogleGameServicesExtension::ERROR, false,
                                platform::EventData{{GoogleGameServicesExtension::MESSAGE, std::string("no network")}});
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"signedOut", "cancelled closed by player", "error no network"}));
}

// A service that must be updated never signs in: its sign-in events are not listened
// to, reports do nothing, and show requests still ask the extension for a sign-in.
TEST_F(GoogleGamesTest, AFailedInitialisationListensToNoSignInButShowRequestsStillAskForOne) {
    services->answerInit(GoogleGameServicesExtension::STATUS_SERVICE_VERSION_UPDATE_REQUIRED);
    EXPECT_FALSE(services->hasEventListener(GoogleGameServicesExtension::TRYING_SILENT_SIGN_IN));
    EXPECT_FALSE(services->hasEventListener(GoogleGameServicesExtension::SIGNED_IN));
    requestAll();
    EXPECT_EQ(services->calls, (Calls{"sign in", "sign in"}));
}

// Whatever the extension throws ends as a debug line; the caller never sees it.
TEST_F(GoogleGamesTest, AFailingExtensionOnlyWritesToTheDebugOutput) {
    services->answerInit(GoogleGameServicesExtension::STATUS_SUCCESS);
    services->failure = "service died";
    test::TraceCapture trace;
    EXPECT_FALSE(module().isLogined());
    EXPECT_NO_THROW(requestAll());
    EXPECT_TRUE(services->calls.empty());
    EXPECT_TRUE(trace.contains(std::string(AmbrixGoogleGameServiceModule::REQUEST_ERROR) + " service died"));
}

TEST(GoogleGamesMissing, ShowRequestsWriteTheMissingExtensionAndReportsDoNothing) {
    test::installScriptedHttp();
    test::startHub();
    AmbrixGoogleGameServiceModule::instance().init();
    test::TraceCapture trace;
    AmbrixGoogleGameServiceModule::instance().submitScoreToLeaderBoard("board.top", 1);
    AmbrixGoogleGameServiceModule::instance().takeAchievement("medal.a");
    EXPECT_TRUE(trace.lines().empty());
    AmbrixGoogleGameServiceModule::instance().showAchievements();
    EXPECT_EQ(trace.lines(), std::vector<std::string>{std::string(AmbrixGoogleGameServiceModule::REQUEST_ERROR) + " " +
                                                      ambrix::missingExtensionError(GoogleGameServicesExtension::NAME)});
}
