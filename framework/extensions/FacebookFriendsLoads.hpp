#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/extensions/IAmbrixFaceBookInterface.hpp"

namespace ambrix {

// The friends loads of one connection. Each load has a generation number; starting a new
// one supersedes any still running, whose pages are then dropped, and its callers wait for
// the new one instead. Only the newest load reports: one "on_friend_list_ready" on the
// connection, then each waiting caller's handler exactly once. So no friend is ever
// listed twice and no caller is left without an answer.
class FacebookFriendsLoads {
public:
    using FriendList = IAmbrixFaceBookInterface::FriendList;

    // Starts a load; a first page replaces the list (a caller holding the old one keeps
    // its contents). Gives the load's generation.
    std::uint64_t begin(IAmbrixFaceBookInterface::FriendListHandler onList, IAmbrixFaceBookInterface::ErrorHandler onError,
                        bool firstPage);
    bool isNewest(std::uint64_t generation) const { return generation == _generation; }
    // Adds a friend to the newest load's list.
    void add(const nlohmann::json& user);

    // The newest load is over, complete or not.
    void complete(platform::EventDispatcher& connection);
    void fail(platform::EventDispatcher& connection);

    const std::shared_ptr<FriendList>& list() const { return _friendsWhoPlayTooArr; }

private:
    struct Waiter {
        IAmbrixFaceBookInterface::FriendListHandler onList;
        IAmbrixFaceBookInterface::ErrorHandler onError;
    };
    std::vector<Waiter> takeWaiters(platform::EventDispatcher& connection);

    std::uint64_t _generation = 0;
    std::vector<Waiter> _waiters;
    std::shared_ptr<FriendList> _friendsWhoPlayTooArr = std::make_shared<FriendList>();
};

}  // namespace ambrix
