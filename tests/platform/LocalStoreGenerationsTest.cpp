#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/store/CorruptCopies.hpp"
#include "platform/store/LocalStore.hpp"
#include "tests/support/StoreFiles.hpp"
#include "tests/support/TraceCapture.hpp"

namespace fs = std::filesystem;
using nlohmann::json;
using platform::LocalStore;
using namespace test::store_files;

namespace {

// A player's record, a generation apart.
const json OLDER = {{"so_store", {{"so_coints", 1500}, {"so_crystal", 40}, {"so_pack", {{"1", {{"so_locked", false}}}}}}}};
const json NEWER = {{"so_store", {{"so_coints", 1620}, {"so_crystal", 40}, {"so_pack", {{"1", {{"so_locked", false}}}}}}}};

}  // namespace

// Every single flipped bit of the newest file: either it still reads (a flip inside a
// value) and is taken as it reads, or the previous generation is read whole, with one
// line; the store never starts empty.
TEST(LocalStoreGenerations, AFlippedBitAnywhereFallsBackToThePreviousGenerationWhenTheNewestNoLongerParses) {
    const std::string newest = NEWER.dump();
    std::size_t fallbacks = 0;
    for (std::size_t offset = 0; offset < newest.size(); ++offset) {
        for (int bit = 0; bit < 8; ++bit) {
            SCOPED_TRACE(testing::Message() << "offset " << offset << " bit " << bit);
            std::string flipped = newest;
            flipped[offset] = static_cast<char>(flipped[offset] ^ (1 << bit));
            writeFile(storeFile("player"), flipped);
            writeFile(previousFile("player"), OLDER.dump());
            test::TraceCapture trace;
            LocalStore store("player");
            if (!fs::exists(storeFile("player"))) {
                ++fallbacks;
                EXPECT_EQ(store.get("so_store"), OLDER["so_store"]);
                EXPECT_EQ(linesContaining(trace, "corrupt, moved to " + platform::CorruptCopies::copy(storeFile("player"), 0).string() +
                                                     "; reading the previous generation " + previousFile("player").string()),
                          1u);
                EXPECT_EQ(trace.lines().size(), 1u);
                EXPECT_EQ(readFile(platform::CorruptCopies::copy(storeFile("player"), 0)), flipped);
            } else {
                EXPECT_TRUE(trace.lines().empty());
                EXPECT_FALSE(store.get("so_store") == OLDER["so_store"]);
            }
        }
    }
    EXPECT_GT(fallbacks, newest.size());  // most flips break the text somewhere
}

// After a fallback the set-aside file never becomes the previous generation: the next
// write is kept as both, so a second damaged file falls back to it.
TEST(LocalStoreGenerations, ThePreviousGenerationIsAlwaysOneThatParsed) {
    {
        LocalStore store("player");
        store.set("coins", 1);
        store.set("coins", 2);
    }
    EXPECT_EQ(json::parse(readFile(previousFile("player"))), (json{{"coins", 1}}));
    writeFile(storeFile("player"), "{\"coins\": 2");
    {
        LocalStore store("player");
        EXPECT_EQ(store.get("coins"), json(1));
        store.set("coins", 3);
    }
    EXPECT_EQ(json::parse(readFile(previousFile("player"))), (json{{"coins", 3}}));
    writeFile(storeFile("player"), "{\"coins\" 3}");
    EXPECT_EQ(LocalStore("player").get("coins"), json(3));
}

TEST(LocalStoreGenerations, WhenNeitherGenerationReadsBothAreSetAsideAndTheStoreStartsEmpty) {
    writeFile(storeFile("player"), "{\"coins\": 2");
    writeFile(previousFile("player"), "{\"coins\" 1}");
    test::TraceCapture trace;
    LocalStore store("player");
    EXPECT_EQ(store.get("coins"), std::nullopt);
    EXPECT_EQ(linesContaining(trace, "the previous generation is corrupt too; starting empty"), 1u);
    EXPECT_EQ(trace.lines().size(), 1u);
    EXPECT_EQ(readFile(platform::CorruptCopies::copy(previousFile("player"), 0)), "{\"coins\" 1}");
    store.set("coins", 5);
    writeFile(storeFile("player"), "");
    EXPECT_EQ(LocalStore("player").get("coins"), json(5));
}

namespace {

struct Credit {
    const char* name;
    bool bothGenerations;
    int coinsAfterFallback;
};

void PrintTo(const Credit& credit, std::ostream* out) { *out << credit.name; }

class LocalStoreCredit : public testing::TestWithParam<Credit> {};

}  // namespace

// A plain write leaves the one before it as the previous generation; a write kept as both
// generations survives even a fallback, as a purchase credited and then consumed must.
TEST_P(LocalStoreCredit, AFallbackAfterACreditKeepsItOnlyWhenWrittenAsBothGenerations) {
    {
        LocalStore store("player");
        store.set("coins", 100);
        store.set("coins", 600);  // the credit
        if (GetParam().bothGenerations) {
            EXPECT_TRUE(store.flushBothGenerations());
        }
    }
    writeFile(storeFile("player"), "{\"coins\": 6\x01\x30}");
    EXPECT_EQ(LocalStore("player").get("coins"), json(GetParam().coinsAfterFallback));
}

INSTANTIATE_TEST_SUITE_P(Writes, LocalStoreCredit,
                         testing::Values(Credit{"WrittenOnce", false, 100}, Credit{"WrittenAsBothGenerations", true, 600}),
                         [](const testing::TestParamInfo<Credit>& info) { return std::string(info.param.name); });
