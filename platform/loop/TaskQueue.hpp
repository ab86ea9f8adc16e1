#pragma once
#include <deque>
#include <functional>

namespace platform {

// "A later turn" of the main thread: work posted now runs at the start of the next pass
// of the loop, never inside the call that posted it. Tasks posted while the queue drains
// wait for the following pass.
class TaskQueue {
public:
    void post(std::function<void()> task);
    std::size_t drain();
    bool empty() const { return _tasks.empty(); }

private:
    std::deque<std::function<void()>> _tasks;
};

}  // namespace platform
