#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/store/CorruptCopies.hpp"
#include "platform/store/LocalStore.hpp"
#include "tests/support/BrokenUtf8.hpp"
#include "tests/support/TraceCapture.hpp"

namespace fs = std::filesystem;
using nlohmann::json;
using platform::LocalStore;

namespace {

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

void writeFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::size_t linesContaining(const test::TraceCapture& trace, const std::string& part) {
    const auto& lines = trace.lines();
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

}  // namespace

TEST(LocalStore, ValuesSurviveARestart) {
    {
        LocalStore store("settings");
        store.set("music", true);
        store.set("best", 1234);
        store.set("name", "Ilse");
        store.set("levels", json{{"done", {1, 2, 3}}, {"stars", 2.5}});
        store.set("gone", 1);
        store.remove("gone");
        store.set("best", 2000);
    }
    LocalStore again("settings");
    EXPECT_EQ(again.get("music"), json(true));
    EXPECT_EQ(again.get("best"), json(2000));
    EXPECT_EQ(again.get("name"), json("Ilse"));
    EXPECT_EQ(again.get("levels"), (json{{"done", {1, 2, 3}}, {"stars", 2.5}}));
    EXPECT_EQ(again.get("gone"), std::nullopt);
    EXPECT_EQ(LocalStore("other").get("music"), std::nullopt);
}

TEST(LocalStore, WritesLeaveOnlyTheStoreFileAndItsPreviousGeneration) {
    LocalStore store("save");
    for (int i = 0; i < 5; ++i) store.set("turn", i);
    store.remove("turn");
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(namesIn(LocalStore::dataFolder()),
              (std::set<std::string>{store.path().filename().string(), store.previousPath().filename().string()}));
}

// A store file that is not a JSON object is kept aside for a look later, and the store
// starts over.
TEST(LocalStore, CorruptFileIsMovedAsideAndStoreStartsEmpty) {
    const std::string contents[] = {"{\"best\": 12", "[1, 2]", "\"text\"", "", std::string("\0\xff{}", 4), "{} trailing"};
    int index = 0;
    for (const std::string& bytes : contents) {
        SCOPED_TRACE("case " + std::to_string(index));
        const std::string name = "save" + std::to_string(index++);
        fs::path file = LocalStore::dataFolder() / LocalStore::fileNameFor(name);
        fs::path aside = file;
        aside += ".corrupt";
        writeFile(file, bytes);

        test::TraceCapture trace;
        LocalStore store(name);
        EXPECT_EQ(store.get("best"), std::nullopt);
        EXPECT_FALSE(fs::exists(file));
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(readFile(aside), bytes);
        EXPECT_EQ(linesContaining(trace, "corrupt"), 1u);
        EXPECT_EQ(linesContaining(trace, file.string()), 1u);

        store.set("best", 7);
        EXPECT_EQ(LocalStore(name).get("best"), json(7));
        EXPECT_EQ(readFile(aside), bytes);
    }
}

// When nothing can be written, values stay in memory for this run and the failure is
// logged once, however many writes follow; no temporary file is left behind.
TEST(LocalStore, UnwritableStoreKeepsValuesInMemoryAndLogsOnce) {
    const fs::path data = LocalStore::dataFolder();
    struct Case {
        const char* name;
        fs::path folder;  // data folder to use
        fs::path blocker;  // a folder in the store file's place, when not empty
    };
    writeFile(data / "plain-file", "x");
    const Case cases[] = {
        {"data folder below a plain file", data / "plain-file" / "hulvenor", {}},
        {"a folder where the store file goes", data, data / LocalStore::fileNameFor("blocked")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setenv("HULVENOR_DATA_DIR", c.folder.c_str(), 1);
        if (!c.blocker.empty()) {
            fs::create_directories(c.blocker);
            writeFile(c.blocker / "inside", "x");
        }
        test::TraceCapture trace;
        LocalStore store("blocked");
        store.set("coins", 10);
        store.set("coins", 11);
        store.set("sound", false);
        store.remove("sound");
        EXPECT_FALSE(store.flush());
        EXPECT_EQ(store.get("coins"), json(11));
        EXPECT_EQ(store.get("sound"), std::nullopt);
        EXPECT_EQ(linesContaining(trace, "cannot write"), 1u);
        EXPECT_EQ(trace.lines().size(), 1u);
        auto left = namesIn(data);
        EXPECT_TRUE(std::none_of(left.begin(), left.end(), [](const std::string& n) { return n.find(".tmp") != std::string::npos; }));
    }
    setenv("HULVENOR_DATA_DIR", data.c_str(), 1);
}

// Store names come from data: each becomes one file directly inside the data folder, and
// two different names never share a file.
TEST(LocalStore, NamesBecomeDistinctFilesInsideTheDataFolder) {
    const std::vector<std::string> names = {
        "../escape", "a/b", "a_b", "a%2Fb", "..", ".", "", "_", "/etc/hulvenor-store", "sub/../../x",
        "a\\b", "with space", "\xc3\xbcml\xc3\xa4ut", "line\nbreak", "Ambrix_extensions_v0.4",
    };
    const fs::path data = LocalStore::dataFolder();
    std::set<fs::path> files;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        LocalStore store(name);
        EXPECT_EQ(store.path().parent_path(), data);
        std::string file = store.path().filename().string();
        EXPECT_EQ(file.find('/'), std::string::npos);
        EXPECT_NE(file, ".");
        EXPECT_NE(file, "..");
        store.set("name", name);
        EXPECT_TRUE(fs::is_regular_file(store.path()));
        files.insert(store.path());
    }
    EXPECT_EQ(files.size(), names.size());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(LocalStore(name).get("name"), json(name));
    }
    EXPECT_EQ(LocalStore::fileNameFor("Ambrix_extensions_v0.4"), "Ambrix_extensions_v0.4.json");
    EXPECT_FALSE(fs::exists(data.parent_path() / "escape.json"));
    EXPECT_FALSE(fs::exists("/etc/hulvenor-store.json"));
}

