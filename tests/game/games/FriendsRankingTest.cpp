/*
 * Checks that FriendsRanking::rank reorders a friend list in place by the score of one pack and
 * mode. Friends get their starting positions as ids, so the ids read back afterwards show where
 * each one moved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "framework/extensions/structure/AmbrixFaceBookUser.hpp"
#include "game/games/FriendsRanking.hpp"
#include "tests/support/CaseName.hpp"

using game::FriendsRanking;

namespace {

// Ordered comparisons with NaN are false, so sorting on raw scores would have no consistent order.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

struct RankCase {
    const char* name;
    std::vector<double> scores;  // friend i has id "i"
    std::vector<std::string> ranked;
};

class Ranking : public testing::TestWithParam<RankCase> {};

// Highest first; a score that is not a finite number ranks as 0; equal scores keep the
// connection's order.
TEST_P(Ranking, OrdersByScoreStably) {
    const RankCase& c = GetParam();
    ambrix::IAmbrixFaceBookInterface::FriendList friends;
    for (std::size_t i = 0; i < c.scores.size(); ++i) {
        friends.push_back(ambrix::AmbrixFaceBookUser::fromObject({{"id", std::to_string(i)}}));
        friends.back()->setScore("2", "easy", c.scores[i]);
        // These fall as 1000, 999, 998, so ranking by the wrong mode would leave the starting
        // order and fail.
        friends.back()->setScore("2", "hard", 1000 - static_cast<double>(i));  // another mode does not count
    }
    FriendsRanking::rank(friends, "2", "easy");
    std::vector<std::string> ids;
    for (const auto& user : friends) ids.push_back(*user->id());
    EXPECT_EQ(ids, c.ranked);
}

// For example, {NaN, 2, 0, NaN} ranks as {0, 2, 0, 0}: friend 1 leads, then 0, 2, 3 in their
// starting order.
const RankCase RANK_CASES[] = {
    {"highest first", {3, 40, 7}, {"1", "2", "0"}},
    {"equal scores keep their order", {5, 9, 5, 5}, {"1", "0", "2", "3"}},
    {"not a number ranks as 0", {NaN, 2, 0, NaN}, {"1", "0", "2", "3"}},
    {"infinities rank as 0", {-INF, INF, 1}, {"2", "0", "1"}},
};

INSTANTIATE_TEST_SUITE_P(Friends, Ranking, testing::ValuesIn(RANK_CASES),
                         [](const auto& info) { return test::caseName(info.param.name); });

}  // namespace
