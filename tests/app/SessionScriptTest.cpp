/*
 * Checks the grammar of session scripts on text held in memory, without any file. app::parseScript
 * gets the text and a small vocabulary of screens, packs and modes, and returns either the
 * commands in order or the error that refused the script. Accepted scripts go through a helper
 * that unwraps the commands, and their frames, lines and actions are then compared one by one.
 * Refused scripts sit in a table that pins the line and the exact wording of each error, and a
 * last test covers how such an error is printed.
 */
#include "app/SessionScript.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace {

// The names a script may use in these tests. The refusals below quote the lists in this order, so
// adding, removing or moving an entry changes the expected messages too.
const app::ScriptVocabulary NAMES{{"main_menu", "select_mode", "level", "result"}, {"1", "2"}, {"easy", "medium", "hard"}};

// Reports a refused script as a failure and returns an empty list. ADD_FAILURE does not leave the
// calling test, so callers must assert the number of commands before they index into the list.
std::vector<app::ScriptCommand> commandsOf(const std::string& text) {
    auto parsed = app::parseScript(text, NAMES);
    if (const auto* error = std::get_if<app::ScriptError>(&parsed)) {
        ADD_FAILURE() << "line " << error->line << ": " << error->reason;
        return {};
    }
    return std::get<std::vector<app::ScriptCommand>>(parsed);
}

}  // namespace

// Comments, blank lines, tabs and Windows line ends are passed over; several commands may
// share a frame and keep their order; line numbers count every line.
TEST(SessionScript, ReadsEveryCommandWithItsFrameAndLine) {
    auto commands = commandsOf(
        "# the road to a round\n"
        "\n"
        "150 tap main_menu/play_btn_01\r\n"
        "  220\ttap 574.5,408\n"
        "   # waiting\n"
        "300 screenshot shots/level.png\n"
        "300 print best:2:hard\n"
        "300 expect screen level\n"
        "301 expect unlocked:1:medium false\n"
        "302 print coins\n");
    // Ten lines go in; the two comments and the blank line give no command, which leaves seven.
    ASSERT_EQ(commands.size(), 7u);
    EXPECT_EQ(commands[0].line, 3u);
    EXPECT_EQ(commands[0].frame, 150u);
    // std::get throws when the variant holds another kind of action, so reading the fields also
    // checks which command was parsed.
    const auto& element = std::get<app::TapOn>(commands[0].action);
    EXPECT_EQ(element.screen, "main_menu");
    // This line of the script ends in \r\n; the comparison fails if the carriage return stays on
    // the element's name.
    EXPECT_EQ(element.element, "play_btn_01");
    const auto& point = std::get<app::TapAt>(commands[1].action);
    EXPECT_DOUBLE_EQ(point.x, 574.5);
    EXPECT_DOUBLE_EQ(point.y, 408);
    EXPECT_EQ(commands[2].line, 6u);
    EXPECT_EQ(std::get<app::TakeScreenshot>(commands[2].action).path, "shots/level.png");
    const auto& best = std::get<app::PrintValue>(commands[3].action).value;
    EXPECT_EQ(best.kind, app::ScriptValue::Kind::Best);
    // The full name is kept beside the pack and mode split out of it.
    EXPECT_EQ(best.name, "best:2:hard");
    EXPECT_EQ(best.pack, "2");
    EXPECT_EQ(best.mode, "hard");
    const auto& screen = std::get<app::ExpectValue>(commands[4].action);
    EXPECT_EQ(screen.value.kind, app::ScriptValue::Kind::Screen);
    EXPECT_EQ(screen.expected, "level");
    const auto& unlocked = std::get<app::ExpectValue>(commands[5].action);
    EXPECT_EQ(unlocked.value.kind, app::ScriptValue::Kind::Unlocked);
    EXPECT_EQ(unlocked.value.mode, "medium");
    // The expected value stays text as written in the script, not a bool.
    EXPECT_EQ(unlocked.expected, "false");
    EXPECT_EQ(std::get<app::PrintValue>(commands[6].action).value.kind, app::ScriptValue::Kind::Coins);
    EXPECT_EQ(commands[6].frame, 302u);
}

TEST(SessionScript, ReadsEveryValueName) {
    using Kind = app::ScriptValue::Kind;
    auto commands = commandsOf("1 print screen\n1 print coins\n1 print crystals\n1 print lives\n1 expect screen none\n");
    ASSERT_EQ(commands.size(), 5u);
    const Kind kinds[] = {Kind::Screen, Kind::Coins, Kind::Crystals, Kind::Lives};
    // Stops before the fifth command, which is an ExpectValue and would make this std::get throw.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(std::get<app::PrintValue>(commands[i].action).value.kind, kinds[i]);
    // "none" is accepted as a screen although the vocabulary does not list it.
    EXPECT_EQ(std::get<app::ExpectValue>(commands[4].action).expected, app::NO_VALUE);
}

// A byte-order mark before the first line is passed over; the last frame allowed is kept.
TEST(SessionScript, SkipsAByteOrderMarkAndTakesTheLastFrameAllowed) {
    // The mark stands in a literal of its own, since the 5 would otherwise be read as part of the
    // \xBF escape.
    auto commands = commandsOf("\xEF\xBB\xBF" "5 print coins\n10000000 print lives\n");
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].line, 1u);
    EXPECT_EQ(commands[0].frame, 5u);
    EXPECT_EQ(commands[1].frame, app::MAX_SCRIPT_FRAME);
}

