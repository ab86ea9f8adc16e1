#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/store/LocalStore.hpp"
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

TEST(LocalStore, WritesLeaveOnlyTheStoreFile) {
    LocalStore store("save");
    for (int i = 0; i < 5; ++i) store.set("turn", i);
    store.remove("turn");
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(namesIn(LocalStore::dataFolder()), (std::set<std::string>{store.path().filename().string()}));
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
