#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/store/DataFolderLock.hpp"
#include "tests/support/HulvenorRun.hpp"
#include "tests/support/PathKinds.hpp"
#include "tests/support/TempFolder.hpp"

namespace fs = std::filesystem;
using test::ProcessResult;
using test::runHulvenor;

namespace {

const char* const kStartedStore = "full_gameframework_v1.0.json";

// The folder's lock taken by the test itself, with flock as any holder takes it.
class HeldByTheTest {
public:
    explicit HeldByTheTest(const fs::path& folder)
        : _descriptor(::open((folder / platform::DataFolderLock::FILE_NAME).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644)) {}
    ~HeldByTheTest() {
        if (_descriptor >= 0) ::close(_descriptor);
    }
    HeldByTheTest(const HeldByTheTest&) = delete;
    HeldByTheTest& operator=(const HeldByTheTest&) = delete;
    bool take() { return _descriptor >= 0 && ::flock(_descriptor, LOCK_EX | LOCK_NB) == 0; }

private:
    int _descriptor;
};

// Waits until someone else holds the folder's lock.
bool heldElsewhereWithin(const fs::path& folder, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < deadline) {
        if (!HeldByTheTest(folder).take()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// The refusal of a second game: one line that says why and names the way to run another.
void expectRefusedAsSecond(const ProcessResult& run) {
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    EXPECT_NE(run.output.find("already running"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("HULVENOR_DATA_DIR"), std::string::npos) << run.output;
}

}  // namespace

// A second game on a held folder leaves before it opens a store.
TEST(OneGamePerDataFolder, ASecondGameOnAHeldFolderSaysSoAndExitsOne) {
    test::TempFolder data("one-game");
    HeldByTheTest holder(data.path());
    ASSERT_TRUE(holder.take());
    expectRefusedAsSecond(runHulvenor("--headless --frames 30", data.path().string()));
    EXPECT_EQ(std::distance(fs::directory_iterator(data.path()), fs::directory_iterator()), 1) << "only the lock file";
}

// A running game holds its folder to its end, however it ends: once it is killed the
// folder is free for the next.
TEST(OneGamePerDataFolder, ARunningGameHoldsItsFolderUntilItDies) {
    test::TempFolder data("one-game");
    test::RunningHulvenor first({"--headless", "--frames", "1000000"}, data.path().string());
    ASSERT_TRUE(first.started());
    ASSERT_TRUE(heldElsewhereWithin(data.path(), std::chrono::seconds(10)));
    expectRefusedAsSecond(runHulvenor("--headless --frames 30", data.path().string()));

    first.signal(SIGKILL);
    ASSERT_TRUE(first.endsWithin(5000));
    fs::remove(data.path() / kStartedStore);
    ProcessResult next = runHulvenor("--headless --frames 30", data.path().string());
    EXPECT_EQ(next.exitCode, 0) << next.output;
    EXPECT_TRUE(fs::exists(data.path() / kStartedStore)) << next.output;
}

// A lock that cannot be taken for another reason is logged, and the game plays on.
TEST(OneGamePerDataFolder, ALockThatCannotBeTakenIsLoggedAndTheGameGoesOn) {
    test::TempFolder data("one-game");
    ASSERT_TRUE(test::makePathOfKind(test::PathKind::DanglingLink, data.path() / platform::DataFolderLock::FILE_NAME));
    ProcessResult run = runHulvenor("--headless --frames 30", data.path().string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("DataFolderLock: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("going on without the lock"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(data.path() / kStartedStore)) << run.output;
}
