/*
 * Checks the command line parser, the choice of seed and the usage text by calling them directly,
 * without starting the program. A line written as one string is split into words and parsed; a
 * refused line must give no options and the exact message, an accepted one the expected fields.
 * Tables drive the refusals, the seeds and the kinds of path a screenshot may not replace, each
 * row becoming a test with a name of its own. The last test compares the usage text with the
 * README on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.hpp"
#include "tests/support/PathKinds.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

// Splits at whitespace only, with no other quoting: "--script ''" gives "--script" and an empty
// word. An argument with a space in it cannot be written this way, so the tests that use real
// paths build their lists themselves.
std::vector<std::string> words(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> list;
    for (std::string word; stream >> word;) list.push_back(word == "''" ? "" : word);
    return list;
}

// The name ends up in the test's own name, so it must be unique in its table and hold only
// letters, digits and underscores.
struct RefusedLine {
    const char* name;
    const char* line;  // '' stands for an empty argument
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in its reports
// instead of the bytes of the struct.
void PrintTo(const RefusedLine& row, std::ostream* out) { *out << row.name; }

class RefusedCommandLine : public testing::TestWithParam<RefusedLine> {};

std::string refusedName(const testing::TestParamInfo<RefusedLine>& info) { return info.param.name; }

}  // namespace

TEST_P(RefusedCommandLine, SaysWhatIsWrong) {
    std::string error;
    EXPECT_FALSE(app::parseCommandLine(words(GetParam().line), error).has_value());
    // The whole text is compared, so a change to the wording of a message needs the same change in
    // its row.
    EXPECT_EQ(error, GetParam().message);
}

// A following option is not taken as a value: "--screenshot --headless" reports a missing path. A
// word such as -3 is taken as one and then refused as a number. The script rows put --script both
// before and after the option it clashes with, so the refusal must not depend on the order.
INSTANTIATE_TEST_SUITE_P(
    Options, RefusedCommandLine,
    testing::Values(
        RefusedLine{"UnknownOption", "--headless --bogus", "unknown option '--bogus'"},
        RefusedLine{"ValueMissingAtTheEnd", "--headless --frames", "--frames is missing its value, a whole number"},
        RefusedLine{"ValueMissingBeforeAnotherOption", "--screenshot --headless",
                    "--screenshot is missing its value, a file path"},
        RefusedLine{"EmptyScreenshotPath", "--headless --screenshot ''", "--screenshot takes a file path, not ''"},
        RefusedLine{"NegativeFrames", "--frames -3", "--frames takes a whole number, not '-3'"},
        RefusedLine{"SizeWithAZeroSide", "--size 0x100", "--size takes WIDTHxHEIGHT in pixels, not '0x100'"},
        RefusedLine{"SizeWithoutCross", "--size 100", "--size takes WIDTHxHEIGHT in pixels, not '100'"},
        RefusedLine{"TapWithoutFrame", "--tap 1,2", "--tap takes X,Y@FRAME, not '1,2'"},
        RefusedLine{"TapWithWords", "--tap a,b@3", "--tap takes X,Y@FRAME, not 'a,b@3'"},
        RefusedLine{"RoundWithoutMode", "--round 1:", "--round takes PACK:MODE, as 1:easy, not '1:'"},
        RefusedLine{"NegativeSeed", "--seed -1", "--seed takes a whole number or 'random', not '-1'"},
        RefusedLine{"SeedAsWord", "--seed lucky", "--seed takes a whole number or 'random', not 'lucky'"},
        RefusedLine{"EmptyScriptPath", "--script ''", "--script takes a file path, not ''"},
        RefusedLine{"ScriptWithFrames", "--script a.script --frames 10",
                    "--script plays its own frames and taps: it does not combine with --frames, --tap or --round"},
        RefusedLine{"ScriptWithTap", "--tap 1,2@3 --script a.script",
                    "--script plays its own frames and taps: it does not combine with --frames, --tap or --round"},
        RefusedLine{"ScriptWithRound", "--script a.script --round 1:easy",
                    "--script plays its own frames and taps: it does not combine with --frames, --tap or --round"}),
    refusedName);

// Screenshots and taps no longer need --headless; values land where they belong.
TEST(CommandLine, ReadsEveryOption) {
    std::string error;
    auto options = app::parseCommandLine(
        words("--frames 30 --size 540x960 --tap 1.5,2@3 --tap 4,5@6 --screenshot shot.png --round 2:hard --seed 42"), error);
    ASSERT_TRUE(options.has_value()) << error;
    EXPECT_FALSE(options->headless);
    EXPECT_EQ(options->frames, 30u);
    EXPECT_EQ(options->screenWidth, 540);
    EXPECT_EQ(options->screenHeight, 960);
    // The count is asserted before the entries are read, since taps[1] of a shorter list would be
    // out of range. Repeated --tap options add up in the order given: 1.5,2@3 comes first, then
    // 4,5@6.
    ASSERT_EQ(options->taps.size(), 2u);
    EXPECT_DOUBLE_EQ(options->taps[0].x, 1.5);
    EXPECT_DOUBLE_EQ(options->taps[1].y, 5);
    EXPECT_EQ(options->taps[1].frame, 6u);
    EXPECT_EQ(options->screenshot, "shot.png");
    // The value 2:hard is split at the colon, and the pack stays text rather than becoming a
    // number.
    EXPECT_EQ(options->roundPack, "2");
    EXPECT_EQ(options->roundMode, "hard");
    EXPECT_EQ(options->seed, 42u);
}

// A script is a headless session, with its seed fixed like any headless run's.
TEST(CommandLine, ScriptRunsHeadless) {
    std::string error;
    auto options = app::parseCommandLine(words("--script road.script --screenshot end.png"), error);
    ASSERT_TRUE(options.has_value()) << error;
    EXPECT_EQ(options->script, "road.script");
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(app::runSeed(*options), app::HEADLESS_SEED);
}

namespace {

// An empty seed means that runSeed must return none, which is how a random run is told apart from
// one with a seed, 0 included.
struct SeedLine {
    const char* name;
    const char* line;
    std::optional<std::uint64_t> seed;
};

void PrintTo(const SeedLine& row, std::ostream* out) { *out << row.name; }

class RunSeed : public testing::TestWithParam<SeedLine> {};

std::string seedName(const testing::TestParamInfo<SeedLine>& info) { return info.param.name; }

}  // namespace

TEST_P(RunSeed, FollowsTheOptionsAndTheKindOfRun) {
    std::string error;
    auto options = app::parseCommandLine(words(GetParam().line), error);
    ASSERT_TRUE(options.has_value()) << error;
    EXPECT_EQ(app::runSeed(*options), GetParam().seed);
}

// The rows cover both kinds of run with and without --seed. Of repeated options the last counts,
// so "random" followed by 9 gives 9. The empty line yields no words at all and stands for a plain
// window run, and --seed 0 there must come back as 0, not as no seed.
INSTANTIATE_TEST_SUITE_P(
    Options, RunSeed,
    testing::Values(SeedLine{"HeadlessWithoutSeedIsFixed", "--headless", app::HEADLESS_SEED},
                    SeedLine{"HeadlessWithSeed", "--headless --seed 7", 7u},
                    SeedLine{"HeadlessAskingForRandom", "--headless --seed random", std::nullopt},
                    SeedLine{"LastSeedOptionWins", "--headless --seed random --seed 9", 9u},
                    SeedLine{"WindowIsRandom", "", std::nullopt},
                    SeedLine{"WindowWithSeed", "--seed 0", 0u}),
    seedName);

namespace {

class RefusedScreenshotPath : public testing::TestWithParam<test::PathKind> {};

std::string targetName(const testing::TestParamInfo<test::PathKind>& info) { return test::pathKindName(info.param); }

}  // namespace

// A picture only ever replaces a regular file: anything else at the path, looked at
// without following a link, refuses the command line.
TEST_P(RefusedScreenshotPath, NamesWhatIsThere) {
    test::TempFolder folder("options");
    const std::filesystem::path target = folder.path() / "shot.png";
    // Some kinds of path cannot be made on every system; the test is then skipped rather than
    // failed.
    if (!test::makePathOfKind(GetParam(), target)) GTEST_SKIP() << "this machine cannot make it";
    std::string error;
    // The list is built by hand because the temporary path could contain a space, at which words
    // would split it.
    EXPECT_FALSE(app::parseCommandLine({"--headless", "--screenshot", target.string()}, error).has_value());
    EXPECT_EQ(error, "--screenshot '" + target.string() + "' names " + test::pathKindSeenAs(GetParam()) +
                         ", not a regular file to replace");
}

INSTANTIATE_TEST_SUITE_P(Kinds, RefusedScreenshotPath, testing::ValuesIn(test::NON_REGULAR_KINDS), targetName);

TEST(CommandLine, TakesAScreenshotPathOfARegularFileOrAFreeOne) {
    test::TempFolder folder("options");
    const std::string older = (folder.path() / "old.png").string();
    // The unnamed stream is closed at the end of this statement, so the file is on disk before the
    // path is parsed.
    std::ofstream(older) << "an older picture";
    for (const std::string& path : {older, (folder.path() / "new.png").string()}) {
        std::string error;
        auto options = app::parseCommandLine({"--screenshot", path}, error);
        ASSERT_TRUE(options.has_value()) << error;
        EXPECT_EQ(options->screenshot, path);
    }
}

TEST(CommandLine, HelpIsAnOptionAlongsideOthers) {
    std::string error;
    auto options = app::parseCommandLine(words("--headless --help --frames 3"), error);
    ASSERT_TRUE(options.has_value()) << error;
    EXPECT_TRUE(options->help);
    // The same parser without --help must leave the flag off, which shows that the check above
    // does not pass by default.
    EXPECT_FALSE(app::parseCommandLine(words("--frames 3"), error)->help);
}

// Every option that the usage describes is in the README's list, and the usage line names
// each one described.
TEST(CommandLine, UsageAndReadmeListTheSameOptions) {
    const std::string text = app::usage("hulvenor");
    // The README is looked for beside the folder that HULVENOR_EXAMPLES names. If it cannot be
    // opened the text stays empty, and the README check below fails for each option.
    std::ifstream file(std::filesystem::path(HULVENOR_EXAMPLES).parent_path() / "README.md");
    const std::string readme{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const std::string usageLine = text.substr(0, text.find('\n'));
    std::vector<std::string> described;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // An option's description starts with two spaces and its name. For "  --seed N" the search
        // from position 2 finds the space at 8, so 6 characters are taken: "--seed".
        if (line.rfind("  --", 0) == 0) described.push_back(line.substr(2, line.find(' ', 2) - 2));
    }
    // Without a lower bound, a change in the layout of the usage text could leave the list empty
    // and let the loop below pass without checking anything.
    EXPECT_GE(described.size(), 9u) << text;
    for (const std::string& option : described) {
        // Only the opening is matched, "[--seed" here and the list dash with a backtick in the
        // README, so what follows the name may be written differently in the two places.
        EXPECT_NE(usageLine.find("[" + option), std::string::npos) << option << " in: " << usageLine;
        EXPECT_NE(readme.find("- `" + option), std::string::npos) << option << " in the README";
    }
}
