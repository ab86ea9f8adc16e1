#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/HulvenorRun.hpp"
#include "tests/support/LoopbackServer.hpp"
#include "tests/support/PathKinds.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/XvfbDisplay.hpp"

namespace {

using test::Capture;
using test::loadPicture;
using test::ProcessResult;
using test::runHulvenor;

int luminance(const platform::Bitmap& picture, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * picture.width + x) * 4;
    return (299 * picture.rgba[at] + 587 * picture.rgba[at + 1] + 114 * picture.rgba[at + 2]) / 1000;
}

// Rows across which most of the columns are darker than the pixels just above and below:
// a seam where two copies of the background meet. The art's own horizontal lines run
// across a lane or a target, never the whole field.
std::vector<int> seamRows(const platform::Bitmap& picture) {
    constexpr int kDarker = 6;
    std::vector<int> rows;
    for (int y = 1; y + 1 < picture.height; ++y) {
        int darker = 0;
        for (int x = 0; x < picture.width; ++x) {
            const int here = luminance(picture, x, y);
            if (here + kDarker <= luminance(picture, x, y - 1) && here + kDarker <= luminance(picture, x, y + 1)) ++darker;
        }
        if (2 * darker > picture.width) rows.push_back(y);
    }
    return rows;
}

}  // namespace

TEST(HulvenorExecutable, HeadlessStartUpReachesFrameworkIni) {
    test::TempFolder data("exe");
    ProcessResult run = runHulvenor("--headless --frames 120", data.path().string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("system -------------AmbrixGameFrameworkAddon v1.0.2  Pyrel:"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("system isNuvo true"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("system framework_ini"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(data.path() / "full_gameframework_v1.0.json"));
}

TEST(HulvenorExecutable, UnknownOptionPrintsUsageAndExitsTwo) {
    test::TempFolder data("exe");
    ProcessResult run = runHulvenor("--bogus", data.path().string());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("usage:"), std::string::npos) << run.output;
}

TEST(HulvenorExecutable, HelpPrintsTheOptionsAndExitsZero) {
    test::TempFolder data("exe");
    ProcessResult run = runHulvenor("--help", data.path().string(), "", Capture::OutputOnly);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.rfind("usage: ", 0), 0u) << run.output;
    EXPECT_NE(run.output.find("\n  --screenshot PATH  save the last frame"), std::string::npos) << run.output;
}

namespace {

class HulvenorScreenshotTarget : public testing::TestWithParam<test::PathKind> {};

std::string screenshotTargetName(const testing::TestParamInfo<test::PathKind>& info) { return test::pathKindName(info.param); }

}  // namespace

// Anything but a regular file at the screenshot's path refuses the run before it starts,
// and stays as it was.
TEST_P(HulvenorScreenshotTarget, IsRefusedWithStatusTwo) {
    test::TempFolder data("exe");
    const std::filesystem::path target = data.path() / "shot.png";
    if (!test::makePathOfKind(GetParam(), target)) GTEST_SKIP() << "this machine cannot make it";
    const auto before = std::filesystem::symlink_status(target).type();
    ProcessResult run = runHulvenor("--headless --frames 5 --screenshot '" + target.string() + "'", data.path().string());
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("--screenshot '" + target.string() + "' names " + test::pathKindSeenAs(GetParam())),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("AmbrixGameFrameworkAddon"), std::string::npos) << "nothing started: " << run.output;
    EXPECT_EQ(std::filesystem::symlink_status(target).type(), before);
}

INSTANTIATE_TEST_SUITE_P(Kinds, HulvenorScreenshotTarget,
                         testing::ValuesIn(test::NON_REGULAR_KINDS),
                         screenshotTargetName);

TEST(HulvenorExecutable, HeadlessScreenshotHasTheEmulatedScreensSize) {
    test::TempFolder data("exe");
    std::filesystem::path shot = data.path() / "shot.png";
    ProcessResult run = runHulvenor("--headless --frames 20 --size 540x960 --tap 384,682@5 --screenshot '" + shot.string() + "'",
                                    data.path().string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto picture = loadPicture(shot);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 540);
    EXPECT_EQ(picture->height, 960);
}

namespace {

struct RefusedRun {
    const char* name;
    const char* arguments;
    const char* message;
};

void PrintTo(const RefusedRun& row, std::ostream* out) { *out << row.name; }

class HulvenorRefuses : public testing::TestWithParam<RefusedRun> {};

std::string refusedRunName(const testing::TestParamInfo<RefusedRun>& info) { return info.param.name; }

}  // namespace

