/*
 * Checks which script files app::loadScriptFile takes and which it refuses. The tests prepare a
 * path, mostly inside a temporary folder, load it and look into the returned variant, which holds
 * either the list of commands or an error with a line and a reason. One table of cases covers
 * sources refused as a whole, a second group covers screenshot targets refused at their line, and
 * the plain tests cover what must still be accepted.
 */
#include "app/ScriptFile.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "tests/support/PathKinds.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;
using test::PathKind;

// Binary mode keeps line ends as given, so the size on disk equals the text's length, which the
// tests of the size limit count on. The stream is a temporary that closes at the end of the
// statement, so the text is fully written before the script is loaded.
void writeFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A script source and the reason it is refused for as a whole file. `make` puts it at the
// path it is given and hands back the path to read; empty when this machine can't make it.
struct RefusedSource {
    const char* name;
    // A plain function pointer, so the lambdas in the table must capture nothing.
    fs::path (*make)(const fs::path& path);
    const char* reason;
};

void PrintTo(const RefusedSource& row, std::ostream* out) { *out << row.name; }

class RefusedScriptFile : public testing::TestWithParam<RefusedSource> {};

std::string refusedSourceName(const testing::TestParamInfo<RefusedSource>& info) { return info.param.name; }

// Turns a failure to make the path into the empty path that the test takes as a skip.
fs::path ofKind(PathKind kind, const fs::path& path) { return test::makePathOfKind(kind, path) ? path : fs::path(); }

}  // namespace

// Refused for what the file is, before a byte of it is parsed: nothing blocks on a FIFO
// without a writer, reads an endless device, or throws on a directory.
TEST_P(RefusedScriptFile, AsAWholeFile) {
    test::TempFolder folder("script");
    const fs::path path = GetParam().make(folder.path() / "s.script");
    if (path.empty()) GTEST_SKIP() << "this machine cannot make it";
    auto parsed = app::loadScriptFile(path.string());
    const auto* error = std::get_if<app::ScriptError>(&parsed);
    ASSERT_NE(error, nullptr) << "accepted";
    EXPECT_EQ(error->line, 0u);
    EXPECT_EQ(error->reason, GetParam().reason);
}

// Missing hands back its path without creating anything there. EndlessDevice ignores the path it
// is given and yields an empty one where /dev/zero does not exist.
INSTANTIATE_TEST_SUITE_P(
    Sources, RefusedScriptFile,
    testing::Values(
        RefusedSource{"Missing", [](const fs::path& path) { return path; }, "cannot read the script"},
        RefusedSource{"Directory", [](const fs::path& path) { return ofKind(PathKind::Directory, path); },
                      "the script is a directory, not a regular file"},
        RefusedSource{"FifoWithoutWriter", [](const fs::path& path) { return ofKind(PathKind::Fifo, path); },
                      "the script is a FIFO, not a regular file"},
        RefusedSource{"EndlessDevice", [](const fs::path&) { return fs::exists("/dev/zero") ? fs::path("/dev/zero") : fs::path(); },
                      "the script is a character device, not a regular file"},
        RefusedSource{"OneByteOverTheLimit",
                      [](const fs::path& path) {
                          // The command is 14 bytes with its line end, so 14 + (limit - 13) comes
                          // to limit + 1.
                          writeFile(path, "1 print coins\n" + std::string(app::MAX_SCRIPT_BYTES - 13, '#'));
                          return path;
                      },
                      "the script is over 1048576 bytes (1 MiB)"}),
    refusedSourceName);

TEST(ScriptFile, ReadsAFileOfTheLargestSizeAndThroughALink) {
    test::TempFolder folder("script");
    const fs::path script = folder.path() / "s.script";
    // Three mark bytes, 14 command bytes and limit - 17 filler bytes come to exactly the limit.
    // The filler is one long comment, so a single command remains. The literal is split because a
    // digit right after \xBF would be read as part of the escape.
    writeFile(script, "\xEF\xBB\xBF" "1 print coins\n" + std::string(app::MAX_SCRIPT_BYTES - 17, '#'));
    ASSERT_EQ(fs::file_size(script), app::MAX_SCRIPT_BYTES);
    const fs::path link = folder.path() / "link.script";
    fs::create_symlink(script, link);
    for (const fs::path& path : {script, link}) {
        auto parsed = app::loadScriptFile(path.string());
        ASSERT_TRUE(std::holds_alternative<std::vector<app::ScriptCommand>>(parsed)) << path;
        EXPECT_EQ(std::get<std::vector<app::ScriptCommand>>(parsed).size(), 1u);
    }
}

namespace {

class ScriptScreenshotTarget : public testing::TestWithParam<PathKind> {};

std::string targetName(const testing::TestParamInfo<PathKind>& info) { return test::pathKindName(info.param); }

}  // namespace

// A screenshot that could only replace something other than a regular file refuses the
// script at its line, before it runs.
TEST_P(ScriptScreenshotTarget, RefusesTheScriptAtItsLine) {
    test::TempFolder folder("script");
    const fs::path target = folder.path() / "shot.png";
    if (!test::makePathOfKind(GetParam(), target)) GTEST_SKIP() << "this machine cannot make it";
    const fs::path script = folder.path() / "s.script";
    // A valid first line proves that the error carries the screenshot's own line number, not just
    // the first.
    writeFile(script, "1 print coins\n2 screenshot " + target.string() + "\n");
    auto parsed = app::loadScriptFile(script.string());
    const auto* error = std::get_if<app::ScriptError>(&parsed);
    ASSERT_NE(error, nullptr) << "accepted";
    EXPECT_EQ(error->line, 2u);
    EXPECT_EQ(error->reason, "screenshot '" + target.string() + "' names " + test::pathKindSeenAs(GetParam()) +
                                 ", not a regular file to replace");
}

INSTANTIATE_TEST_SUITE_P(Kinds, ScriptScreenshotTarget, testing::ValuesIn(test::NON_REGULAR_KINDS), targetName);

TEST(ScriptFile, AcceptsAScreenshotOverARegularFileOrAFreePath) {
    test::TempFolder folder("script");
    writeFile(folder.path() / "old.png", "an older picture");
    const fs::path script = folder.path() / "s.script";
    // One script covers both targets: old.png is already a regular file, while nothing exists at
    // new.png.
    writeFile(script, "1 screenshot " + (folder.path() / "old.png").string() + "\n2 screenshot " +
                          (folder.path() / "new.png").string() + "\n");
    EXPECT_TRUE(std::holds_alternative<std::vector<app::ScriptCommand>>(app::loadScriptFile(script.string())));
}
