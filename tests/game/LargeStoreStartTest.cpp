#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>

#include "platform/store/LocalStore.hpp"
#include "tests/support/HulvenorRun.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

// The stores the game opens as it starts: the hub's, the framework's settings and the
// player's.
constexpr const char* STORES[] = {"com.vortaline.hulvenor_extensions_v0.4", "full_gameframework_v1.0", "com.vortaline.Hulvenor"};

// A store text of about `bytes`: a long map of small maps, the shape a served list of
// games takes, which reading once took quadratic time over.
std::string longStore(std::uintmax_t bytes) {
    std::string text = "{\"games\":{";
    for (std::size_t n = 0; text.size() + 100 < bytes; ++n) {
        text += (n > 0 ? ",\"g" : "\"g") + std::to_string(n) + "\":{\"xml\":\"<game><id>g" + std::to_string(n) +
                "</id></game>\",\"active\":true,\"index\":" + std::to_string(n) + "}";
    }
    return text + "}}";
}

struct LargeStores {
    const char* name;
    std::uintmax_t bytes;  // of each store
};

void PrintTo(const LargeStores& stores, std::ostream* out) { *out << stores.name; }

class LargeStoreStart : public testing::TestWithParam<LargeStores> {};

}  // namespace

// Asked to stop while it starts on a data folder of large stores, the game ends soon:
// nothing in its start-up reads for longer than a moment. The bound is generous (the
// sanitizer build included); before reading was linear, such a start took minutes.
TEST_P(LargeStoreStart, SigtermDuringStartUpEndsTheProcessPromptly) {
    test::TempFolder data("large-stores");
    const std::string text = longStore(GetParam().bytes);
    for (const char* store : STORES) std::ofstream(data.path() / platform::LocalStore::fileNameFor(store), std::ios::binary) << text;

    test::RunningHulvenor game({"--headless", "--frames", "100000"}, data.path().string());
    ASSERT_TRUE(game.started());
    EXPECT_FALSE(game.endsWithin(300));  // still starting, or already running
    game.signal(SIGTERM);
    EXPECT_TRUE(game.endsWithin(15000));
}

INSTANTIATE_TEST_SUITE_P(Stores, LargeStoreStart,
                         testing::Values(LargeStores{"JustUnderTheLimit", platform::LocalStore::MAX_FILE_BYTES - 1},
                                         LargeStores{"FiftyMegabytes", 50u << 20}),
                         [](const testing::TestParamInfo<LargeStores>& info) { return std::string(info.param.name); });