// Each failed read keeps its own copy: the newest under ".corrupt", older ones numbered,
// the oldest beyond the last few dropped.
TEST(LocalStore, EarlierCorruptCopiesAreKeptNumbered) {
    const fs::path file = LocalStore::dataFolder() / LocalStore::fileNameFor("save");
    const int failures = platform::CorruptCopies::KEPT + 1;
    for (int i = 0; i < failures; ++i) {
        writeFile(file, "broken " + std::to_string(i));
        LocalStore store("save");
    }
    for (int age = 0; age < platform::CorruptCopies::KEPT; ++age) {
        SCOPED_TRACE(age);
        EXPECT_EQ(readFile(platform::CorruptCopies::copy(file, age)), "broken " + std::to_string(failures - 1 - age));
    }
    EXPECT_EQ(namesIn(LocalStore::dataFolder()).size(), static_cast<std::size_t>(platform::CorruptCopies::KEPT));
}

namespace {

struct Nesting {
    const char* name;
    int depth;  // levels of arrays, the store's own object counted
    bool readable;
};

void PrintTo(const Nesting& nesting, std::ostream* out) { *out << nesting.name; }

class LocalStoreNesting : public testing::TestWithParam<Nesting> {};

}  // namespace

// Writing, copying and dropping a document recurse once per level, so a store nested
// deeper than the limit is refused at load, before any of that can overflow the stack.
TEST_P(LocalStoreNesting, TooDeepAStoreIsSetAsideAsCorrupt) {
    const int arrays = GetParam().depth - 1;
    const std::string text = "{\"deep\":" + std::string(arrays, '[') + std::string(arrays, ']') + ",\"best\":3}";
    const fs::path file = LocalStore::dataFolder() / LocalStore::fileNameFor("save");
    writeFile(file, text);

    test::TraceCapture trace;
    LocalStore store("save");
    if (GetParam().readable) {
        EXPECT_EQ(store.get("best"), json(3));
        ASSERT_TRUE(store.get("deep"));
        store.set("best", 4);
        EXPECT_EQ(LocalStore("save").get("deep"), store.get("deep"));
        EXPECT_TRUE(trace.lines().empty());
    } else {
        EXPECT_EQ(store.get("best"), std::nullopt);
        EXPECT_EQ(store.get("deep"), std::nullopt);
        EXPECT_EQ(readFile(platform::CorruptCopies::copy(file, 0)), text);
        EXPECT_EQ(linesContaining(trace, "corrupt"), 1u);
        store.set("best", 4);
        EXPECT_EQ(LocalStore("save").get("best"), json(4));
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, LocalStoreNesting,
                         testing::Values(Nesting{"Depth63", 63, true}, Nesting{"Depth64", 64, true},
                                         Nesting{"Depth65", 65, false}, Nesting{"Depth200000", 200000, false}),
                         [](const testing::TestParamInfo<Nesting>& info) { return std::string(info.param.name); });

// Texts from outside (a server's list) may hold bytes that are not UTF-8: they are
// repaired when stored, so the write and every later one succeed, nothing is left
// behind, and the value reads back after a restart as it reads now.
TEST(LocalStore, TextThatIsNotUtf8IsRepairedAndWritten) {
    const std::string broken = "caf\xe9 \xff\xfe";
    test::TraceCapture trace;
    LocalStore store("list");
    store.set("title", broken);
    store.set(broken, json{{"name", broken}, {"tags", {broken}}});
    store.set("after", 1);
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(trace.lines().empty());
    EXPECT_EQ(namesIn(LocalStore::dataFolder()),
              (std::set<std::string>{store.path().filename().string(), store.previousPath().filename().string()}));

    const std::string repaired = "caf\xef\xbf\xbd \xef\xbf\xbd\xef\xbf\xbd";
    EXPECT_EQ(store.get("title"), json(repaired));
    EXPECT_EQ(store.get(repaired), (json{{"name", repaired}, {"tags", {repaired}}}));
    LocalStore again("list");
    EXPECT_EQ(again.get("title"), json(repaired));
    EXPECT_EQ(again.get(repaired), store.get(repaired));
    EXPECT_EQ(again.get("after"), json(1));
}

namespace {

// A store whose writes are cut off, as by a kill, after the new text is on disk and
// before it takes the store file's place.
class CutOffStore : public LocalStore {
public:
    using LocalStore::LocalStore;

protected:
    bool replaceStoreFile(const fs::path&) override { return false; }
};

}  // namespace

TEST(LocalStore, WriteCutOffBeforeItsRenameLeavesTheOldFileWhole) {
    LocalStore("save").set("best", 1);
    const std::string before = readFile(LocalStore("save").path());
    {
        CutOffStore store("save");
        store.set("best", 2);
        store.set("coins", 5);
        EXPECT_EQ(store.get("best"), json(2));  // the run goes on with what it was given
    }
    EXPECT_EQ(readFile(LocalStore("save").path()), before);
    LocalStore again("save");
    EXPECT_EQ(again.get("best"), json(1));
    EXPECT_EQ(again.get("coins"), std::nullopt);
}

namespace {

// A store that counts the writes that reach the store file's place.
class CountingStore : public LocalStore {
public:
    using LocalStore::LocalStore;
    int writes = 0;

protected:
    bool replaceStoreFile(const fs::path& temporary) override {
        ++writes;
        return LocalStore::replaceStoreFile(temporary);
    }
};

struct Rewrite {
    const char* name;
    std::string fileText;  // what the file holds at the start
    json best;             // then set
    int writes;
};

void PrintTo(const Rewrite& rewrite, std::ostream* out) { *out << rewrite.name; }

class LocalStoreRewrite : public testing::TestWithParam<Rewrite> {};

}  // namespace

// A write of the very bytes the store file holds, as read or last written, is skipped;
// the same values in other bytes are written.
TEST_P(LocalStoreRewrite, IsSkippedOnlyWhenItsBytesAreTheFilesOwn) {
    LocalStore("save").set("best", 1);
    const Rewrite& c = GetParam();
    if (!c.fileText.empty()) writeFile(LocalStore("save").path(), c.fileText);
    CountingStore store("save");
    store.set("best", c.best);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(store.writes, c.writes);
    EXPECT_EQ(LocalStore("save").get("best"), c.best);
}

INSTANTIATE_TEST_SUITE_P(Texts, LocalStoreRewrite,
                         testing::Values(Rewrite{"SameValueAsWritten", "", 1, 0}, Rewrite{"NewValue", "", 2, 1},
                                         Rewrite{"SameValueInOtherBytes", "{ \"best\" : 1 }", 1, 1}),
                         [](const testing::TestParamInfo<Rewrite>& info) { return std::string(info.param.name); });

// A value of another kind than its reader expects reads as missing, so the reader's
// default applies, and is logged once until the key is written again.
TEST(LocalStore, WrongKindReadsAsMissingAndIsLoggedOnce) {
    using Kind = LocalStore::Kind;
    struct Case {
        Kind kind;
        json right;
        json wrong;
    };
    const Case cases[] = {
        {Kind::Boolean, false, "no"},
        {Kind::Number, 2.5, true},
        {Kind::String, "ENG", 7},
        {Kind::Object, json{{"id", 1}}, json::array({1})},
    };
    LocalStore store("settings");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wrong.dump());
        store.set("value", c.wrong);
        test::TraceCapture trace;
        EXPECT_EQ(store.get("value", c.kind), std::nullopt);
        EXPECT_EQ(store.get("value", c.kind), std::nullopt);
        EXPECT_EQ(store.get("value"), c.wrong);
        EXPECT_EQ(linesContaining(trace, "value"), 1u);
        EXPECT_EQ(trace.lines().size(), 1u);

        store.set("value", c.right);
        EXPECT_EQ(store.get("value", c.kind), c.right);
        EXPECT_EQ(store.get("missing", c.kind), std::nullopt);
        EXPECT_EQ(trace.lines().size(), 1u);
    }
}

// ---- Generations -----------------------------------------------------------------------

namespace {

fs::path storeFile(const std::string& name) { return LocalStore::dataFolder() / LocalStore::fileNameFor(name); }

fs::path previousFile(const std::string& name) {
    fs::path previous = storeFile(name);
    previous += ".previous";
    return previous;
}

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

// ---- Size and shape ------------------------------------------------------------------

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