namespace {

struct RefusedScript {
    const char* name;
    const char* text;
    // 0 when the refusal concerns the script as a whole, otherwise the line counted from 1.
    std::size_t line;
    const char* reason;
};

// GoogleTest finds this overload through the row's namespace and prints the case's name in place
// of the struct's bytes.
void PrintTo(const RefusedScript& row, std::ostream* out) { *out << row.name; }

class RefusedSessionScript : public testing::TestWithParam<RefusedScript> {};

// Becomes part of the test's name, so each row needs a unique name of letters, digits or
// underscores.
std::string refusedScriptName(const testing::TestParamInfo<RefusedScript>& info) { return info.param.name; }

}  // namespace

TEST_P(RefusedSessionScript, NamesTheLineAndWhatIsWrong) {
    auto parsed = app::parseScript(GetParam().text, NAMES);
    const auto* error = std::get_if<app::ScriptError>(&parsed);
    ASSERT_NE(error, nullptr) << "accepted";
    EXPECT_EQ(error->line, GetParam().line);
    EXPECT_EQ(error->reason, GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, RefusedSessionScript,
    testing::Values(
        RefusedScript{"EmptyFile", "", 0, "the script has no commands"},
        RefusedScript{"OnlyComments", "# nothing\n\n   \n", 0, "the script has no commands"},
        RefusedScript{"UnknownCommand", "1 print coins\n5 jump 1,2\n", 2,
                      "unknown command 'jump' (commands: tap, screenshot, print, expect)"},
        RefusedScript{"CommandWithoutFrame", "tap 1,2\n", 1, "a line begins with its frame, a whole number from 1, not 'tap'"},
        RefusedScript{"FrameZero", "0 tap 1,2\n", 1, "a line begins with its frame, a whole number from 1, not '0'"},
        RefusedScript{"NegativeFrame", "-4 tap 1,2\n", 1, "a line begins with its frame, a whole number from 1, not '-4'"},
        RefusedScript{"FrameWithoutCommand", "10 tap 1,2\n20\n", 2, "frame 20 has no command"},
        RefusedScript{"FrameGoingBackwards", "10 tap 1,2\n\n30 print coins\n20 print lives\n", 4,
                      "frame 20 comes after frame 30 of line 3: frames never go backwards"},
        RefusedScript{"TapWithoutArgument", "1 tap\n", 1, "tap takes X,Y or SCREEN/ELEMENT"},
        RefusedScript{"TapWithTwoArguments", "1 tap 1 2\n", 1, "tap takes X,Y or SCREEN/ELEMENT"},
        RefusedScript{"TapWithWords", "1 tap a,b\n", 1, "tap takes X,Y or SCREEN/ELEMENT, not 'a,b'"},
        RefusedScript{"TapOnAScreenAlone", "1 tap main_menu/\n", 1, "tap takes X,Y or SCREEN/ELEMENT, not 'main_menu/'"},
        RefusedScript{"TapOnANestedPath", "1 tap main_menu/a/b\n", 1, "tap takes X,Y or SCREEN/ELEMENT, not 'main_menu/a/b'"},
        RefusedScript{"TapOnAnUnknownScreen", "1 tap main_manu/play_btn_01\n", 1,
                      "no screen 'main_manu' (screens: main_menu, select_mode, level, result)"},
        RefusedScript{"ScreenshotWithoutPath", "1 screenshot\n", 1, "screenshot takes a file path (without blanks)"},
        RefusedScript{"ScreenshotPathWithABlank", "1 screenshot my shot.png\n", 1, "screenshot takes a file path (without blanks)"},
        RefusedScript{"PrintWithoutName", "1 print\n", 1,
                      "print takes a value name (screen, coins, crystals, lives, best:PACK:MODE, unlocked:PACK:MODE)"},
        RefusedScript{"PrintUnknownValue", "1 print gold\n", 1,
                      "no value 'gold' (values: screen, coins, crystals, lives, best:PACK:MODE, unlocked:PACK:MODE)"},
        RefusedScript{"BestWithoutMode", "1 print best:1\n", 1,
                      "no value 'best:1' (values: screen, coins, crystals, lives, best:PACK:MODE, unlocked:PACK:MODE)"},
        RefusedScript{"BestOfAnUnknownPack", "1 print best:9:easy\n", 1, "no pack '9' in 'best:9:easy' (packs: 1, 2)"},
        RefusedScript{"UnlockedOfAnUnknownMode", "1 expect unlocked:1:extreme true\n", 1,
                      "no mode 'extreme' in 'unlocked:1:extreme' (modes: easy, medium, hard)"},
        RefusedScript{"FramePastTheLimit", "10000001 print coins\n", 1,
                      "frame 10000001 is past the last frame a script may name, 10000000"},
        RefusedScript{"LargestFrameNumber", "1 print coins\n18446744073709551615 tap 1,2\n", 2,
                      "frame 18446744073709551615 is past the last frame a script may name, 10000000"},
        RefusedScript{"FrameBeyondTheCounter", "18446744073709551616 tap 1,2\n", 1,
                      "a line begins with its frame, a whole number from 1, not '18446744073709551616'"},
        RefusedScript{"ByteOrderMarkNotAtTheStart", "1 print coins\n\xEF\xBB\xBF" "2 print coins\n", 2,
                      "a line begins with its frame, a whole number from 1, not '\xEF\xBB\xBF" "2'"},
        RefusedScript{"ExpectWithoutValue", "1 expect coins\n", 1, "expect takes a value name and the value it should have"},
        RefusedScript{"ExpectUnknownScreen", "1 expect screen levle\n", 1,
                      "no screen 'levle' (screens: main_menu, select_mode, level, result, none)"}),
    refusedScriptName);

TEST(SessionScript, DescribesAnErrorWithTheFileAndLine) {
    EXPECT_EQ(app::describe({7, "frame 3 has no command"}, "road.script"), "road.script:7: frame 3 has no command");
    EXPECT_EQ(app::describe({0, "cannot read the script"}, "gone.script"), "gone.script: cannot read the script");
}
