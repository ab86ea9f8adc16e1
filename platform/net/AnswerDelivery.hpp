#pragma once
#include <memory>

#include "platform/loop/TaskQueue.hpp"
#include "platform/net/HttpClient.hpp"

namespace platform {

// Hands an HTTP client's answers to their callers on a later turn of the task queue, never
// inside the call that asked, and only while the client (which holds this) lives.
class AnswerDelivery {
public:
    explicit AnswerDelivery(TaskQueue& tasks) : _tasks(tasks) {}

    void deliver(HttpClient::ResponseCallback done, HttpResponse response) {
        if (!done) return;
        std::weak_ptr<bool> alive = _alive;
        _tasks.post([alive, callback = std::move(done), response = std::move(response)]() mutable {
            if (!alive.expired()) callback(std::move(response));
        });
    }

private:
    TaskQueue& _tasks;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace platform
