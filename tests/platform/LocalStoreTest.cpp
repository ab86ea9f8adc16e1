#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/store/CorruptCopies.hpp"
#include "platform/store/LocalStore.hpp"
#include "tests/support/StoreFiles.hpp"
#include "tests/support/TraceCapture.hpp"

namespace fs = std::filesystem;
using nlohmann::json;
using platform::LocalStore;
using namespace test::store_files;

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
