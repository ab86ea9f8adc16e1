/*
 * Sorts the friend list in place, reading both scores through scoreOf at each comparison.
 */
#include "game/games/FriendsRanking.hpp"

#include <algorithm>
#include <cmath>

#include "framework/extensions/structure/AmbrixFaceBookUser.hpp"

namespace game {

double FriendsRanking::scoreOf(const ambrix::AmbrixFaceBookUser& user, const std::string& packId,
                               const std::string& modeId) {
    const double score = user.getScore(packId, modeId);
    // NaN compares false with everything, itself included, which would break the strict ordering
    // std::stable_sort needs; without this its result would be undefined.
    return std::isfinite(score) ? score : 0;
}

void FriendsRanking::rank(ambrix::IAmbrixFaceBookInterface::FriendList& friends, const std::string& packId,
                          const std::string& modeId) {
    std::stable_sort(friends.begin(), friends.end(), [&](const auto& left, const auto& right) {
        // A missing record ranks as a score of 0.
        const double a = left ? scoreOf(*left, packId, modeId) : 0;
        const double b = right ? scoreOf(*right, packId, modeId) : 0;
        return a > b;
    });
}

}  // namespace game