// Refused before anything runs: the option's own checks, and a pack or mode that the
// game's data does not have.
TEST_P(HulvenorRefuses, WithAMessageAndStatusTwo) {
    test::TempFolder data("exe");
    ProcessResult run = runHulvenor(GetParam().arguments, data.path().string());
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find(GetParam().message), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("AmbrixGameFrameworkAddon"), std::string::npos) << "nothing started: " << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, HulvenorRefuses,
    testing::Values(RefusedRun{"UnknownPack", "--headless --frames 5 --round 7:easy", "no pack '7' (packs: 1, 2, 3, 4, 5, 6)"},
                    RefusedRun{"UnknownMode", "--headless --frames 5 --round 1:extreme", "no mode 'extreme' (modes: easy, medium, hard)"},
                    RefusedRun{"ValueMissing", "--headless --frames", "--frames is missing its value"},
                    RefusedRun{"EmptyScreenshotPath", "--headless --frames 5 --screenshot ''", "--screenshot takes a file path, not ''"}),
    refusedRunName);

TEST(HulvenorExecutable, WithNothingToDrawOnItSaysSoAndExitsOne) {
    test::TempFolder data("exe");
    ProcessResult run = runHulvenor("--frames 5", data.path().string(), "SDL_VIDEODRIVER=no-such-driver");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("nothing can draw here"), std::string::npos) << run.output;
}

