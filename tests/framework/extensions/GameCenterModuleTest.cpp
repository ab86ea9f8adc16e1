/*
 * Tests the Game Center module on a started hub, with a scripted extension below it and recorders
 * for its events and analytics above it. A test calls the module, checks what reached the
 * extension, then raises extension events by hand and checks what the module passes on. Reports
 * and resets made while signed out wait for an authentication and are replayed or failed by its
 * answer, while view requests go out at once. Views and resets also put up a busy overlay, which
 * must go on a closing, an outcome, an error or a timeout.
 */
#include "framework/extensions/AmbrixGameCenterModule.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/view/AmbrixBusySprite.hpp"
#include "platform/pyrel/Renderer.hpp"
#include "tests/framework/extensions/ExtensionsTestWorld.hpp"
#include "tests/framework/extensions/ScriptedExtensions.hpp"
#include "tests/support/BusySpinner.hpp"
#include "tests/support/HubStart.hpp"
#include "tests/support/ManualClock.hpp"
#include "tests/support/TraceCapture.hpp"

using ambrix::AmbrixBusySprite;
using ambrix::AmbrixGameCenterModule;
using ambrix::GameCenterExtension;
namespace Events = ambrix::AmbrixGameFrameworkAddonsEvents;

namespace {

// A started hub with a drawable busy overlay, the Game Center stand-in registered and the
// module started on it; the player is not authenticated and the start-up authentication
// is still unanswered. Module events and analytics actions are recorded in order.
class GameCenterTest : public testing::Test {
protected:
    void SetUp() override {
        clock = &test::installManualClock();
        test::startPortraitHub();
        test::registerBusySpinner();
        test::enableSystemLog();
        test::recordAnalytics(&analytics);
        gameCenter = test::registerStandIn<test::ScriptedGameCenter>();
        for (const char* name : MODULE_EVENTS) {
            // Listening starts before ini(), so an event the module raised while starting would be
            // recorded too.
            _tokens.push_back(module().addEventListener(name, [this](const platform::Event& e) { events.push_back(e.type); }));
        }
        module().ini();
        // ini() has already asked for an authentication; wiping that call lets a test expect
        // exactly the calls it causes itself.
        gameCenter->calls.clear();
        analytics.clear();
    }

    static AmbrixGameCenterModule& module() { return AmbrixGameCenterModule::instance(); }
    static pyrel::Stage& stage() { return ambrix::AmbrixGameFrameworkAddons::instance().pyrel()->stage(); }
    // Overlays on the GPU stage, whatever else lies there.
    static std::size_t overlays() {
        std::size_t count = 0;
        // Counts direct children of the stage, so an overlay placed inside another sprite is not
        // included.
        for (const auto& child : stage().children()) count += std::dynamic_pointer_cast<AmbrixBusySprite>(child) != nullptr;
        return count;
    }
    void answerAuthentication(bool succeeded) {
        // Set before the event goes out, because the module replays waiting requests while
        // handling it and must then find the new state.
        gameCenter->authenticated = succeeded;
        gameCenter->dispatchEventWith(succeeded ? GameCenterExtension::AUTHENTICATION_SUCCEEDED
                                                : GameCenterExtension::AUTHENTICATION_FAILED);
    }
    void passMs(double ms) {
        // Moving the clock runs nothing by itself; the pass after it gives timers that are now due
        // the chance to fire.
        clock->advance(ms);
        platform::Runtime::instance().runPass();
    }

    static constexpr const char* MODULE_EVENTS[] = {
        Events::GAMECENTER_LEADERBOARD_VIEW_OPENED,     Events::GAMECENTER_LEADERBOARD_VIEW_CLOSED,
        Events::GAMECENTER_ACHIEVEMENTS_VIEW_OPENED,    Events::GAMECENTER_ACHIEVEMENTS_VIEW_CLOSED,
        Events::GAMECENTER_SCORE_REPORT_SUCCEEDED,      Events::GAMECENTER_SCORE_REPORT_FAILED,
        Events::GAMECENTER_ACHIEVEMENT_REPORT_SUCCEEDED, Events::GAMECENTER_ACHIEVEMENT_REPORT_FAILED,
        Events::GAMECENTER_ACHIEVEMENT_RESET_SUCCEEDED, Events::GAMECENTER_ACHIEVEMENT_RESET_FAILED,
    };

