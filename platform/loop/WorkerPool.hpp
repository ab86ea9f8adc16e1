#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace platform {

// Threads for pure work that the main thread would otherwise do itself: decoding pictures
// and sounds at load. A job gets copies or shared ownership of its inputs and hands its
// result back through the future it returns; it touches nothing of the main thread's.
// Callers keep the frame order of the loop by waiting on the future at the point where
// they would have done the work themselves, so only the time it takes changes.
//
// Invariant: the destructor finishes every job already submitted before the threads
// end, so no job outlives the pool and no future is left without a value.
// Where no thread can be started, each job runs inside submit().
class WorkerPool {
public:
    // `threads` 0 picks one thread per core (at least one).
    explicit WorkerPool(std::size_t threads = 0);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    template <class Job>
    auto submit(Job job) -> std::future<std::invoke_result_t<Job&>> {
        using Result = std::invoke_result_t<Job&>;
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
        auto result = task->get_future();
        enqueue([task] { (*task)(); });
        return result;
    }

    std::size_t threadCount() const { return _threads.size(); }

private:
    void enqueue(std::function<void()> job);
    void work();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace platform
