/*
 * Keeps listeners by event name and calls them in the order they were added. Adding one hands back
 * a Subscription that refers weakly to the table, so it may outlive the dispatcher. Changes
 * replace a name's list, so a dispatch under way keeps walking the list it started with.
 */
#include "platform/events/EventDispatcher.hpp"

#include <algorithm>

namespace platform {
namespace detail {

// Each name's listeners are kept as an immutable list replaced on every change, so a
// dispatch takes its snapshot by copying one pointer.
struct ListenerTable {
    using List = std::vector<std::shared_ptr<ListenerEntry>>;
    // A name with no listeners has no entry here, so a null list is the one sign of "nobody
    // listens".
    std::unordered_map<std::string, std::shared_ptr<const List>> lists;

    std::shared_ptr<const List> listFor(const std::string& type) const {
        auto found = lists.find(type);
        return found == lists.end() ? nullptr : found->second;
    }

    void add(const std::string& type, std::shared_ptr<ListenerEntry> entry) {
        // The current list may be in use by a running dispatch, so the change goes into a copy; a
        // listener added meanwhile is first called by the next dispatch.
        auto next = std::make_shared<List>();
        if (auto current = listFor(type)) *next = *current;
        next->push_back(std::move(entry));
        lists[type] = std::move(next);
    }

    void remove(const std::string& type, const ListenerEntry* entry) {
        auto current = listFor(type);
        if (!current) return;
        auto next = std::make_shared<List>();
        next->reserve(current->size());
        std::copy_if(current->begin(), current->end(), std::back_inserter(*next),
                     [entry](const auto& candidate) { return candidate.get() != entry; });
        if (next->empty()) {
            // Storing an empty list instead would make hasEventListener answer true.
            lists.erase(type);
        } else {
            lists[type] = std::move(next);
        }
    }
};

}  // namespace detail

const EventData& Event::record() const {
    // One shared empty record lets the reference stay valid when the event carries no data.
    static const EventData empty;
    return data ? *data : empty;
}

Subscription::Subscription(std::weak_ptr<detail::ListenerTable> table, std::string type,
                           std::shared_ptr<detail::ListenerEntry> entry)
    : _table(std::move(table)), _type(std::move(type)), _entry(std::move(entry)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // The old listener is dropped before the new one is taken over. Moving leaves the other's
        // entry null, so its own release does nothing.
        release();
        _table = std::move(other._table);
        _type = std::move(other._type);
        _entry = std::move(other._entry);
    }
    return *this;
}

Subscription::~Subscription() { release(); }

// Takes the listener out of the table, but a dispatch already running still calls it. The entry is
// kept so that release can still mark it; a second call finds no table and does nothing.
void Subscription::remove() {
    if (!_entry) return;
    if (auto table = _table.lock()) table->remove(_type, _entry.get());
    _table.reset();
}

bool Subscription::active() const { return _entry && !_table.expired(); }

void Subscription::release() {
    if (!_entry) return;
    // Marked first, so a running dispatch that still holds this entry skips it: whatever the
    // listener captured may be going away with the owner.
    _entry->ownerGone = true;
    remove();
    _entry.reset();
}

EventDispatcher::EventDispatcher() : _table(std::make_shared<detail::ListenerTable>()) {}
EventDispatcher::~EventDispatcher() = default;

// The caller must keep the returned Subscription, since destroying it removes the listener.
Subscription EventDispatcher::addEventListener(const std::string& type, Listener listener) {
    auto entry = std::make_shared<detail::ListenerEntry>();
    entry->listener = std::move(listener);
    _table->add(type, entry);
    return Subscription(_table, type, std::move(entry));
}

void EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles,
                                        std::shared_ptr<const EventData> data) {
    auto snapshot = _table->listFor(type);
    if (!snapshot) return;
    Event event{type, bubbles, std::move(data)};
    // The snapshot keeps every entry alive until the dispatch ends, even if this
    // dispatcher is destroyed by one of its listeners.
    for (const auto& entry : *snapshot) {
        // Checked just before each call, as an earlier listener in this same dispatch may have
        // destroyed a later one's Subscription.
        if (!entry->ownerGone) entry->listener(event);
    }
}

void EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles, EventData data) {
    // The record is moved once into shared storage, and all listeners then read that one copy.
    dispatchEventWith(type, bubbles, std::make_shared<const EventData>(std::move(data)));
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return _table->listFor(type) != nullptr;
}

std::size_t EventDispatcher::listenerCount(const std::string& type) const {
    auto list = _table->listFor(type);
    return list ? list->size() : 0;
}

}  // namespace platform