    test::ManualClock* clock = nullptr;
    std::shared_ptr<test::ScriptedGameCenter> gameCenter;
    std::vector<std::string> events;
    std::vector<std::string> analytics;

private:
    // Declared after `events` and therefore destroyed before it, as the listeners write into that
    // list through `this`.
    std::vector<platform::Subscription> _tokens;
};

using Calls = std::vector<std::string>;

// ---- Deferred reports ------------------------------------------------------------------

struct AuthenticationAnswer {
    const char* name;
    bool succeeded;
    Calls sent;  // to the extension after the answer
    std::vector<std::string> events;
};

class GameCenterDeferral : public GameCenterTest, public testing::WithParamInterface<AuthenticationAnswer> {};

// Three reports made while signed out start one authentication between them; its answer
// replays them once each, in the order made, and never defers them again.
TEST_P(GameCenterDeferral, ReportsMadeSignedOutWaitForOneAuthenticationAndAreReplayedOnce) {
    const AuthenticationAnswer& c = GetParam();
    module().takeAchievement("medal.a");
    // The fraction is cut before sending, so 1234.9 goes out as 1234. The achievement above names
    // no percentage and is reported as 100.
    module().submitScoreToLeaderBoard("board.top", 1234.9);
    module().takeAchievement("medal.b", 40);
    // The start-up authentication is still unanswered, yet the first deferred report asks for one
    // of its own; the two reports after it join that one.
    EXPECT_EQ(gameCenter->calls, Calls{"authenticate"});
    // Waiting is not failing: no failure event may be raised before the answer is known.
    EXPECT_TRUE(events.empty());

    gameCenter->calls.clear();
    answerAuthentication(c.succeeded);
    EXPECT_EQ(gameCenter->calls, c.sent);
    EXPECT_EQ(events, c.events);

    // The stack is gone with the answer: the next deferral asks for a new authentication.
    gameCenter->calls.clear();
    // Signs the player out without an event, so the next report finds the changed state by itself.
    // If the old stack were still there, this report would join it and no authentication would be
    // asked for.
    gameCenter->authenticated = false;
    module().takeAchievement("medal.c");
    EXPECT_EQ(gameCenter->calls, Calls{"authenticate"});
}

INSTANTIATE_TEST_SUITE_P(
    Answers, GameCenterDeferral,
    testing::Values(
        AuthenticationAnswer{"Succeeded", true, {"report medal.a 100", "score board.top 1234", "report medal.b 40"}, {}},
        AuthenticationAnswer{"Failed",
                             false,
                             {},
                             {Events::GAMECENTER_ACHIEVEMENT_REPORT_FAILED, Events::GAMECENTER_SCORE_REPORT_FAILED,
                              Events::GAMECENTER_ACHIEVEMENT_REPORT_FAILED}}),
    [](const testing::TestParamInfo<AuthenticationAnswer>& info) { return std::string(info.param.name); });

TEST_F(GameCenterTest, ReportsOfAnAuthenticatedPlayerGoOutAtOnceWithTheirAnalytics) {
    answerAuthentication(true);
    // The successful sign-in sends an analytics action too, which would otherwise stand first in
    // the list compared below.
    analytics.clear();
    module().takeAchievement("medal.a", 25);
    module().submitScoreToLeaderBoard("board.top", 7);
    EXPECT_EQ(gameCenter->calls, (Calls{"report medal.a 25", "score board.top 7"}));
    EXPECT_EQ(analytics, (std::vector<std::string>{"gamecenter_take_medal_medal.a", "gamecenter_submit_score_board.top"}));
}

TEST_F(GameCenterTest, TheNoDeferralFlagFailsSignedOutRequestsAtOnceWithoutAnAuthentication) {
    // The last argument switches the waiting off. The failure events are raised before the calls
    // return, as the test answers nothing in between.
    module().takeAchievement("medal.a", 100, nullptr, true);
    module().submitScoreToLeaderBoard("board.top", 5, nullptr, true);
    module().resetAchievements(nullptr, true);
    EXPECT_TRUE(gameCenter->calls.empty());
    EXPECT_EQ(events, (std::vector<std::string>{Events::GAMECENTER_ACHIEVEMENT_REPORT_FAILED,
                                                Events::GAMECENTER_SCORE_REPORT_FAILED,
                                                Events::GAMECENTER_ACHIEVEMENT_RESET_FAILED}));
    // The failed reset must not leave its busy overlay behind.
    EXPECT_EQ(overlays(), 0u);
}

// ---- Scores ----------------------------------------------------------------------------

struct ScoreCase {
    const char* name;
    double score;
    // Held as a 32-bit number, so an expected value outside that range cannot be written here by
    // mistake.
    std::int32_t reported;
};

class GameCenterScore : public GameCenterTest, public testing::WithParamInterface<ScoreCase> {};

TEST_P(GameCenterScore, IsCutToAWhole32BitNumberBeforeItIsReported) {
    // Signed in first, so the score goes out at once instead of waiting.
    answerAuthentication(true);
    module().submitScoreToLeaderBoard("board", GetParam().score);
    EXPECT_EQ(gameCenter->calls, Calls{"score board " + std::to_string(GetParam().reported)});
}

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr std::int32_t MOST = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t LEAST = std::numeric_limits<std::int32_t>::min();

// Converting a double that does not fit into a 32-bit integer is undefined in C++, so the limits
// must be applied before the conversion: 3e9 becomes 2147483647 and -3e9 becomes -2147483648.
// Not-a-number compares false with both limits and needs a case of its own, giving 0. The cut goes
// towards zero, so -7.5 gives -7, not -8.
INSTANTIATE_TEST_SUITE_P(Values, GameCenterScore,
                         testing::Values(ScoreCase{"FractionCutOff", 1234.9, 1234},
                                         ScoreCase{"NegativeFractionCutTowardsZero", -7.5, -7},
                                         ScoreCase{"LargestKept", 2147483647.0, MOST},
                                         ScoreCase{"AboveTheRangeHeldAtItsTop", 3e9, MOST},
                                         ScoreCase{"BelowTheRangeHeldAtItsBottom", -3e9, LEAST},
                                         ScoreCase{"InfinityHeldAtTheTop", INF, MOST},
                                         ScoreCase{"MinusInfinityHeldAtTheBottom", -INF, LEAST},
                                         ScoreCase{"NotANumberAsZero", std::nan(""), 0}),
                         [](const testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

// ---- Views and the busy overlay --------------------------------------------------------

struct ViewCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing and reach the
    // module through instance().
    void (*show)();
    const char* request;
    const char* opened;  // extension events
    const char* closed;
    // The module's own event for the closing, as opposed to `closed`, which the extension raises.
    const char* moduleClosed;
    const char* analytics;
};

class GameCenterView : public GameCenterTest, public testing::WithParamInterface<ViewCase> {};

// The player need not be authenticated to see a view; the overlay stays while the view is
// open and goes with its closing.
TEST_P(GameCenterView, IsAskedForBehindOneOverlayThatGoesWithItsClosing) {
    const ViewCase& c = GetParam();
    c.show();
    c.show();  // tapped twice before the view came up
    // The second tap is passed on and counted in analytics like the first; just the overlay is
    // kept to one. Two overlays would leave one behind after the single closing.
    EXPECT_EQ(gameCenter->calls, (Calls{c.request, c.request}));
    EXPECT_EQ(analytics, (std::vector<std::string>{c.analytics, c.analytics}));
    EXPECT_EQ(overlays(), 1u);
    gameCenter->dispatchEventWith(c.opened);
    EXPECT_EQ(overlays(), 1u);
    gameCenter->dispatchEventWith(c.closed);
    EXPECT_EQ(overlays(), 0u);
    EXPECT_EQ(events.back(), c.moduleClosed);
}

// A closing that never comes does not lock the screen for good.
TEST_P(GameCenterView, OverlayGoesAfterThirtySecondsWithoutAClosing) {
    GetParam().show();
    // One millisecond short of the limit the overlay must still be there; the next pass reaches
    // the limit exactly and takes it away.
    passMs(AmbrixGameCenterModule::BUSY_TIMEOUT_MS - 1);
    EXPECT_EQ(overlays(), 1u);
    passMs(1);
    EXPECT_EQ(overlays(), 0u);
}

TEST_P(GameCenterView, OverlayGoesOnAnError) {
    GetParam().show();
    // The error need not concern the view that is open: here a failed score report takes the
    // overlay away.
    gameCenter->dispatchEventWith(GameCenterExtension::SCORE_REPORT_FAILED);
    EXPECT_EQ(overlays(), 0u);
}

TEST_P(GameCenterView, WithoutGameCenterTheViewClosesAtOnceAndLeavesNoOverlay) {
    gameCenter->available = false;
    GetParam().show();
    EXPECT_TRUE(gameCenter->calls.empty());
    // The closing event is raised although no view was opened, so a caller waiting for it is not
    // left hanging.
    EXPECT_EQ(events, std::vector<std::string>{GetParam().moduleClosed});
    EXPECT_EQ(overlays(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Views, GameCenterView,
    testing::Values(ViewCase{"Achievements", [] { AmbrixGameCenterModule::instance().showAchievements(); },
                             "achievements view", GameCenterExtension::ACHIEVEMENTS_VIEW_OPENED,
                             GameCenterExtension::ACHIEVEMENTS_VIEW_CLOSED, Events::GAMECENTER_ACHIEVEMENTS_VIEW_CLOSED,
                             "gamecenter_view_medals"},
                    ViewCase{"Leaderboard", [] { AmbrixGameCenterModule::instance().showLeaderBoard("board.top"); },
                             "leaderboard view board.top", GameCenterExtension::LEADERBOARD_VIEW_OPENED,
                             GameCenterExtension::LEADERBOARD_VIEW_CLOSED, Events::GAMECENTER_LEADERBOARD_VIEW_CLOSED,
                             "gamecenter_view_leaderboard_board.top"}),
    [](const testing::TestParamInfo<ViewCase>& info) { return std::string(info.param.name); });

TEST_F(GameCenterTest, TheOverlayGoesOnTheGivenTarget) {
    auto target = std::make_shared<pyrel::Sprite>();
    module().showAchievements(target);
    ASSERT_EQ(target->numChildren(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<AmbrixBusySprite>(target->childAt(0)), nullptr);
    // The target is not on the stage, so a count of 0 here proves that no second overlay was put
    // there.
    EXPECT_EQ(overlays(), 0u);
    gameCenter->dispatchEventWith(GameCenterExtension::ACHIEVEMENTS_VIEW_CLOSED);
    EXPECT_EQ(target->numChildren(), 0u);
}

// ---- Reset -----------------------------------------------------------------------------

TEST_F(GameCenterTest, ResetWaitsForTheAuthenticationBehindTheOverlayAndEndsWithItsOutcome) {
    module().resetAchievements();
    EXPECT_EQ(gameCenter->calls, Calls{"authenticate"});
    EXPECT_EQ(overlays(), 1u);
    answerAuthentication(true);  // the answer takes the overlay; the replay shows it again
    EXPECT_EQ(gameCenter->calls, (Calls{"authenticate", "reset"}));
    // The sign-in comes first, so the reset is counted when it is sent, not when it was asked for.
    EXPECT_EQ(analytics, (std::vector<std::string>{"gamecenter_logined", "gamecenter_reset_medals"}));
    EXPECT_EQ(overlays(), 1u);
    gameCenter->dispatchEventWith(GameCenterExtension::ACHIEVEMENT_RESET_SUCCEEDED);
    EXPECT_EQ(overlays(), 0u);
    EXPECT_EQ(events, std::vector<std::string>{Events::GAMECENTER_ACHIEVEMENT_RESET_SUCCEEDED});
}

TEST_F(GameCenterTest, ResetWhileUnavailableShowsTheOverlayAndTakesItAgainWithOneFailure) {
    gameCenter->available = false;
    // Compares the stage's full child count, so anything added for the reset and still there
    // during the event would show.
    const std::size_t before = stage().numChildren();
    std::size_t duringFailure = 0;
    auto token = module().addEventListener(Events::GAMECENTER_ACHIEVEMENT_RESET_FAILED,
                                           [&](const platform::Event&) { duringFailure = stage().numChildren(); });
    module().resetAchievements();
    EXPECT_EQ(events, std::vector<std::string>{Events::GAMECENTER_ACHIEVEMENT_RESET_FAILED});
    EXPECT_EQ(duringFailure, before);
    EXPECT_EQ(overlays(), 0u);
}

// ---- Relayed events --------------------------------------------------------------------

TEST_F(GameCenterTest, RelaysEachExtensionEventUnderItsOwnNameWithALogLine) {
    // The module names are written out as text instead of taken from the constants, so a changed
    // constant shows up here. The two view closings end in "close", although the extension
    // constants say CLOSED.
    const std::pair<const char*, const char*> relays[] = {
        {GameCenterExtension::LEADERBOARD_VIEW_OPENED, "gamecenter_leaderboard_view_opened"},
        {GameCenterExtension::LEADERBOARD_VIEW_CLOSED, "gamecenter_leaderboard_view_close"},
        {GameCenterExtension::ACHIEVEMENTS_VIEW_OPENED, "gamecenter_achievements_view_opened"},
        {GameCenterExtension::ACHIEVEMENTS_VIEW_CLOSED, "gamecenter_achievements_view_close"},
        {GameCenterExtension::SCORE_REPORT_SUCCEEDED, "gamecenter_score_report_succeeded"},
        {GameCenterExtension::SCORE_REPORT_FAILED, "gamecenter_score_report_failed"},
        {GameCenterExtension::ACHIEVEMENT_REPORT_SUCCEEDED, "gamecenter_achievement_report_succeeded"},
        {GameCenterExtension::ACHIEVEMENT_REPORT_FAILED, "gamecenter_achievement_report_failed"},
        {GameCenterExtension::ACHIEVEMENT_RESET_SUCCEEDED, "gamecenter_achievement_reset_succeeded"},
        {GameCenterExtension::ACHIEVEMENT_RESET_FAILED, "gamecenter_achievement_reset_failed"},
    };
    for (const auto& [extensionEvent, moduleEvent] : relays) {
        SCOPED_TRACE(extensionEvent);
        events.clear();
        // A new capture for each event, so a log line from an earlier round cannot satisfy the
        // check below.
        test::TraceCapture trace;
        gameCenter->dispatchEventWith(extensionEvent);
        EXPECT_EQ(events, std::vector<std::string>{moduleEvent});
        EXPECT_TRUE(trace.contains(std::string("system GameCenter::") + extensionEvent));
    }
}

}  // namespace
