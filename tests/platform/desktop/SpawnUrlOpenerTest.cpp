#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "platform/desktop/SpawnUrlOpener.hpp"
#include "tests/support/TempFolder.hpp"

namespace fs = std::filesystem;

namespace {

// Puts a stand-in "xdg-open" first on PATH that only leaves a mark, so a refusal that
// wrongly goes ahead shows up in the test instead of opening a browser.
class SpawnUrlOpenerTest : public testing::Test {
protected:
    void SetUp() override {
        if (const char* path = std::getenv("PATH")) _savedPath = path;
        fs::path program = _bin.path() / "xdg-open";
        {
            std::ofstream script(program);
            // Only the shell itself: PATH holds nothing but this folder.
            script << "#!/bin/sh\n: > '" << marker().string() << "'\n";
        }
        fs::permissions(program, fs::perms::owner_all);
        setenv("PATH", _bin.path().c_str(), 1);
    }
    void TearDown() override {
        if (_savedPath) setenv("PATH", _savedPath->c_str(), 1);
        else unsetenv("PATH");
    }
    fs::path marker() const { return _bin.path() / "spawned"; }

    bool markAppearsWithin(std::chrono::milliseconds span) const {
        auto deadline = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < deadline) {
            if (fs::exists(marker())) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return fs::exists(marker());
    }

private:
    test::TempFolder _bin{"bin"};
    std::optional<std::string> _savedPath;
};

}  // namespace

TEST_F(SpawnUrlOpenerTest, RefusesAnythingButPlainWebAddressesWithoutStartingAProgram) {
    const std::string refused[] = {
        "ftp://example.com/file",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "mailto:someone@example.com",
        "example.com",
        "",
        "-http://example.com",
        " http://example.com",
        "http://example.com/a b",
        "http://example.com/\nrm -rf ~",
        "https://example.com/\r\nHost: x",
        "https://example.com/\tx",
        std::string("https://example.com/\0;x", 23),
        "https://example.com/\x7f",
    };
    platform::SpawnUrlOpener opener;
    for (const std::string& url : refused) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(opener.open(url));
    }
    EXPECT_FALSE(markAppearsWithin(std::chrono::milliseconds(100)));
}
