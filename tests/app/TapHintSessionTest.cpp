/*
 * Plays a scripted round of the whole game for each hint pack and checks that the first tap on the
 * level's hand costs no life and pays a coin. The script is built for the pack, saved in a
 * temporary folder and run with that same folder handed over as the second argument. The run's
 * exit code is the verdict, and its output is shown when the code is not 0.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/HulvenorRun.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

struct HintPack {
    const char* name;
    const char* pack;
};

void PrintTo(const HintPack& row, std::ostream* out) { *out << row.name; }

class TapHintSession : public testing::TestWithParam<HintPack> {};

std::string hintPackName(const testing::TestParamInfo<HintPack>& info) { return info.param.name; }

// A new player's round whose first tap is on the hand: a step, worth a coin, while the
// round goes on; a tap beside the target would end it with no coin.
std::string firstTapOnTheHand(const std::string& pack) {
    // The pack completes the button's name: "1" gives main_menu/play_btn_01.
    return "150 tap main_menu/play_btn_0" + pack +
           "\n"
           "220 tap select_mode/play_mode_1\n"
           "300 expect screen level\n"
           "300 expect coins 1000\n"
           "310 tap level/help\n"
           "320 expect coins 1001\n"
           "320 expect lives 8\n";
}

}  // namespace

TEST_P(TapHintSession, TheFirstTapOnTheHandIsAStep) {
    test::TempFolder data{"hint"};
    const auto script = data.path() / "hint.script";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the run below opens the script.
    std::ofstream(script) << firstTapOnTheHand(GetParam().pack);
    const test::ProcessResult run = test::runHulvenor("--script '" + script.string() + "'", data.path().string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Packs, TapHintSession,
                         testing::Values(HintPack{"HousesFirstTargetInColumn1", "1"},
                                         HintPack{"CarsRandomFirstRow", "2"},
                                         HintPack{"TanksFirstTargetInColumn1", "3"},
                                         HintPack{"BoatsRowsRisingFromTheTop", "4"},
                                         HintPack{"RocketsFirstTargetInColumn2", "5"},
                                         HintPack{"MoonLabsThreeColumns", "6"}),
                         hintPackName);
