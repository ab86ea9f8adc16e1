#include "platform/loop/WorkerPool.hpp"

#include <algorithm>
#include <system_error>

namespace platform {

WorkerPool::WorkerPool(std::size_t threads) {
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    _threads.reserve(threads);
    try {
        for (std::size_t i = 0; i < threads; ++i) _threads.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
        // A host without threads (a browser page) does the work where it is asked for,
        // with what threads there are; the futures hold the same values.
    }
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (auto& thread : _threads) thread.join();
}

void WorkerPool::enqueue(std::function<void()> job) {
    if (_threads.empty()) {
        job();
        return;
    }
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void WorkerPool::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            // Jobs queued before the pool began to stop still run, so every future gets its value.
            if (_jobs.empty()) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        job();
    }
}

}  // namespace platform
