#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/events/EventData.hpp"

namespace platform {

struct Event {
    std::string type;
    bool bubbles = false;
    std::shared_ptr<const EventData> data;  // may be empty

    const EventData& record() const;  // an empty record when there is no data
};

using Listener = std::function<void(const Event&)>;

namespace detail {
struct ListenerEntry {
    Listener listener;
    bool ownerGone = false;
};
struct ListenerTable;
}  // namespace detail

// Handle of one registration. remove() is removeEventListener: later dispatches skip the
// listener, while a dispatch already running still calls it. Destroying the handle means
// its owner is gone: from then on the listener is never called, not even by a running
// dispatch. The handle never keeps the dispatcher alive.
class Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

    void remove();
    bool active() const;

private:
    friend class EventDispatcher;
    Subscription(std::weak_ptr<detail::ListenerTable> table, std::string type,
                 std::shared_ptr<detail::ListenerEntry> entry);
    void release();

    std::weak_ptr<detail::ListenerTable> _table;
    std::string _type;
    std::shared_ptr<detail::ListenerEntry> _entry;
};

// String-named synchronous events. A dispatch delivers to the listeners registered for the
// name when it began, in registration order; one added during it waits for the next;
// nested dispatches run to their end first.
class EventDispatcher {
public:
    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    [[nodiscard]] Subscription addEventListener(const std::string& type, Listener listener);
    void dispatchEventWith(const std::string& type, bool bubbles = false,
                           std::shared_ptr<const EventData> data = nullptr);
    void dispatchEventWith(const std::string& type, bool bubbles, EventData data);
    bool hasEventListener(const std::string& type) const;
    std::size_t listenerCount(const std::string& type) const;

private:
    std::shared_ptr<detail::ListenerTable> _table;
};

}  // namespace platform
