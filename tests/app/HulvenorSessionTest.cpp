#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "tests/support/HulvenorRun.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

using test::Capture;
using test::ProcessResult;

// A pixel that only one screen shows in that colour, so a screenshot tells which screen
// was on top.
struct ScreenMark {
    const char* screen;
    int x;
    int y;
    std::uint32_t rgb;
};

constexpr ScreenMark MARKS[] = {
    {"main_menu", 450, 640, 0x3c7bb8},    // the cars pack's blue button
    {"select_mode", 600, 960, 0xda5a52},  // the hard mode's red play button
    {"level", 384, 900, 0xcdbe94},        // the sand path down the middle of the field
    {"result", 660, 725, 0xeca753},       // the orange replay button, right of its caption
};

bool shows(const platform::Bitmap& picture, const ScreenMark& mark) {
    constexpr int TOLERANCE = 24;
    const std::size_t at = (static_cast<std::size_t>(mark.y) * picture.width + mark.x) * 4;
    for (int channel = 0; channel < 3; ++channel) {
        const int wanted = static_cast<int>((mark.rgb >> (16 - 8 * channel)) & 0xFF);
        if (std::abs(picture.rgba[at + channel] - wanted) > TOLERANCE) return false;
    }
    return true;
}

// The houses pack from the main menu: medium bought for 500 coins, then easy for a life.
// Its first rows stand in columns 1, 2 and 0; a tap on column 0 once more hits an empty
// cell and ends the round. The replay spends a second life and ends after one row.
constexpr const char* ROAD = R"(# the road through two rounds of the houses pack
100 expect screen main_menu
100 expect coins 1000
100 expect lives 9
100 screenshot {folder}/menu.png
150 tap main_menu/play_btn_01
200 expect screen select_mode
200 expect unlocked:1:medium false
200 screenshot {folder}/select.png
210 tap select_mode/play_mode_2
230 expect screen select_mode
230 expect unlocked:1:medium true
230 expect coins 500
240 tap select_mode/play_mode_1
330 expect screen level
330 expect lives 8
330 screenshot {folder}/level.png
340 tap 288,980
400 tap 480,980
460 tap 96,980
460 expect coins 503
520 tap 96,980
640 expect screen result
640 expect best:1:easy 3
640 screenshot {folder}/result.png
660 tap result/replay_btn
800 expect screen level
800 expect lives 7
800 screenshot {folder}/replay.png
860 tap 288,980
920 tap 96,980
1040 expect screen result
1040 expect best:1:easy 3
1040 expect coins 504
1040 screenshot {folder}/result2.png
1060 tap result/back_btn
1200 expect screen main_menu
1200 print coins
1200 print lives
1200 print best:1:easy
1200 print unlocked:1:medium
1200 screenshot {folder}/menu2.png
)";

class HulvenorSession : public testing::Test {
protected:
    // Writes a script into the data folder, "{folder}" standing for the folder's path.
    std::filesystem::path write(const std::string& name, std::string text) const {
        const std::string folder = data.path().string();
        for (auto at = text.find("{folder}"); at != std::string::npos; at = text.find("{folder}", at + folder.size()))
            text.replace(at, 8, folder);
        const std::filesystem::path path = data.path() / name;
        std::ofstream(path) << text;
        return path;
    }

    ProcessResult play(const std::filesystem::path& script, Capture capture = Capture::OutputAndLog) const {
        return test::runHulvenor("--script '" + script.string() + "'", data.path().string(), "", capture);
    }

    test::TempFolder data{"session"};
};

}  // namespace

TEST_F(HulvenorSession, TheFirstRoundExamplePasses) {
    ProcessResult run = play(std::filesystem::path(HULVENOR_EXAMPLES) / "first-round.script", Capture::OutputOnly);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "coins 1003\nbest:1:easy 3\n");
}

// Two rounds and the way back: what was spent and earned reads out at the end, and every
// screenshot shows the screen that was on top, told apart by one pixel each.
TEST_F(HulvenorSession, PlaysTheRoadThroughARoundAReplayAndBackToTheMenu) {
    ProcessResult run = play(write("road.script", ROAD), Capture::OutputOnly);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "coins 504\nlives 7\nbest:1:easy 3\nunlocked:1:medium true\n");

    const std::pair<const char*, const char*> shots[] = {{"menu", "main_menu"}, {"select", "select_mode"},
                                                         {"level", "level"},    {"result", "result"},
                                                         {"replay", "level"},   {"result2", "result"},
                                                         {"menu2", "main_menu"}};
    for (const auto& [file, screen] : shots) {
        SCOPED_TRACE(file);
        auto picture = test::loadPicture(data.path() / (std::string(file) + ".png"));
        ASSERT_TRUE(picture);
        ASSERT_EQ(picture->width, 768);
        ASSERT_EQ(picture->height, 1364);
        for (const ScreenMark& mark : MARKS)
            EXPECT_EQ(shows(*picture, mark), std::string(mark.screen) == screen) << "the mark of " << mark.screen;
    }
}

