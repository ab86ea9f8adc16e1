#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "platform/store/DataFolderLock.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/PathKinds.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/TraceCapture.hpp"

namespace fs = std::filesystem;
using platform::DataFolderLock;
using State = DataFolderLock::State;

namespace {

bool logsGoingOnWithoutTheLock(const test::TraceCapture& trace) {
    for (const std::string& line : trace.lines()) {
        if (line.rfind("DataFolderLock: ", 0) == 0 && line.find("going on without the lock") != std::string::npos) return true;
    }
    return false;
}

}  // namespace

// One holder at a time, in this process too (each lock is an open file of its own), and
// the folder is free again once the holder lets go.
TEST(DataFolderLock, IsHeldByOneAtATimeAndFreeAgainOnceLetGo) {
    test::TempFolder root("lock");
    const fs::path folder = root.path() / "not" / "made" / "yet";
    test::TraceCapture trace;
    auto first = std::make_unique<DataFolderLock>(folder);
    EXPECT_EQ(first->state(), State::Held);
    EXPECT_TRUE(fs::is_regular_file(folder / DataFolderLock::FILE_NAME));
    EXPECT_EQ(DataFolderLock(folder).state(), State::HeldByAnother);
    first.reset();
    EXPECT_EQ(DataFolderLock(folder).state(), State::Held);
    EXPECT_TRUE(trace.lines().empty());
}

namespace {

struct Unlockable {
    const char* name;
    std::function<fs::path(const fs::path& root)> prepare;  // the data folder to lock
};

class DataFolderLockNotTaken : public testing::TestWithParam<Unlockable> {};

fs::path withLockFileOfKind(const fs::path& root, test::PathKind kind) {
    if (!test::makePathOfKind(kind, root / DataFolderLock::FILE_NAME)) return {};
    return root;
}

const Unlockable kUnlockable[] = {
    {"data folder is a regular file",
     [](const fs::path& root) {
         std::ofstream(root / "file") << "not a folder";
         return root / "file";
     }},
    {"lock file is a link to a file", [](const fs::path& root) { return withLockFileOfKind(root, test::PathKind::LinkToFile); }},
    {"lock file is a dangling link", [](const fs::path& root) { return withLockFileOfKind(root, test::PathKind::DanglingLink); }},
};

}  // namespace

// A lock that fails for any reason but another holder says so in one line and lets the
// game go on; it changes nothing it finds, a link's target included.
TEST_P(DataFolderLockNotTaken, LogsAndGoesOn) {
    test::TempFolder root("lock");
    const fs::path folder = GetParam().prepare(root.path());
    ASSERT_FALSE(folder.empty());
    const auto entriesBefore = std::distance(fs::directory_iterator(root.path()), fs::directory_iterator());
    test::TraceCapture trace;
    DataFolderLock lock(folder);
    EXPECT_EQ(lock.state(), State::NotTaken);
    EXPECT_EQ(trace.lines().size(), 1u);
    EXPECT_TRUE(logsGoingOnWithoutTheLock(trace)) << (trace.lines().empty() ? "" : trace.lines().front());
    EXPECT_EQ(std::distance(fs::directory_iterator(root.path()), fs::directory_iterator()), entriesBefore);
}

INSTANTIATE_TEST_SUITE_P(Folders, DataFolderLockNotTaken, testing::ValuesIn(kUnlockable),
                         [](const testing::TestParamInfo<Unlockable>& info) { return test::caseName(info.param.name); });

// Whatever else stands at the lock file's place, taking the lock never waits on it.
TEST(DataFolderLock, NeverWaitsOnAFifoInTheLockFilesPlace) {
    test::TempFolder root("lock");
    if (!test::makePathOfKind(test::PathKind::Fifo, root.path() / DataFolderLock::FILE_NAME)) GTEST_SKIP();
    DataFolderLock lock(root.path());
    EXPECT_NE(lock.state(), State::HeldByAnother);
}
