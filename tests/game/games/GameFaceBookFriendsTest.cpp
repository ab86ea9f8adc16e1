#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/extensions/FacebookGraphPaths.hpp"
#include "framework/extensions/IAmbrixFaceBookInterface.hpp"
#include "framework/extensions/platform/FacebookExtension.hpp"
#include "framework/extensions/structure/AmbrixFaceBookUser.hpp"
#include "framework/ui/AmbrixGameMultilanguageTextField.hpp"
#include "game/GameEngine.hpp"
#include "game/GameStore.hpp"
#include "game/games/GameFaceBookFriends.hpp"
#include "platform/pyrel/Image.hpp"
#include "platform/pyrel/TextField.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/SocialWorld.hpp"

using game::GameFaceBookFriends;
using game::GameStore;
using nlohmann::json;
using test::SocialWorld;
using Friends = std::vector<std::pair<std::string, std::string>>;

namespace {

constexpr const char* PACK = "1";
constexpr const char* MODE = "easy";

// A saved player record holding one best score, as the friend's game saves it.
json recordWith(double score, double crystals = 5) {
    return {{"so_crystal", crystals}, {"so_pack", {{PACK, {{"so_mode", {{MODE, {{"so_score", score}}}}}}}}}};
}

ambrix::IAmbrixFaceBookInterface& connection() { return ambrix::AmbrixGameFrameworkAddons::instance().facebook(); }

std::shared_ptr<ambrix::AmbrixFaceBookUser> friendWith(const std::string& id) {
    for (const auto& user : *connection().friendsWhoPlayToo()) {
        if (user->id() == id) return user;
    }
    return nullptr;
}

void dispatchOnConnection(const char* type) { connection().dispatchEventWith(type); }

std::size_t friendsLoads(const test::ScriptedFacebook& facebook) {
    std::size_t loads = 0;
    for (const auto& path : facebook.graphPaths()) loads += path == ambrix::FacebookGraphPaths::MY_FRIENDS ? 1 : 0;
    return loads;
}

// The friends' copies give every friend named a score per pack and mode: a key that
// names no friend is skipped, a copy that is no JSON counts as empty (scores 0), a friend
// the answer does not name keeps the scores it had.
TEST(SocialFriends, FriendsScoresComeFromTheServersCopies) {
    SocialWorld world(test::Facebook::LoggedIn);
    ASSERT_TRUE(world.started());
    world.friendsDataAnswers(SocialWorld::resultOf({{"2", recordWith(44).dump()}, {"3", recordWith(55).dump()}}));
    world.knowPlayerAndFriends({{"1", "Ann"}, {"2", "Bob"}, {"3", "Cid"}});
    EXPECT_EQ(world.requestsTo("/friends?"), 1u);
    EXPECT_EQ(friendWith("2")->getScore(PACK, MODE), 44);
    EXPECT_EQ(friendWith("3")->getScore(PACK, MODE), 55);
    EXPECT_EQ(friendWith("3")->getScore("6", "hard"), 0) << "every pack and mode is set";

    world.friendsDataAnswers(SocialWorld::resultOf(
        {{"99", recordWith(5).dump()}, {"1", recordWith(70).dump()}, {"2", "{not json"}}));
    dispatchOnConnection("on_friend_list_ready");
    SocialWorld::settle();
    EXPECT_EQ(friendWith("1")->getScore(PACK, MODE), 70);
    EXPECT_EQ(friendWith("2")->getScore(PACK, MODE), 0);
    EXPECT_EQ(friendWith("3")->getScore(PACK, MODE), 55);

    // A failed request and an answer without "result" change nothing.
    world.friendsDataAnswers(std::nullopt);
    dispatchOnConnection("on_friend_list_ready");
    SocialWorld::settle();
    world.friendsDataAnswers(json{{"error", "x"}}.dump());
    dispatchOnConnection("on_friend_list_ready");
    SocialWorld::settle();
    EXPECT_EQ(friendWith("1")->getScore(PACK, MODE), 70);
    EXPECT_EQ(world.requestsTo("/friends?"), 4u);
}

// Coming back to the foreground reloads a friends list older than five minutes, and
// nothing before the first list.
TEST(SocialFriends, TheListIsReloadedInTheForegroundAfterFiveMinutes) {
    SocialWorld world(test::Facebook::LoggedIn);
    ASSERT_TRUE(world.started());
    auto& hub = ambrix::AmbrixGameFrameworkAddons::instance();
    auto& friends = GameFaceBookFriends::instance();
    hub.dispatchEventWith("pyrel_active");
    EXPECT_FALSE(friends.updateTime());

    world.knowPlayerAndFriends({{"1", "Ann"}});
    ASSERT_EQ(friendsLoads(*world.facebook), 1u);
    const auto arrived = *friends.updateTime();
    world.clock().advance(4 * 60 * 1000);
    hub.dispatchEventWith("pyrel_active");
    EXPECT_EQ(friendsLoads(*world.facebook), 1u);
    EXPECT_EQ(*friends.updateTime(), arrived);

    world.clock().advance(2 * 60 * 1000);
    hub.dispatchEventWith("pyrel_active");
    EXPECT_EQ(friendsLoads(*world.facebook), 2u);
    EXPECT_EQ(*friends.updateTime(), arrived + 6 * 60 * 1000);
}

// A picture is downloaded once per user; one that arrives after its rows were let go is
// dropped from the screen but kept for the next display.
TEST(SocialFriends, PicturesLoadOnceAndOnesArrivingLateAreDropped) {
    SocialWorld world(test::Facebook::LoggedIn);
    ASSERT_TRUE(world.started());
    world.picturesAre(0xCC3366FF);
    world.knowPlayerAndFriends({{"1", "Ann"}});
    auto& friends = GameFaceBookFriends::instance();

    world.http.hold();
    {
        auto rows = friends.getFriendsItems(PACK, MODE);
        ASSERT_EQ(rows.size(), 2u);
    }
    world.http.release();
    SocialWorld::settle();
    EXPECT_TRUE(friends.pictures().cached("1"));
    EXPECT_TRUE(friends.pictures().cached(SocialWorld::PLAYER_ID));
    const auto fetched = world.requestsTo(SocialWorld::PICTURES);
    EXPECT_EQ(fetched, 2u);

    auto rows = friends.getFriendsItems(PACK, MODE);
    EXPECT_EQ(world.requestsTo(SocialWorld::PICTURES), fetched) << "the second display uses the cache";
    ASSERT_EQ(rows.size(), 2u);
    bool hasPicture = false;
    for (const auto& child : rows[1]->children()) {
        auto image = std::dynamic_pointer_cast<pyrel::Image>(child);
        hasPicture = hasPicture || (image && image->texture() == friends.pictures().cached("1"));
    }
    EXPECT_TRUE(hasPicture);
}

// A picture that fails to load is not cached: the next display asks again.
TEST(SocialFriends, AFailedPictureIsAskedForAgain) {
    SocialWorld world(test::Facebook::LoggedIn);
    ASSERT_TRUE(world.started());
    world.knowPlayerAndFriends({});
    world.http.answer(SocialWorld::PICTURES, "not a png");
    auto& friends = GameFaceBookFriends::instance();
    (void)friends.getFriendsItems(PACK, MODE);
    SocialWorld::settle();
    EXPECT_FALSE(friends.pictures().cached(SocialWorld::PLAYER_ID));
    (void)friends.getFriendsItems(PACK, MODE);
    SocialWorld::settle();
    EXPECT_EQ(world.requestsTo(SocialWorld::PICTURES), 2u);
}

}  // namespace
