/*
 * Drives the game's pause logic end to end against a loopback HTTP server and checks which
 * requests arrive and when the native stage's frame rate drops to 0 and comes back. PauseWorld
 * starts the engine with scripted social and push services, and its leave and comeBack dispatch
 * the background and foreground notices on the shared event hub. Requests and answers move with
 * the runtime's loop, so the tests pump it until the server has counted what they expect. Routes
 * are set before leave, because the requests follow from that notice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/core/AmbrixGameFrameworkLocalisation.hpp"
#include "framework/extensions/platform/FacebookExtension.hpp"
#include "framework/extensions/platform/PushExtension.hpp"
#include "game/GameConnector.hpp"
#include "game/GameEngine.hpp"
#include "game/GameLifes.hpp"
#include "game/GameNatifications.hpp"
#include "game/GameStore.hpp"
#include "game/GameWords.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/desktop/CurlHttpClient.hpp"
#include "tests/game/PlayWorld.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/LoopbackServer.hpp"
#include "tests/support/PumpLoop.hpp"
#include "tests/support/ScopedEnvironment.hpp"
#include "tests/support/ScriptedFacebook.hpp"
#include "tests/support/ScriptedPush.hpp"

using namespace std::chrono_literals;
using game::GameNatifications;
using game::GameStore;
using Route = test::LoopbackServer::Route;
namespace HubEvents = ambrix::AmbrixGameFrameworkAddonsEvents;

namespace {

constexpr const char* DEVICE = "device-1";
constexpr double HOUR_MS = 3600000;
// Shorter than the server's slow answers, so those end as time-outs.
constexpr auto REQUEST_TIMEOUT = 400ms;

// The game started far enough for its pause logic: the framework, the game server at a
// loopback address, the social connection and the push service as scripted stand-ins.
class PauseWorld {
public:
    // The members are built before this body runs, so the server's URL is already in the
    // environment. The HTTP client, timeout, words and extensions are put in place before the
    // engine is first asked for; the scripted answers and the registration follow once it exists.
    PauseWorld(bool loggedIn, bool registered) {
        auto& runtime = platform::Runtime::instance();
        runtime.setHttp(std::make_unique<platform::CurlHttpClient>(runtime));
        game::GameConnector::instance().setTimeout(REQUEST_TIMEOUT);
        for (const auto& word : game::GameWords::words()) ambrix::AmbrixGameFramework::instance().localisation().addWord(word);
        facebook->loggedIn = loggedIn;
        platform::Extensions::instance().add(ambrix::FacebookExtension::NAME, facebook);
        if (registered) platform::Extensions::instance().add(ambrix::PushExtension::NAME, push);
        runtime.nativeStage().setFrameRate(60);
        game::GameEngine::instance();
        if (loggedIn) {
            // The id 34 has to match the one in savePath, or the save would reach a path that has
            // no route.
            facebook->respond(R"({"id":"34","name":"Ann"})");
            facebook->respond(R"({"data":[]})");
        }
        if (registered) push->raise(ambrix::PushExtension::REGISTERED, DEVICE);
    }

    static std::string appId() { return game::GameEngine::instance().getGameStructure().facebookAppID(); }
    std::string savePath() const { return "/" + appId() + "/34/score"; }
    std::string setPath() const { return "/" + appId() + "/set-notification"; }
    std::string clearPath() const { return "/" + appId() + "/clear-notification"; }

    static double frameRate() { return platform::Runtime::instance().nativeStage().frameRate(); }
    static void leave() { ambrix::AmbrixGameFrameworkAddons::instance().dispatchEventWith(HubEvents::PYREL_DIACTIVATE); }
    static void comeBack() { ambrix::AmbrixGameFrameworkAddons::instance().dispatchEventWith(HubEvents::PYREL_ACTIVE); }
    // The delays of the reminders the server was asked for, in order of arrival.
    std::vector<std::string> reminderDelays() const {
        std::vector<std::string> delays;
        for (const auto& request : server.received()) {
            if (request.path != setPath()) continue;
            auto delay = request.fields.find("delay");
            // A request without a delay is listed as "?" rather than skipped, so it shows up as a
            // mismatch in the comparison.
            delays.push_back(delay == request.fields.end() ? "?" : delay->second);
        }
        return delays;
    }

    // Members are built in this order and destroyed in reverse. The server has to come before the
    // address, whose initialiser asks it for its URL.
    test::PlayWorld world{{}};
    test::LoopbackServer server;
    test::ScopedEnvironment address{"HULVENOR_GAME_SERVER_URL", server.url("/")};
    std::shared_ptr<test::ScriptedFacebook> facebook = std::make_shared<test::ScriptedFacebook>();
    std::shared_ptr<test::ScriptedPush> push = std::make_shared<test::ScriptedPush>();
};

// ---- Background and foreground -------------------------------------------------------

struct Move {
    const char* name;
    bool loggedIn;
    // Whether the store holds unsaved changes when the game is left.
    bool changed;
    bool registered;
    Route save;
    Route reminder;
    bool quickReturn;  // back before any answer
    // Expected:
    double rateOnLeaving;  // right after the notice
    // Exact number of hits on the save path over the whole case, repeats included.
    std::size_t saves;
    std::size_t reminders;
    // Whether the store still counts as changed at the end; only a save that was answered with
    // success resets it.
    bool changedAfter;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in failures instead
// of the struct's raw bytes.
void PrintTo(const Move& move, std::ostream* out) { *out << move.name; }

const Route OK{200, "{}", {}, {}};
const Route FAILS{500, "", {}, {}};
// Answers after 5000 ms, later than the 2500 ms a test waits for the pause, so a pause seen in
// time can only come from the 400 ms request timeout.
const Route SILENT{200, "{}", 5000ms, {}};

class GameNatificationsMove : public testing::TestWithParam<Move> {};

TEST_P(GameNatificationsMove, EndsAtFrameRateZeroAndReturnsToTheKeptRate) {
    const Move& c = GetParam();
    PauseWorld game(c.loggedIn, c.registered);
    game.server.route(game.savePath(), c.save);
    game.server.route(game.setPath(), c.reminder);
    game.server.route(game.clearPath(), OK);
    ASSERT_TRUE(game.server.running());
    // The registration clears the device's reminders once.
    const std::size_t clearsAtStart = c.registered ? 1 : 0;
    // Waits out the clear sent at registration, so that it is not mistaken later for the one that
    // follows the return. Without a registration the expected count is 0.
    ASSERT_TRUE(test::pumpUntil([&] { return game.server.hits(game.clearPath()) == clearsAtStart; }));
    // Set after the start, so that nothing the start did to the flag reaches the case.
    GameStore::instance().changed(c.changed);

    // The rate that the return has to bring back after the pause has set the stage to 0.
    GameNatifications::instance().currentFrameRate = 60;
    PauseWorld::leave();
    // Read before the loop is pumped, so no answer can have come in: 0 means the pause did not
    // wait for anything, 60 that requests are still open.
    EXPECT_EQ(PauseWorld::frameRate(), c.rateOnLeaving);
    if (c.quickReturn) PauseWorld::comeBack();

    const std::size_t requests = c.saves + c.reminders;
    // Waits for the sum of both kinds, for example 1 + 1 = 2 when a save and a reminder are due;
    // the split between them is checked at the end.
    ASSERT_TRUE(test::pumpUntil([&] {
        return game.server.hits(game.savePath()) + game.server.hits(game.setPath()) == requests;
    }));
    if (c.quickReturn) {
        // No clear while the reminder of the pause may still be set behind it; the clear
        // follows once its request has timed out.
        test::pumpFor(REQUEST_TIMEOUT / 2);
        EXPECT_EQ(game.server.hits(game.clearPath()), clearsAtStart);
        EXPECT_EQ(PauseWorld::frameRate(), 60);
        ASSERT_TRUE(test::pumpUntil([&] { return game.server.hits(game.clearPath()) == clearsAtStart + 1; }, 2500ms));
    } else {
        ASSERT_TRUE(test::pumpUntil([] { return PauseWorld::frameRate() == 0; }, 2500ms));
        PauseWorld::comeBack();
        EXPECT_EQ(PauseWorld::frameRate(), 60);
        // An unregistered device has no reminder set, so no clear is waited for.
        if (c.registered) {
            EXPECT_TRUE(test::pumpUntil([&] { return game.server.hits(game.clearPath()) == clearsAtStart + 1; }));
        }
    }
    // Gives a surplus request time to arrive, so that the exact counts below would catch it.
    test::pumpFor(50ms);
    EXPECT_EQ(game.server.hits(game.savePath()), c.saves);
    EXPECT_EQ(game.server.hits(game.setPath()), c.reminders);
    EXPECT_EQ(GameStore::instance().isChanged(), c.changedAfter);
    EXPECT_EQ(PauseWorld::frameRate(), 60);
}

// A save is due only when the player is logged in and the store has changed, a reminder only when
// the device is registered. With neither due the rate is 0 at once; otherwise it stays 60 until
// the answers or time-outs are in. A failed or timed-out save leaves the store changed, while a
// failed reminder does not hold the pause back.
INSTANTIATE_TEST_SUITE_P(
    Moves, GameNatificationsMove,
    testing::Values(
        Move{"LoggedOutUnregisteredPausesAtOnce", false, true, false, OK, OK, false, 0, 0, 0, true},
        Move{"LoggedInUnchangedUnregisteredPausesAtOnce", true, false, false, OK, OK, false, 0, 0, 0, false},
        Move{"LoggedInChangedSavesThenPauses", true, true, false, OK, OK, false, 60, 1, 0, false},
        Move{"FailedSaveStaysChanged", true, true, false, FAILS, OK, false, 60, 1, 0, true},
        Move{"SilentSaveCountsAsAnsweredAfterTheTimeout", true, true, false, SILENT, OK, false, 60, 1, 0, true},
        Move{"RegisteredAsksForTheDailyReminder", false, true, true, OK, OK, false, 60, 0, 1, true},
        Move{"FailedReminderStillPauses", false, false, true, OK, FAILS, false, 60, 0, 1, false},
        Move{"SavesAndAsksForTheReminder", true, true, true, OK, OK, false, 60, 1, 1, false},
        Move{"QuickReturnKeepsTheRateAndClearsAfterTheSets", true, true, true, OK, SILENT, true, 60, 1, 1, false}),
    [](const testing::TestParamInfo<Move>& info) { return test::caseName(info.param.name); });

// ---- Reminders -----------------------------------------------------------------------

class GameNatificationsReminders : public testing::Test {
protected:
    void SetUp() override {
        game.server.route(game.setPath(), OK);
        game.server.route(game.clearPath(), OK);
        // The registration's own clear has to be in before a test starts. If this assertion fails,
        // GoogleTest skips the test body.
        ASSERT_TRUE(test::pumpUntil([&] { return game.server.hits(game.clearPath()) == 1; }));
    }
    // The count is the total since the server started, not per pause, so a second pause that sends
    // one reminder waits for 2.
    void leaveAndWait(std::size_t reminders) {
        PauseWorld::leave();
        ASSERT_TRUE(test::pumpUntil([&] { return game.server.hits(game.setPath()) == reminders; }));
    }

    PauseWorld game{false, true};
};

// The daily reminder falls a day after the last bonus, also when that day has passed.
TEST_F(GameNatificationsReminders, DailyDelayCountsFromTheLastBonus) {
    // Both delays are compared to the millisecond, so they have to be measured against this same
    // reading of the clock.
    const double now = static_cast<double>(platform::Runtime::instance().clock().wallMs());
    GameStore::instance().setBonusLastData(now - 2 * HOUR_MS);
    leaveAndWait(1);
    PauseWorld::comeBack();
    GameStore::instance().setBonusLastData(now - 30 * HOUR_MS);
    leaveAndWait(2);
    // The delay is last bonus + 24 h - now: 24 - 2 = 22 h gives 79200000, and 24 - 30 = -6 h gives
    // -21600000. The past time is sent as a negative delay, not raised to 0.
    EXPECT_EQ(game.reminderDelays(), (std::vector<std::string>{"79200000", "-21600000"}));
    for (const auto& request : game.server.received()) {
        if (request.path != game.setPath()) continue;
        EXPECT_EQ(request.fields.find("device_id")->second, DEVICE);
        EXPECT_EQ(request.fields.find("title")->second, "Did you forget about Stompadon?");
    }
}

// Lives that come back within half an hour are announced at the half hour.
TEST_F(GameNatificationsReminders, MissingLivesAreAnnouncedNoSoonerThanHalfAnHour) {
    auto& lifes = game::GameLifes::instance();
    // With a life missing, the pause asks for a second reminder beside the daily one, hence the 2
    // awaited below.
    ASSERT_TRUE(lifes.getOneLife());
    const double allBack = lifes.getDelayForAllLifes();
    ASSERT_GT(allBack, 0);
    leaveAndWait(2);
    auto delays = game.reminderDelays();
    // With 600000 ms left the request carries 1800000; with 2400000 left it carries 2400000. The
    // text has no decimals, as in the delay field.
    const auto livesDelay = std::to_string(static_cast<long long>(std::max(allBack, 1800000.0)));
    // Searches the whole list, because the two reminders may arrive in either order.
    EXPECT_NE(std::find(delays.begin(), delays.end(), livesDelay), delays.end()) << livesDelay;
    bool titled = false;
    for (const auto& request : game.server.received()) {
        auto title = request.fields.find("title");
        titled = titled || (title != request.fields.end() && title->second == "All lifes is restored");
    }
    EXPECT_TRUE(titled);
}

// ---- Save ----------------------------------------------------------------------------

// A change made while the save is on its way is not taken for saved by its answer.
TEST(GameNatificationsSave, AChangeDuringTheSaveIsSentNextTime) {
    PauseWorld game(true, false);
    // 150 ms leaves room to change the store while the save is open, yet stays under the 400 ms
    // timeout, so the save still ends as a success.
    game.server.route(game.savePath(), Route{200, "{}", 150ms, {}});
    GameStore::instance().changed(true);
    PauseWorld::leave();
    // Once the hit is counted the request has left with the old values, and its answer is still
    // held back; the change below falls in between.
    ASSERT_TRUE(test::pumpUntil([&] { return game.server.hits(game.savePath()) == 1; }));
    GameStore::instance().setCoints(5);
    ASSERT_TRUE(test::pumpUntil([] { return PauseWorld::frameRate() == 0; }));
    // The success covers only what was sent, so the 5 coins set since then must keep the store
    // marked as changed.
    EXPECT_TRUE(GameStore::instance().isChanged());
    PauseWorld::comeBack();
    // The second pause shows that the kept mark really leads to another save.
    PauseWorld::leave();
    EXPECT_TRUE(test::pumpUntil([&] { return game.server.hits(game.savePath()) == 2; }));
}

}  // namespace
