/*
 * Drives GameLeaderboards on iOS, Android and the web and compares the calls recorded by the fake
 * services with the expected ones. A table covers showing and submitting by board id; separate
 * tests cover lookup by pack and mode, an iOS device that is not an iPhone, and the web fallback
 * to the portal's home page. GameServicesWorld supplies the fakes and the loaded rules, from which
 * the expected platform ids are read.
 */
#include "game/GameLeaderboards.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/WebSettings.hpp"
#include "tests/game/GameServicesWorld.hpp"
#include "tests/support/CaseName.hpp"

using game::GameLeaderboards;
using test::Device;
using Calls = std::vector<std::string>;

namespace {

// The one service a row expects to be called; the other recorders must stay empty.
enum class Reached { Nowhere, GameCenter, GooglePlay, PortalScores };

struct BoardCase {
    bool submitting;  // else showing
    Device device;
    const char* board;
    Reached reached;
};

class GameLeaderboardsTable : public testing::TestWithParam<BoardCase> {
protected:
    // A fixture object is built for each row, so recorded calls do not carry over from one row to
    // the next.
    test::GameServicesWorld services;
};

constexpr double SCORE = 620;

}  // namespace

// Each platform's board id comes from the configuration; the web only shows the portal's
// score page, and only for a board with a web id ("top").
TEST_P(GameLeaderboardsTable, ReachesThePlatformsBoardUnderItsConfiguredId) {
    const BoardCase& c = GetParam();
    // The portal is started before the call under test, since showing a board on the web goes
    // through it.
    if (c.device == Device::Web) services.startOnPortal();
    test::playOn(c.device);
    if (c.submitting) {
        GameLeaderboards::instance().submitByID(c.board, SCORE);
    } else {
        GameLeaderboards::instance().showByID(c.board);
    }

    Calls gameCenter, googlePlay, portal;
    // A board the configuration lacks, such as "9:easy", gives null here instead of an exception
    // from at(), and both expected lists stay empty.
    if (auto board = services.rules().scores().count(c.board) ? services.rules().scores().at(c.board) : nullptr) {
        if (c.reached == Reached::GameCenter)
            gameCenter = {c.submitting ? "score " + board->iOsID() + " 620" : "leaderboard view " + board->iOsID()};
        if (c.reached == Reached::GooglePlay)
            googlePlay = {c.submitting ? "score " + board->androidID() + " 620" : "leaderboard window " + board->androidID()};
    }
    // Kept outside the lookup because the expected navigation names no board: the portal has one
    // score page.
    if (c.reached == Reached::PortalScores) portal = {"to_game_score"};
    EXPECT_EQ(services.gameCenter->calls, gameCenter);
    EXPECT_EQ(services.googleGames->calls, googlePlay);
    EXPECT_EQ(services.portal->navigations, portal);
    // Opening the home page is the fallback for a failed score page. It must not happen in any
    // row, not even for a web board that has no score page to show.
    EXPECT_TRUE(services.urls.opened.empty());
}

// Submitting on the web reaches nothing even for the top board, which the same platform can show.
INSTANTIATE_TEST_SUITE_P(
    Platforms, GameLeaderboardsTable,
    testing::Values(BoardCase{false, Device::Ios, GameLeaderboards::TOP_SCORE, Reached::GameCenter},
                    BoardCase{false, Device::Ios, GameLeaderboards::CARS_MEDIUM, Reached::GameCenter},
                    BoardCase{false, Device::Ios, "9:easy", Reached::Nowhere},
                    BoardCase{false, Device::Android, GameLeaderboards::TOP_SCORE, Reached::GooglePlay},
                    BoardCase{false, Device::Android, GameLeaderboards::MOON_HARD, Reached::GooglePlay},
                    BoardCase{false, Device::Android, "9:easy", Reached::Nowhere},
                    BoardCase{false, Device::Web, GameLeaderboards::TOP_SCORE, Reached::PortalScores},
                    BoardCase{false, Device::Web, GameLeaderboards::CARS_MEDIUM, Reached::Nowhere},
                    BoardCase{true, Device::Ios, GameLeaderboards::TOP_SCORE, Reached::GameCenter},
                    BoardCase{true, Device::Ios, "9:easy", Reached::Nowhere},
                    BoardCase{true, Device::Android, GameLeaderboards::CARS_MEDIUM, Reached::GooglePlay},
                    BoardCase{true, Device::Android, "9:easy", Reached::Nowhere},
                    BoardCase{true, Device::Web, GameLeaderboards::TOP_SCORE, Reached::Nowhere}),
    [](const testing::TestParamInfo<BoardCase>& info) {
        // Test names must be unique and free of punctuation, so the action, device and cleaned
        // board id are joined. Without the action, showing and submitting the same board on one
        // device would collide.
        return std::string(info.param.submitting ? "Submit" : "Show") + "_" + test::deviceName(info.param.device) + "_" +
               test::caseName(info.param.board);
    });

