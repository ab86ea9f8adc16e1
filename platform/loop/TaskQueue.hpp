#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

namespace platform {

// "A later turn" of the main thread: work posted now runs at the start of the next pass
// of the loop, never inside the call that posted it. Tasks posted while the queue drains
// wait for the following pass. A drain started from inside a task (a nested pump) runs
// what was posted before it started, still in posting order, and the outer drain then
// stops at its own boundary.
class TaskQueue {
public:
    void post(std::function<void()> task);
    std::size_t drain();
    bool empty() const { return _tasks.empty(); }

private:
    std::deque<std::pair<std::uint64_t, std::function<void()>>> _tasks;
    std::uint64_t _nextTicket = 0;
};

}  // namespace platform
