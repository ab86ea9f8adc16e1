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
#include "framework/forms/AmbrixGameFrameworkFormManager.hpp"
#include "framework/ui/AmbrixGameMultilanguageButton.hpp"
#include "framework/ui/AmbrixGameMultilanguageTextField.hpp"
#include "game/GameEngine.hpp"
#include "game/GameStore.hpp"
#include "game/forms/GameCompleteForm.hpp"
#include "game/games/GameFaceBookButton.hpp"
#include "game/games/GameFaceBookFriends.hpp"
#include "platform/pyrel/Button.hpp"
#include "platform/pyrel/Image.hpp"
#include "platform/pyrel/TextField.hpp"
#include "platform/pyrel/Texture.hpp"
#include "tests/support/CaseName.hpp"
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
constexpr double CONNECT_REWARD = 50;  // game.xml: bonuses/connect/crystals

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

struct MergeCase {
    const char* name;
    double deviceCrystals;  // before the login's reward
    double deviceScore;
    std::optional<json> saved;  // the server's copy of the player; none: not filed yet
    bool savedAsText;
    double crystals;
    double score;
};

class MergeAfterLogin : public testing::TestWithParam<MergeCase> {};

// A login through the social button grants its reward, the connect that follows merges
// the server's copy: the higher best score, and the server's crystals plus the reward
// when that is more than the device holds.
TEST_P(MergeAfterLogin, KeepsTheBetterOfBothAndTheLoginsCrystals) {
    const MergeCase& c = GetParam();
    SocialWorld world;
    ASSERT_TRUE(world.started());
    auto& store = GameStore::instance();
    store.setCrystals(c.deviceCrystals);
    store.setScore(PACK, MODE, c.deviceScore);
    json result = json::object();
    if (c.saved) result[SocialWorld::PLAYER_ID] = c.savedAsText ? json(c.saved->dump()) : *c.saved;
    world.connectAnswers(SocialWorld::resultOf(result));

    std::vector<bool> answers;
    game::GameFaceBookButton::instance().login([&](bool in) { answers.push_back(in); });
    world.facebook->finishLogin(ambrix::FacebookExtension::LOGIN_DONE);
    SocialWorld::settle();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(store.getCrystals(), c.deviceCrystals + CONNECT_REWARD);
    EXPECT_EQ(GameFaceBookFriends::crystalsBonusAfterRestore(), CONNECT_REWARD);

    world.knowPlayerAndFriends({});
    EXPECT_EQ(world.requestsTo("/connect"), 1u);
    EXPECT_EQ(store.getCrystals(), c.crystals);
    EXPECT_EQ(store.getScore(PACK, MODE), c.score);
    EXPECT_EQ(GameFaceBookFriends::crystalsBonusAfterRestore(), 0) << "the connect that carried it used it";

    // A later connect (the profile loaded again) cannot grant the login's crystals twice.
    dispatchOnConnection("on_user_ready");
    SocialWorld::settle();
    EXPECT_EQ(world.requestsTo("/connect"), 2u);
    EXPECT_EQ(store.getCrystals(), c.crystals);
}

const MergeCase MERGE_CASES[] = {
    // 40 on the device, 50 granted: 90; the server holds 100, so 100 + 50.
    {"server richer adds the reward to its count", 40, 12, recordWith(30, 100), false, 150, 30},
    {"device richer keeps its count and its better score", 200, 12, recordWith(5, 100), false, 250, 12},
    {"copy sent as JSON text", 40, 0, recordWith(30, 100), true, 150, 30},
    {"no copy on the server keeps the device", 40, 12, std::nullopt, false, 90, 12},
};

INSTANTIATE_TEST_SUITE_P(Friends, MergeAfterLogin, testing::ValuesIn(MERGE_CASES),
                         [](const auto& info) { return test::caseName(info.param.name); });