// A second session on the same player data starts from what the first left.
TEST_F(HulvenorSession, ASecondRunSeesWhatTheFirstSpentAndEarned) {
    ASSERT_EQ(play(write("road.script", ROAD)).exitCode, 0);
    ProcessResult again = play(write("again.script", R"(100 expect screen main_menu
100 expect coins 504
100 expect lives 7
100 expect best:1:easy 3
100 expect unlocked:1:medium true
100 expect unlocked:1:hard false
100 expect crystals 100
100 print best:1:easy
)"));
    EXPECT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find("best:1:easy 3\n"), std::string::npos) << again.output;
}

namespace {

// The popups of the economy, each told by one pixel: the wheel's gold hub, the broken
// heart of the buy-a-life popup, the shop's green exchange button.
constexpr ScreenMark POPUP_MARKS[] = {
    {"fartune", 384, 660, 0xd9b65b},
    {"buy_life", 330, 290, 0xd34956},
    {"buy_crystals", 490, 1025, 0x4ab05e},
};

// A player with no life, 20 crystals and 2000 coins, whose last daily bonus was a day
// and an hour ago: the bonus's free spin wins 75 crystals (seed 1); a mode then asks for
// a life, 95 crystals are too few, the shop exchanges 1500 coins for 100, the life is
// bought at once with the crystals and the round starts.
constexpr const char* ECONOMY = R"(# a free spin, a life bought with crystals from the shop
130 expect screen fartune
130 expect crystals 20
130 screenshot {folder}/wheel.png
140 tap fartune/pin_btn
700 expect screen main_menu
700 expect crystals 95
750 tap main_menu/play_btn_01
800 tap select_mode/play_mode_1
860 expect screen buy_life
860 screenshot {folder}/buy_life.png
870 tap buy_life/add_life_btn
930 expect screen buy_crystals
930 screenshot {folder}/shop.png
940 tap buy_crystals/change_btn
1100 expect screen level
1100 print lives
1100 print crystals
1100 print coins
)";

}  // namespace

TEST_F(HulvenorSession, AFreeSpinThenALifeBoughtWithCrystalsFromTheShopStartsTheRound) {
    using namespace std::chrono;
    const double now = static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
    const nlohmann::json record{{"so_store",
                                 {{"so_lifes", 0},
                                  {"so_lifes_date", now},
                                  {"so_last_bonus_data", now - 25 * 3600 * 1000.0},
                                  {"so_crystal", 20},
                                  {"so_coints", 2000}}}};
    std::ofstream(data.path() / "com.vortaline.Hulvenor.json") << record.dump();

    ProcessResult run = play(write("economy.script", ECONOMY), Capture::OutputOnly);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The life bought is the one the round took; 20 + 75 + 100 - 100 crystals.
    EXPECT_EQ(run.output, "lives 0\ncrystals 95\ncoins 500\n");
    for (const auto& [file, screen] : {std::pair{"wheel", "fartune"}, {"buy_life", "buy_life"}, {"shop", "buy_crystals"}}) {
        SCOPED_TRACE(file);
        auto picture = test::loadPicture(data.path() / (std::string(file) + ".png"));
        ASSERT_TRUE(picture);
        for (const ScreenMark& mark : POPUP_MARKS)
            EXPECT_EQ(shows(*picture, mark), std::string(mark.screen) == screen) << "the mark of " << mark.screen;
    }
}

namespace {

// The trophy's overall leaderboard, then the settings' connect button: both would open
// their address in a browser.
constexpr const char* ADDRESSES = R"(# presses that open an address
100 expect screen main_menu
100 tap main_menu/topscore_btn
150 tap main_menu/settings_btn
250 expect screen settings
250 tap settings/facebook_btn
300 expect screen settings
)";

}  // namespace

