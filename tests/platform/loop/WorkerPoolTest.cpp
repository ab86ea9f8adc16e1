/*
 * Checks that jobs given to a WorkerPool run in parallel, hand their own result or exception back
 * through a future, and are all finished before the pool's destructor returns.
 */
#include "platform/loop/WorkerPool.hpp"

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(WorkerPool, EveryJobHandsBackItsOwnResult) {
    platform::WorkerPool pool(4);
    std::vector<std::future<std::string>> results;
    for (int i = 0; i < 64; ++i) results.push_back(pool.submit([i] { return std::to_string(i * i); }));
    for (int i = 0; i < 64; ++i) EXPECT_EQ(results[static_cast<std::size_t>(i)].get(), std::to_string(i * i));
}

TEST(WorkerPool, JobsRunAtTheSameTime) {
    // Two jobs that each wait for the other can only both finish when they run at once.
    platform::WorkerPool pool(2);
    std::atomic<int> arrived{0};
    auto meet = [&arrived] {
        arrived.fetch_add(1);
        // The deadline turns a pool that runs jobs one by one into a failed test, since the first
        // job would otherwise wait for ever.
        auto deadline = std::chrono::steady_clock::now() + 10s;
        while (arrived.load() < 2 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        return arrived.load() == 2;
    };
    auto first = pool.submit(meet);
    auto second = pool.submit(meet);
    EXPECT_TRUE(first.get());
    EXPECT_TRUE(second.get());
}

TEST(WorkerPool, DestructionFinishesTheQueuedJobs) {
    std::future<int> last;
    std::atomic<int> ran{0};
    {
        platform::WorkerPool pool(1);
        for (int i = 0; i < 20; ++i) pool.submit([&ran] { std::this_thread::sleep_for(1ms); return ran.fetch_add(1); });
        // With a single worker this job runs after the 20 before it, so it reads 20. Their futures
        // are dropped at once, which must neither cancel nor skip them.
        last = pool.submit([&ran] { return ran.load(); });
    }
    EXPECT_EQ(ran.load(), 20);
    EXPECT_EQ(last.get(), 20);
}

TEST(WorkerPool, AJobThatThrowsReportsThroughItsFuture) {
    platform::WorkerPool pool(1);
    auto failing = pool.submit([]() -> int { throw std::runtime_error("bad page"); });
    // The one worker has to outlive the exception to run this job.
    auto fine = pool.submit([] { return 7; });
    EXPECT_THROW(failing.get(), std::runtime_error);
    EXPECT_EQ(fine.get(), 7);
}

}  // namespace
