#pragma once
#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace assetgen {

// Runs independent jobs on every core and hands their results back in job order, so
// what is generated never depends on how the threads were scheduled. A job that throws
// stops the hand-out of further jobs and the first exception is rethrown on the caller's
// thread once every worker has finished.
class ParallelJobs {
public:
    template <typename Result>
    static std::vector<Result> run(const std::vector<std::function<Result()>>& jobs) {
        std::vector<Result> results(jobs.size());
        std::atomic<std::size_t> next{0};
        std::exception_ptr failure;
        std::mutex failureLock;
        auto work = [&] {
            for (std::size_t index = next++; index < jobs.size(); index = next++) {
                try {
                    results[index] = jobs[index]();
                } catch (...) {
                    const std::lock_guard<std::mutex> guard(failureLock);
                    if (!failure) failure = std::current_exception();
                    next = jobs.size();
                }
            }
        };
        const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, std::max<std::size_t>(jobs.size(), 1));
        {
            std::vector<std::jthread> workers;
            for (std::size_t i = 0; i < threads; ++i) workers.emplace_back(work);
        }
        if (failure) std::rethrow_exception(failure);
        return results;
    }
};

}  // namespace assetgen
