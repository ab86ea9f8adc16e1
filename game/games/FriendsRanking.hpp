#pragma once
#include <string>

#include "framework/extensions/IAmbrixFaceBookInterface.hpp"

namespace ambrix {
class AmbrixFaceBookUser;
}

namespace game {

// Orders the friends who play by their best score in one pack and mode, highest first.
// Scores come from outside data: one that is not a finite number ranks as 0. The sort is
// stable, so friends with equal scores keep the order the connection gave them.
class FriendsRanking {
public:
    static double scoreOf(const ambrix::AmbrixFaceBookUser& user, const std::string& packId, const std::string& modeId);
    // Sorts the list in place; the connection's own list is meant.
    static void rank(ambrix::IAmbrixFaceBookInterface::FriendList& friends, const std::string& packId,
                     const std::string& modeId);
};

}  // namespace game
