#include "framework/extensions/FacebookFriendsLoads.hpp"

#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/extensions/structure/AmbrixFaceBookUser.hpp"

namespace ambrix {

std::uint64_t FacebookFriendsLoads::begin(IAmbrixFaceBookInterface::FriendListHandler onList,
                                          IAmbrixFaceBookInterface::ErrorHandler onError, bool firstPage) {
    if (firstPage) _friendsWhoPlayTooArr = std::make_shared<FriendList>();
    _waiters.push_back({std::move(onList), std::move(onError)});
    return ++_generation;
}

// Entries that are no user object would only list a nameless friend; they are skipped.
void FacebookFriendsLoads::add(const nlohmann::json& user) {
    if (user.is_object()) _friendsWhoPlayTooArr->push_back(AmbrixFaceBookUser::fromObject(user));
}

// Taken before anyone hears, so a listener or handler that reloads starts afresh.
std::vector<FacebookFriendsLoads::Waiter> FacebookFriendsLoads::takeWaiters(platform::EventDispatcher& connection) {
    std::vector<Waiter> waiters = std::move(_waiters);
    _waiters.clear();
    ++_generation;  // whatever of this load is still under way reports nothing more
    connection.dispatchEventWith(AmbrixGameFrameworkAddonsEvents::FACEBOOK_ON_FRINEDS_LIST_READY);
    return waiters;
}

void FacebookFriendsLoads::complete(platform::EventDispatcher& connection) {
    auto list = _friendsWhoPlayTooArr;
    for (auto& waiter : takeWaiters(connection)) {
        if (waiter.onList) waiter.onList(list);
    }
}

void FacebookFriendsLoads::fail(platform::EventDispatcher& connection) {
    for (auto& waiter : takeWaiters(connection)) {
        if (waiter.onError) waiter.onError(IAmbrixFaceBookInterface::FRIENDS_ERROR);
    }
}

}  // namespace ambrix
