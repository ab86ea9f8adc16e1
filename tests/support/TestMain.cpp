#include <gtest/gtest.h>

#include "platform/core/Singletons.hpp"
#include "platform/files/EmbeddedFiles.hpp"
#include "tests/support/ScriptedHttpClient.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

// Every test starts with no singleton alive, a fresh data folder for the stores, and an
// HTTP client that answers nothing unless the test scripts it, so no test waits on the
// network (tests of the real client make their own).
class FreshWorld : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        platform::Singletons::resetAll();
        _data = std::make_unique<test::TempFolder>("data");
        setenv("HULVENOR_DATA_DIR", _data->path().c_str(), 1);
        test::installScriptedHttp();
    }
    void OnTestEnd(const testing::TestInfo&) override {
        platform::Singletons::resetAll();
        _data.reset();
    }
    std::unique_ptr<test::TempFolder> _data;
};

}  // namespace

int main(int argc, char** argv) {
    platform::registerEmbeddedData();
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshWorld);
    return RUN_ALL_TESTS();
}