namespace {

class GameLeaderboardsTest : public testing::Test {
protected:
    test::GameServicesWorld services;
};

}  // namespace

// Pack "2" with mode "medium" must resolve to the same board as CARS_MEDIUM. Showing and
// submitting both go through that lookup, and the recorded order follows the order of the calls.
TEST_F(GameLeaderboardsTest, PackAndModeNameTheirBoard) {
    test::playOn(Device::Android);
    GameLeaderboards::instance().show("2", "medium");
    GameLeaderboards::instance().submit("2", "medium", 120);
    const std::string board = services.rules().scores().at(GameLeaderboards::CARS_MEDIUM)->androidID();
    EXPECT_EQ(services.googleGames->calls, (Calls{"leaderboard window " + board, "score " + board + " 120"}));
}

// The view only needs iOS; a report also needs an iPhone.
TEST_F(GameLeaderboardsTest, OnAnIosDeviceOfAnotherModelTheBoardIsShownButNothingIsSubmitted) {
    test::playOn(Device::Ios);
    auto identity = platform::Runtime::instance().identity();
    // Changed after playOn, on a copy of the identity it left, so that the device stays iOS and
    // differs just in its system name.
    identity.osName = "iPad OS 7.1";
    platform::Runtime::instance().setIdentity(identity);
    GameLeaderboards::instance().submitByID(GameLeaderboards::TOP_SCORE, 10);
    GameLeaderboards::instance().showByID(GameLeaderboards::TOP_SCORE);
    const std::string board = services.rules().scores().at(GameLeaderboards::TOP_SCORE)->iOsID();
    // The submission comes first, yet the view is the sole recorded call, so the refused score
    // leaves no trace and does not block showing.
    EXPECT_EQ(services.gameCenter->calls, Calls{"leaderboard view " + board});
}

// Without a portal API, or one that cannot open the score page, the portal's home page
// opens instead.
TEST(GameLeaderboardsPortal, APortalThatCannotOpenTheScorePageLeadsToItsHomePage) {
    // Each row breaks the route to the score page at a different point; the lambdas capture
    // nothing, so they fit a plain function pointer.
    const struct {
        const char* name;
        void (*breakIt)(test::GameServicesWorld&);
    } cases[] = {
        {"NoPortalApi", [](test::GameServicesWorld&) { test::playOn(Device::Web); }},
        {"NavigationRefused",
         [](test::GameServicesWorld& world) {
             world.startOnPortal();
             world.portal->refuseNavigation = true;
         }},
        {"NoScoreLink",
         [](test::GameServicesWorld& world) {
             // The link is taken away before the portal starts, whereas the row above starts a
             // complete portal and then makes it refuse.
             world.portal->removeConstant(platform::PortalApi::ORVENZA_API_LINKS, platform::PortalApi::TO_GAME_SCORE);
             world.startOnPortal();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the singletons left by the previous row before the new world is built, so each
        // failure is met from a fresh start.
        platform::Singletons::resetAll();
        test::GameServicesWorld world;
        c.breakIt(world);
        GameLeaderboards::instance().showByID(GameLeaderboards::TOP_SCORE);
        // Comparing the whole list also proves that the page opens exactly once.
        EXPECT_EQ(world.urls.opened, std::vector<std::string>{ambrix::WebSettings::PORTAL_HOME_PAGE});
    }
}
