#include "platform/loop/TaskQueue.hpp"

namespace platform {

void TaskQueue::post(std::function<void()> task) { _tasks.push_back(std::move(task)); }

std::size_t TaskQueue::drain() {
    std::size_t due = _tasks.size();
    for (std::size_t i = 0; i < due; ++i) {
        auto task = std::move(_tasks.front());
        _tasks.pop_front();
        task();
    }
    return due;
}

}  // namespace platform
