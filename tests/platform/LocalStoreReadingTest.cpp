#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/store/CorruptCopies.hpp"
#include "platform/store/LocalStore.hpp"
#include "tests/support/BrokenUtf8.hpp"
#include "tests/support/StoreFiles.hpp"
#include "tests/support/TraceCapture.hpp"

namespace fs = std::filesystem;
using nlohmann::json;
using platform::LocalStore;
using namespace test::store_files;

namespace {

struct Size {
    const char* name;
    std::uintmax_t bytes;
    bool readable;
};

void PrintTo(const Size& size, std::ostream* out) { *out << size.name; }

class LocalStoreSize : public testing::TestWithParam<Size> {};

// A store object of exactly `bytes` bytes.
std::string storeOfSize(std::uintmax_t bytes) {
    const std::string head = "{\"best\":3,\"pad\":\"";
    const std::string tail = "\"}";
    return head + std::string(bytes - head.size() - tail.size(), 'x') + tail;
}

}  // namespace

// A file over the limit is damage, set aside unread like a corrupt one.
TEST_P(LocalStoreSize, AFileOverTheLimitIsSetAsideUnread) {
    const std::string text = storeOfSize(GetParam().bytes);
    writeFile(storeFile("hub"), text);
    test::TraceCapture trace;
    LocalStore store("hub");
    EXPECT_EQ(store.get("best"), GetParam().readable ? std::optional(json(3)) : std::nullopt);
    EXPECT_EQ(fs::exists(storeFile("hub")), GetParam().readable);
    EXPECT_EQ(linesContaining(trace, "holds " + std::to_string(GetParam().bytes) + " bytes, over the limit of " +
                                         std::to_string(LocalStore::MAX_FILE_BYTES)),
              GetParam().readable ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LocalStoreSize,
                         testing::Values(Size{"AtTheLimit", LocalStore::MAX_FILE_BYTES, true},
                                         Size{"OneByteOver", LocalStore::MAX_FILE_BYTES + 1, false},
                                         Size{"FiftyMegabytes", 50u << 20, false}),
                         [](const testing::TestParamInfo<Size>& info) { return std::string(info.param.name); });

// A document the store would refuse to read is never written: the file keeps the last
// one it could, the values stay in memory, and the failure is one line.
TEST(LocalStore, ADocumentOverTheLimitIsNotWritten) {
    LocalStore store("hub");
    store.set("best", 3);
    const std::string before = readFile(storeFile("hub"));
    test::TraceCapture trace;
    store.set("pad", std::string(LocalStore::MAX_FILE_BYTES, 'x'));
    EXPECT_EQ(readFile(storeFile("hub")), before);
    EXPECT_TRUE(store.get("pad"));
    EXPECT_EQ(linesContaining(trace, "cannot write " + storeFile("hub").string() + ": "), 1u);
    EXPECT_EQ(trace.lines().size(), 1u);
    store.remove("pad");
    EXPECT_EQ(LocalStore("hub").get("best"), json(3));
}

namespace {

enum class Shape { MapOfMaps, ListOfMaps, FlatMap };

class LocalStoreShape : public testing::TestWithParam<Shape> {};

}  // namespace

// Long stores of every shape read whole (their reading time is measured in bench/).
TEST_P(LocalStoreShape, ALongStoreReadsWhole) {
    constexpr int ENTRIES = 10000;
    json games = GetParam() == Shape::ListOfMaps ? json::array() : json::object();
    for (int i = 0; i < ENTRIES; ++i) {
        const json entry = GetParam() == Shape::FlatMap ? json("game " + std::to_string(i))
                                                        : json{{"xml", "<game><id>" + std::to_string(i) + "</id></game>"},
                                                               {"active", true}, {"index", i}};
        if (games.is_array()) games.push_back(entry);
        else games["g" + std::to_string(i)] = entry;
    }
    writeFile(storeFile("hub"), json{{"games", games}}.dump());
    EXPECT_EQ(LocalStore("hub").get("games"), games);
}

static std::string shapeName(const testing::TestParamInfo<Shape>& info) {
    switch (info.param) {
        case Shape::MapOfMaps: return "MapOfMaps";
        case Shape::ListOfMaps: return "ListOfMaps";
        case Shape::FlatMap: return "FlatMap";
    }
    return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(Shapes, LocalStoreShape, testing::Values(Shape::MapOfMaps, Shape::ListOfMaps, Shape::FlatMap),
                         shapeName);

// ---- Text that is not UTF-8 in a file ------------------------------------------------

namespace {

class LocalStoreBrokenText : public testing::TestWithParam<std::string> {};

}  // namespace

// Bytes that are not UTF-8, in a value or a key, cost those characters only: the file
// reads with each repaired as a write would repair it, and is not set aside.
TEST_P(LocalStoreBrokenText, ReadsRepairedAsAWriteWouldStoreIt) {
    const std::string broken = GetParam();
    writeFile(storeFile("list"), "{\"title\":\"" + broken + "\",\"" + broken + "\":[\"" + broken + "\"],\"best\":3}");
    test::TraceCapture trace;
    LocalStore read("list");
    EXPECT_TRUE(trace.lines().empty());
    EXPECT_FALSE(fs::exists(platform::CorruptCopies::copy(storeFile("list"), 0)));

    LocalStore written("written");
    written.set("title", broken);
    const json repaired = *written.get("title");
    EXPECT_EQ(read.get("title"), repaired);
    EXPECT_EQ(read.get(repaired.get<std::string>()), json::array({repaired}));
    EXPECT_EQ(read.get("best"), json(3));
    EXPECT_NE(repaired.get<std::string>().find("\xef\xbf\xbd"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Bytes, LocalStoreBrokenText,
                         testing::ValuesIn(test::brokenUtf8Texts()), test::brokenUtf8CaseName);

// A repair that leaves the text malformed (a bad byte outside any text) does not save it.
TEST(LocalStore, BrokenBytesOutsideATextStillMakeTheFileCorrupt) {
    writeFile(storeFile("list"), "{\"best\":3}\xff");
    test::TraceCapture trace;
    EXPECT_EQ(LocalStore("list").get("best"), std::nullopt);
    EXPECT_EQ(linesContaining(trace, "is corrupt"), 1u);
}
