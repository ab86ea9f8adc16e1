#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/images/ImageDecoder.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

struct ProcessResult {
    int exitCode = -1;
    std::string output;
};

// Runs the real executable with its stderr folded into the captured output.
ProcessResult runHulvenor(const std::string& arguments, const std::string& dataFolder, const std::string& environment = "") {
    std::string command = environment + " HULVENOR_DATA_DIR='" + dataFolder + "' '" + std::string(HULVENOR_EXECUTABLE) + "' " + arguments + " 2>&1";
    ProcessResult run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.output += buffer.data();
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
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

TEST(HulvenorExecutable, HeadlessScreenshotHasTheEmulatedScreensSize) {
    test::TempFolder data("exe");
    std::filesystem::path shot = data.path() / "shot.png";
    ProcessResult run = runHulvenor("--headless --frames 20 --size 540x960 --tap 384,682@5 --screenshot '" + shot.string() + "'",
                                    data.path().string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream file(shot, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto picture = platform::ImageDecoder::decode(bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 540);
    EXPECT_EQ(picture->height, 960);
}

TEST(HulvenorExecutable, MalformedOptionsExitTwo) {
    test::TempFolder data("exe");
    for (const char* arguments : {"--headless --size 0x100", "--headless --size 100", "--headless --tap 1,2",
                                  "--headless --tap a,b@3", "--screenshot x.png", "--frames -3"}) {
        SCOPED_TRACE(arguments);
        ProcessResult run = runHulvenor(arguments, data.path().string());
        EXPECT_EQ(run.exitCode, 2) << run.output;
    }
}

TEST(HulvenorExecutable, WithNothingToDrawOnItSaysSoAndExitsOne) {
    test::TempFolder data("exe");
    ProcessResult run = runHulvenor("--frames 5", data.path().string(), "SDL_VIDEODRIVER=no-such-driver");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("nothing can draw here"), std::string::npos) << run.output;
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