// With no display a window run ends at once with one line that says so, where SDL would
// otherwise fall back to its invisible driver and run unseen; a driver asked for by name
// is used, though it shows nothing.
TEST(HulvenorExecutable, WithNoDisplayAWindowRunSaysSoAndExitsOne) {
    test::TempFolder data("exe");
    ProcessResult run = runHulvenor("--frames 300", data.path().string(), "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    const std::string line = ": nothing can draw here: no display answered (SDL tried x11";
    const auto at = run.output.find(line);
    ASSERT_NE(at, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(line, at + 1), std::string::npos) << "one line: " << run.output;
    EXPECT_NE(run.output.find("video driver shows nothing; --headless runs without a window\n"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("AmbrixGameFrameworkAddon"), std::string::npos) << "nothing started: " << run.output;

    ProcessResult asked = runHulvenor("--frames 30", data.path().string(),
                                      "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy");
    EXPECT_EQ(asked.exitCode, 0) << asked.output;
    EXPECT_NE(asked.output.find("system framework_ini"), std::string::npos) << asked.output;
}

// The houses pack lays out its first rows from authored data: targets in columns 1, 2,
// 0 and 3. Its round is classic, so every completed row brings the next one to the same
// place; the fourth tap lands on an empty cell of the active row.
TEST(HulvenorExecutable, PlaysARoundWithTapsUntilAWrongOne) {
    test::TempFolder data("exe");
    ProcessResult run = runHulvenor(
        "--headless --frames 420 --round 1:easy --tap 288,980@150 --tap 480,980@210 --tap 96,980@270 --tap 96,980@330",
        data.path().string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto at = [&](const std::string& line) { return run.output.find(line); };
    ASSERT_NE(at("round first step"), std::string::npos) << run.output;
    EXPECT_LT(at("round steps 1\n"), at("round steps 2\n"));
    EXPECT_LT(at("round steps 2\n"), at("round steps 3\n"));
    EXPECT_NE(at("round over steps 3 timer 1\n"), std::string::npos) << run.output;
    EXPECT_EQ(at("round steps 4"), std::string::npos);
}

namespace {

std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// One headless round of the houses pack with a tap on its first target, in a data folder
// of its own; its printout and its last picture.
struct PlayedRound {
    ProcessResult run;
    std::string picture;
};

PlayedRound playRound(const std::filesystem::path& folder, const std::string& seedOption) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path shot = folder / "shot.png";
    ProcessResult run = runHulvenor("--headless --frames 200 --round 1:easy --tap 288,980@150 " + seedOption +
                                        " --screenshot '" + shot.string() + "'",
                                    folder.string(), "", Capture::OutputOnly);
    return {run, fileBytes(shot)};
}

// Every variable through which the transfer library finds a proxy, pointed at `proxy`.
std::string proxyEnvironment(const std::string& proxy) {
    std::string environment = "no_proxy= NO_PROXY=";
    for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        environment += std::string(" ") + name + "='" + proxy + "'";
    return environment;
}

}  // namespace

// Headless runs draw from a fixed seed unless told otherwise: the same taps give the same
// printout and the same picture to the byte, and another seed lays out another field.
TEST(HulvenorExecutable, AHeadlessRunRepeatsAndAnotherSeedChangesTheField) {
    test::TempFolder data("exe");
    PlayedRound first = playRound(data.path() / "first", "");
    PlayedRound again = playRound(data.path() / "again", "");
    PlayedRound other = playRound(data.path() / "other", "--seed 12345");
    ASSERT_EQ(first.run.exitCode, 0);
    ASSERT_NE(first.run.output.find("round steps 1\n"), std::string::npos) << "the tap hits: " << first.run.output;
    ASSERT_FALSE(first.picture.empty());
    EXPECT_EQ(again.run.output, first.run.output);
    EXPECT_TRUE(again.picture == first.picture) << "the pictures differ";
    ASSERT_FALSE(other.picture.empty());
    EXPECT_FALSE(other.picture == first.picture) << "another seed, the same picture";
}

// A headless run fetches the service lists at the addresses given to it; the advert
// settings only over https, so a plain http address for them is refused unasked.
TEST(HulvenorExecutable, AHeadlessRunFetchesTheGivenListAndRefusesAPlainHttpPromoAddress) {
    test::TempFolder data("exe");
    test::LoopbackServer server;
    ASSERT_TRUE(server.running());
    server.route("/games.xml", {200, "<games/>", {}, ""});
    server.route("/promo/com.vortaline.hulvenor.xml", {200, "<promo/>", {}, ""});
    const std::string environment = "HULVENOR_MORE_GAMES_URL='" + server.url("/games.xml") + "' HULVENOR_PROMO_URL='" +
                                    server.url("/promo/{app}.xml") + "'";
    ProcessResult run = runHulvenor("--headless --frames 120", data.path().string(), environment);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(server.hits("/games.xml"), 1u) << run.output;
    EXPECT_EQ(server.hits("/promo/com.vortaline.hulvenor.xml"), 0u) << "advert settings come over https only";
    EXPECT_NE(run.output.find("AmbrixInterstitial::Refused"), std::string::npos) << run.output;
    EXPECT_EQ(server.requests(), 1u);
}

// A headless run reaches the addresses given to it and no other: it follows no redirect,
// not even one to the same server.
TEST(HulvenorExecutable, AHeadlessRunFollowsNoRedirect) {
    test::TempFolder data("exe");
    test::LoopbackServer server;
    ASSERT_TRUE(server.running());
    server.route("/moved.xml", {302, "", {}, "/games.xml"});
    server.route("/games.xml", {200, "<games/>", {}, ""});
    ProcessResult run = runHulvenor("--headless --frames 120", data.path().string(),
                                    "HULVENOR_MORE_GAMES_URL='" + server.url("/moved.xml") + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(server.hits("/moved.xml"), 1u) << run.output;
    EXPECT_EQ(server.hits("/games.xml"), 0u) << run.output;
}

// Without given addresses a headless run starts no transfer, so it looks up no host
// either: a loopback trap that every proxy variable names hears nothing, though it hears
// the same run as soon as an address is given.
TEST(HulvenorExecutable, AHeadlessRunWithoutGivenAddressesContactsNoHost) {
    test::TempFolder data("exe");
    test::LoopbackServer trap;
    ASSERT_TRUE(trap.running());
    const std::string environment = proxyEnvironment(trap.url(""));
    ProcessResult quiet = runHulvenor("--headless --frames 120", data.path().string(), environment);
    ASSERT_EQ(quiet.exitCode, 0) << quiet.output;
    EXPECT_EQ(trap.requests(), 0u) << quiet.output;

    ProcessResult given = runHulvenor("--headless --frames 120", data.path().string(),
                                      environment + " HULVENOR_MORE_GAMES_URL=https://more-games.invalid/games.xml");
    ASSERT_EQ(given.exitCode, 0) << given.output;
    EXPECT_EQ(trap.requests(), 1u) << given.output;
}

// Windows whose scale from the design size is no whole number (559 / 768 and 417 / 768),
// under a virtual display with the accelerated renderer: the screenshot is read back from
// the window's renderer, and the background copies meet without a seam.
TEST(HulvenorExecutable, WindowsAtFractionalScalesShowTheFieldWithoutSeams) {
    test::XvfbDisplay display;
    ASSERT_TRUE(display.running()) << display.error();
    test::TempFolder data("exe");
    for (const auto& [width, height] : {std::pair{559, 993}, std::pair{417, 741}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        const std::filesystem::path shot = data.path() / ("window_" + size + ".png");
        // The display's own libraries (D-Bus, the GL driver) hold allocations to the end of
        // the process, which a sanitized build would report as leaks: the window run is
        // checked for memory errors only; the headless runs check the same game for leaks.
        // A fixed seed: a window otherwise draws a new field each run, whose targets may
        // cover the edge line where it is looked at.
        ProcessResult run = runHulvenor("--seed 1 --frames 150 --round 2:hard --size " + size + " --screenshot '" +
                                            shot.string() + "'",
                                        data.path().string(),
                                        "DISPLAY=" + display.display() +
                                            " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\"");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        auto picture = loadPicture(shot);
        ASSERT_TRUE(picture);
        ASSERT_EQ(picture->width, width);
        ASSERT_EQ(picture->height, height);
        // The field is drawn: the yellow edge line runs down its left side, 12 design
        // pixels in.
        const int lineX = static_cast<int>(12.0 * width / 768);
        for (int y : {height / 10, height / 2, height * 9 / 10}) {
            const std::size_t at = (static_cast<std::size_t>(y) * picture->width + lineX) * 4;
            EXPECT_GT(picture->rgba[at], 200) << "red of the left edge line at row " << y;
            EXPECT_LT(picture->rgba[at + 2], 100) << "blue of the left edge line at row " << y;
        }
        EXPECT_EQ(seamRows(*picture), std::vector<int>{});
    }
}