// A failed connect restores nothing and keeps the pending crystals for the next one.
TEST(SocialFriends, AFailedConnectKeepsTheBonusForTheNextConnect) {
    SocialWorld world;
    ASSERT_TRUE(world.started());
    auto& store = GameStore::instance();
    store.setCrystals(0);
    world.connectAnswers(std::nullopt);
    game::GameFaceBookButton::instance().login();
    world.facebook->finishLogin(ambrix::FacebookExtension::LOGIN_DONE);
    world.knowPlayerAndFriends({});
    EXPECT_EQ(store.getCrystals(), CONNECT_REWARD);
    EXPECT_EQ(GameFaceBookFriends::crystalsBonusAfterRestore(), CONNECT_REWARD);

    json saved = recordWith(0, 20);
    world.connectAnswers(SocialWorld::resultOf({{SocialWorld::PLAYER_ID, saved}}));
    dispatchOnConnection("on_user_ready");
    SocialWorld::settle();
    EXPECT_EQ(store.getCrystals(), 20 + CONNECT_REWARD);
    EXPECT_EQ(GameFaceBookFriends::crystalsBonusAfterRestore(), 0);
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

// The result screen over the real game.
class ResultPanel : public testing::Test {
protected:
    std::shared_ptr<game::GameCompleteForm> openResult() {
        auto& engine = game::GameEngine::instance();
        engine.setCurrentPackID(PACK);
        engine.setCurrentModeID(MODE);
        ambrix::AmbrixGameFramework::instance().goToForm("result", ambrix::FormParams{3.0, 1.0});
        test::pumpFrames(2);
        for (const auto& form : ambrix::AmbrixGameFrameworkFormManager::instance().openForms()) {
            if (auto result = std::dynamic_pointer_cast<game::GameCompleteForm>(form); result && !result->closing())
                return result;
        }
        return nullptr;
    }
    static std::string slotText(const game::GameCompleteForm& form, int slot) {
        auto field = form.getFormTextFieldByName("score_0" + std::to_string(slot) + "_txt");
        return field && field->visible() ? field->text() : "(hidden)";
    }
    // Pictures of these users on the screen's upper layer.
    static std::size_t pictures(const game::GameCompleteForm& form, const std::vector<std::string>& ids) {
        std::size_t count = 0;
        for (const auto& child : form.formContainerAbove()->children()) {
            auto image = std::dynamic_pointer_cast<pyrel::Image>(child);
            for (const auto& id : ids) {
                auto cached = GameFaceBookFriends::instance().pictures().cached(id);
                count += image && cached && image->texture() == cached ? 1 : 0;
            }
        }
        return count;
    }
};

// Slot 0 is the player's best from the store; the three best of five friends follow,
// highest first, each with its picture.
TEST_F(ResultPanel, ShowsThePlayerAndTheThreeBestFriends) {
    SocialWorld world(test::Facebook::LoggedIn);
    ASSERT_TRUE(world.started());
    world.picturesAre(0x3366CCFF);
    GameStore::instance().setScore(PACK, MODE, 17);
    json result = json::object();
    const double scores[] = {8, 90, 15, 42, 60};
    for (int i = 0; i < 5; ++i) result[std::to_string(i + 1)] = recordWith(scores[i]).dump();
    world.friendsDataAnswers(SocialWorld::resultOf(result));
    world.knowPlayerAndFriends({{"1", "A"}, {"2", "B"}, {"3", "C"}, {"4", "D"}, {"5", "E"}});

    auto form = openResult();
    ASSERT_TRUE(form);
    SocialWorld::settle();
    EXPECT_EQ(slotText(*form, 1), "17");
    EXPECT_EQ(slotText(*form, 2), "90");
    EXPECT_EQ(slotText(*form, 3), "60");
    EXPECT_EQ(slotText(*form, 4), "42");
    EXPECT_TRUE(form->getFormImageByName("friends_bg")->visible());
    EXPECT_TRUE(form->getFormButtonByName("invite_btn")->visible());
    EXPECT_FALSE(form->getFormButtonByName("facebook_btn")->visible());
    EXPECT_EQ(pictures(*form, {SocialWorld::PLAYER_ID, "2", "5", "4"}), 4u);
    EXPECT_EQ(world.requestsTo(SocialWorld::PICTURES), 4u);
}

// With no friend only slot 0 is filled; the others keep their layout text, no picture.
TEST_F(ResultPanel, WithoutFriendsOnlyThePlayersSlotIsFilled) {
    SocialWorld world(test::Facebook::LoggedIn);
    ASSERT_TRUE(world.started());
    world.picturesAre(0x3366CCFF);
    GameStore::instance().setScore(PACK, MODE, 17);
    world.knowPlayerAndFriends({});
    auto form = openResult();
    ASSERT_TRUE(form);
    SocialWorld::settle();
    EXPECT_EQ(slotText(*form, 1), "17");
    EXPECT_EQ(slotText(*form, 2), "0");
    EXPECT_EQ(slotText(*form, 4), "0");
    EXPECT_EQ(pictures(*form, {SocialWorld::PLAYER_ID}), 1u);
}

// Logged out the panel stays hidden and the connect button offers the login reward.
TEST_F(ResultPanel, LoggedOutOffersTheConnectButtonInstead) {
    SocialWorld world;
    ASSERT_TRUE(world.started());
    auto form = openResult();
    ASSERT_TRUE(form);
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(slotText(*form, slot), "(hidden)");
    EXPECT_FALSE(form->getFormImageByName("friends_bg")->visible());
    EXPECT_FALSE(form->getFormButtonByName("invite_btn")->visible());
    auto connect = form->getFormButtonByName("facebook_btn");
    ASSERT_TRUE(connect);
    EXPECT_TRUE(connect->visible());
    EXPECT_EQ(form->getFormMultilanguageTextFieldByName("facebook_hint_txt")->value(), "50");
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

namespace {

// Pictures are outside input: one is drawn at most FriendPictures::MAX_SIDE pixels a side
// however large its place, and an address that is not http(s) is never fetched.
TEST(SocialFriends, PicturesAreCappedAndFetchedOnlyFromTheWeb) {
    SocialWorld world(test::Facebook::LoggedIn);
    ASSERT_TRUE(world.started());
    world.picturesAre(0x11223344);
    world.http.answer("file:", "x");
    game::FriendPictures pictures;
    auto target = std::make_shared<pyrel::Sprite>();
    pictures.initImage("7", std::string(SocialWorld::PICTURES) + "7/picture", {0, 0, 4000, 3000}, target);
    pictures.initImage("8", "file:///etc/passwd", {0, 0, 10, 10}, target);
    SocialWorld::settle();
    auto texture = pictures.cached("7");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), game::FriendPictures::MAX_SIDE);
    EXPECT_EQ(texture->height(), game::FriendPictures::MAX_SIDE);
    ASSERT_EQ(target->numChildren(), 1u);
    EXPECT_EQ(target->childAt(0)->width(), 4000) << "shown at its place's size";
    EXPECT_FALSE(pictures.cached("8"));
    EXPECT_EQ(world.requestsTo("file:"), 0u);
}

}  // namespace