// A headless run opens no address: an xdg-open first on PATH that writes down what it
// is asked to open hears nothing, the log names each address refused, and the session
// goes on.
TEST_F(HulvenorSession, AHeadlessRunOpensNoAddressInABrowser) {
    const std::filesystem::path bin = data.path() / "bin";
    const std::filesystem::path opened = data.path() / "opened";
    std::filesystem::create_directory(bin);
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" << opened.string() << "'\n";
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);

    ProcessResult run = test::runHulvenor("--script '" + write("addresses.script", ADDRESSES).string() + "'",
                                          data.path().string(), "PATH='" + bin.string() + "':\"$PATH\"");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(std::filesystem::exists(opened)) << "xdg-open was started";
    EXPECT_NE(run.output.find("system Error getUrl! https://www.vortaline.example/\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("system Error getUrl! https://hulvenor.example/facebook/\n"), std::string::npos)
        << run.output;
}

namespace {

// One press of the settings' language button, with the main menu's picture before and
// after.
constexpr const char* LANGUAGE_CHANGE = R"(# the menu before and after a language change
100 expect screen main_menu
100 screenshot {folder}/english.png
150 tap main_menu/settings_btn
250 expect screen settings
250 tap settings/language_btn
260 tap settings/back_btn
400 expect screen main_menu
400 screenshot {folder}/ukrainian.png
)";

// How many pixels of the top `rows` rows differ between two pictures of the same width.
std::size_t differingPixelsAtTheTop(const platform::Bitmap& one, const platform::Bitmap& other, int rows) {
    std::size_t differing = 0;
    const std::size_t end = static_cast<std::size_t>(rows) * one.width * 4;
    for (std::size_t at = 0; at < end; at += 4) {
        if (!std::equal(one.rgba.begin() + at, one.rgba.begin() + at + 4, other.rgba.begin() + at)) ++differing;
    }
    return differing;
}

}  // namespace

// The counters of the menu's top bar keep the player's coins, crystals and lives through
// a language change, pixel for pixel.
TEST_F(HulvenorSession, ALanguageChangeLeavesTheMenusCountersAsTheyWere) {
    ProcessResult run = play(write("language.script", LANGUAGE_CHANGE));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(run.output.find("system LANGUAGE,UKR,UKR\n"), std::string::npos) << run.output;
    auto english = test::loadPicture(data.path() / "english.png");
    auto ukrainian = test::loadPicture(data.path() / "ukrainian.png");
    ASSERT_TRUE(english && ukrainian);
    ASSERT_EQ(english->width, 768);
    ASSERT_EQ(ukrainian->width, 768);
    ASSERT_EQ(english->height, ukrainian->height);
    constexpr int TOP_BAR_HEIGHT = 70;
    EXPECT_EQ(differingPixelsAtTheTop(*english, *ukrainian, TOP_BAR_HEIGHT), 0u);
}

namespace {

struct FailingScript {
    const char* name;
    const char* text;  // nothing: the script file is missing
    int exitCode;
    const char* message;
};

void PrintTo(const FailingScript& row, std::ostream* out) { *out << row.name; }

class HulvenorSessionFails : public HulvenorSession, public testing::WithParamInterface<FailingScript> {};

std::string failingScriptName(const testing::TestParamInfo<FailingScript>& info) { return info.param.name; }

}  // namespace

// A script that cannot be read is refused before anything starts (status 2); one whose
// expectation or tap fails stops there and ends cleanly with status 1.
TEST_P(HulvenorSessionFails, WithItsLineAndStatus) {
    const std::filesystem::path script =
        GetParam().text != nullptr ? write("s.script", GetParam().text) : data.path() / "s.script";
    ProcessResult run = play(script);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.output;
    EXPECT_NE(run.output.find(script.string() + GetParam().message), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("coins 1000"), std::string::npos) << "nothing after the failure runs: " << run.output;
    const bool started = run.output.find("AmbrixGameFrameworkAddon") != std::string::npos;
    EXPECT_EQ(started, GetParam().exitCode == 1) << run.output;
}

// A directory given as the script is refused, not thrown at.
TEST_F(HulvenorSession, ADirectoryAsTheScriptIsRefused) {
    ProcessResult run = play(data.path());
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find(data.path().string() + ": the script is a directory, not a regular file"), std::string::npos)
        << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, HulvenorSessionFails,
    testing::Values(
        FailingScript{"FrameGoingBackwards", "100 print coins\n50 print lives\n", 2,
                      ":2: frame 50 comes after frame 100 of line 1: frames never go backwards"},
        FailingScript{"MissingFile", nullptr, 2, ": cannot read the script"},
        FailingScript{"TapOnTheLargestFrame", "18446744073709551615 tap 1,2\n", 2,
                      ":1: frame 18446744073709551615 is past the last frame a script may name, 10000000"},
        FailingScript{"FailedExpectation", "100 expect screen main_menu\n100 expect coins 999\n100 print coins\n", 1,
                      ":2: expect coins: expected 999, found 1000"},
        FailingScript{"TapOnAScreenNotOnTop", "100 tap result/replay_btn\n120 print coins\n", 1,
                      ":1: tap result/replay_btn: the screen on top is main_menu, not result"}),
    failingScriptName);
