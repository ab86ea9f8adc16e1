#include "platform/loop/TaskQueue.hpp"

namespace platform {

void TaskQueue::post(std::function<void()> task) {
    if (task) _tasks.emplace_back(_nextTicket++, std::move(task));
}

std::size_t TaskQueue::drain() {
    // Each task carries the ticket it was posted with; this drain runs only tickets issued
    // before it began.
    const std::uint64_t end = _nextTicket;
    std::size_t ran = 0;
    while (!_tasks.empty() && _tasks.front().first < end) {
        auto task = std::move(_tasks.front().second);
        _tasks.pop_front();
        ++ran;
        task();
    }
    return ran;
}

}  // namespace platform
