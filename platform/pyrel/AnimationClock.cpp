#include "platform/pyrel/AnimationClock.hpp"

#include <algorithm>

namespace pyrel {

// Removal only empties a slot while an advance walks the list, so the walk's indices stay
// valid; emptied and expired slots are swept once no advance is running.

void AnimationClock::add(const std::shared_ptr<Animatable>& member) {
    if (!member || contains(member.get())) return;
    _members.push_back(member);
}

void AnimationClock::remove(const Animatable* member) {
    for (auto& slot : _members) {
        if (slot.lock().get() == member) slot.reset();
    }
    sweep();
}

bool AnimationClock::contains(const Animatable* member) const {
    if (member == nullptr) return false;
    return std::any_of(_members.begin(), _members.end(),
                       [member](const auto& slot) { return slot.lock().get() == member; });
}

void AnimationClock::advanceTime(double seconds) {
    ++_advancing;
    // Members added by a member's advance sit past `count` and wait for the next call.
    const std::size_t count = _members.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The lock keeps the member alive while it runs, even if a handler drops it.
        if (auto member = _members[i].lock()) member->advanceTime(seconds);
    }
    --_advancing;
    sweep();
}

void AnimationClock::clear() {
    for (auto& slot : _members) slot.reset();
    sweep();
}

std::size_t AnimationClock::size() const {
    return static_cast<std::size_t>(
        std::count_if(_members.begin(), _members.end(), [](const auto& slot) { return !slot.expired(); }));
}

void AnimationClock::sweep() {
    if (_advancing > 0) return;
    std::erase_if(_members, [](const auto& slot) { return slot.expired(); });
}

}  // namespace pyrel
