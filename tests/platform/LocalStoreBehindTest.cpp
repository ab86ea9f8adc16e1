#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <future>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/store/LocalStore.hpp"
#include "platform/store/StoreFile.hpp"

namespace fs = std::filesystem;
using nlohmann::json;
using platform::LocalStore;

namespace {

// A store that writes behind and notes the thread that puts each write in place. Held,
// its writes wait until the test lets them go, so the changes made meanwhile pile up.
class WatchedStore : public LocalStore {
public:
    enum class Start { Writing, Held };

    explicit WatchedStore(Start start = Start::Writing) : LocalStore("player", Writes::Behind) {
        if (start == Start::Writing) release();
    }
    ~WatchedStore() override {
        release();
        waitUntilWritten();  // no write of the writer's may call in once this part is gone
    }
    void release() { std::call_once(_released, [this] { _gate.set_value(); }); }
    std::vector<std::thread::id> writers() {
        std::lock_guard lock(_mutex);
        return _writers;
    }

protected:
    bool replaceStoreFile(const fs::path& temporary) override {
        _opened.wait();
        {
            std::lock_guard lock(_mutex);
            _writers.push_back(std::this_thread::get_id());
        }
        return LocalStore::replaceStoreFile(temporary);
    }

private:
    std::promise<void> _gate;
    std::shared_future<void> _opened = _gate.get_future().share();
    std::once_flag _released;
    std::mutex _mutex;
    std::vector<std::thread::id> _writers;
};

json onDisk(const fs::path& file) {
    auto reading = platform::store_file::read(file, LocalStore::MAX_FILE_BYTES);
    return reading.values.is_object() ? reading.values : json::object();
}

}  // namespace

TEST(LocalStoreBehind, ChangesMadeDuringAWriteCoalesceAndTheLastReachesTheDisk) {
    WatchedStore store(WatchedStore::Start::Held);
    for (int coins = 1; coins <= 100; ++coins) store.set("coins", coins);
    store.release();
    store.waitUntilWritten();
    EXPECT_LE(store.writers().size(), 2u);  // the one held, and the newest of what came meanwhile
    EXPECT_EQ(onDisk(store.path()).value("coins", json()), json(100));
}

// The owner's thread never waits on the disk for a change; a write of both generations,
// which something outside acts on, is the owner's own.
TEST(LocalStoreBehind, ChangesAreWrittenOffTheOwnersThreadAndBothGenerationsOnIt) {
    WatchedStore store;
    store.set("coins", 1);
    store.set("coins", 2);
    store.waitUntilWritten();
    const auto behind = store.writers();
    ASSERT_FALSE(behind.empty());
    EXPECT_TRUE(std::none_of(behind.begin(), behind.end(), [](std::thread::id id) { return id == std::this_thread::get_id(); }));

    store.set("orders", json::array({"GPA.1"}));
    EXPECT_TRUE(store.flushBothGenerations());
    EXPECT_EQ(store.writers().back(), std::this_thread::get_id());
    for (const fs::path& file : {store.path(), store.previousPath()})
        EXPECT_EQ(onDisk(file).value("orders", json()), json::array({"GPA.1"})) << file;
}

// The writer wakes on a change: nobody has to ask for it to reach the disk.
TEST(LocalStoreBehind, AChangeReachesTheDiskWithoutAnyoneWaitingForIt) {
    LocalStore store("player", LocalStore::Writes::Behind);
    store.set("coins", 7);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);  // far past any disk
    while (onDisk(store.path()).value("coins", json()) != json(7) && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(onDisk(store.path()).value("coins", json()), json(7));
}

// A child process plays (a change at every step) and credits a purchase every sixteenth
// step, telling the test each credit once it is written; it is killed at a random instant.
// Every file left then reads whole, and every credit told is in the store.
TEST(LocalStoreBehind, AKillAtARandomInstantLeavesEveryFileWholeAndEveryCreditTold) {
    std::mt19937 random(24);
    std::uniform_int_distribution<int> instant(1000, 40000);  // microseconds
    int creditsTold = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int told[2];
        ASSERT_EQ(pipe(told), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(told[0]);
            LocalStore store("player", LocalStore::Writes::Behind);
            json orders = store.get("orders").value_or(json::array());
            for (int step = 0;; ++step) {
                store.set("coins", step);
                if (step % 16 != 0) continue;
                const std::string order = std::to_string(round) + "." + std::to_string(step);
                orders.push_back(order);
                store.set("orders", orders);
                if (!store.flushBothGenerations()) _exit(1);
                const std::string line = order + "\n";
                if (write(told[1], line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(1);
            }
        }
        close(told[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(instant(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself";
        std::string credited;
        char buffer[4096];
        for (ssize_t got; (got = read(told[0], buffer, sizeof buffer)) > 0;) credited.append(buffer, static_cast<std::size_t>(got));
        close(told[0]);

        const fs::path file = LocalStore::dataFolder() / LocalStore::fileNameFor("player");
        for (fs::path generation : {file, fs::path(file.string() + ".previous")}) {
            if (!fs::exists(generation)) continue;
            EXPECT_EQ(platform::store_file::read(generation, LocalStore::MAX_FILE_BYTES).outcome,
                      platform::store_file::Reading::Outcome::Read)
                << generation;
        }
        const json orders = LocalStore("player").get("orders").value_or(json::array());
        std::istringstream lines(credited);
        for (std::string order; std::getline(lines, order); ++creditsTold)
            EXPECT_NE(std::find(orders.begin(), orders.end(), json(order)), orders.end()) << order;
    }
    EXPECT_GT(creditsTold, 0) << "no kill came after a credit";
}
