/*
 * Two events from the connection and one from the framework, hooked up in onCreated, drive the
 * network side: a known user starts the server connect, an arrived friends list starts the fetch
 * of their data, and activation may ask for a newer list. The screen side, the panel and the rows,
 * reads the player and the friends from the connection on each call, so scores that an answer put
 * on the user records show the next time a screen is filled. Both sides share _updateTime, because
 * filling the panel can also run refreshCheck.
 */
#include "game/games/GameFaceBookFriends.hpp"

#include <algorithm>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/core/LogText.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "framework/depositary/VirtualDisplayObject.hpp"
#include "framework/extensions/IAmbrixFaceBookInterface.hpp"
#include "framework/extensions/structure/AmbrixFaceBookUser.hpp"
#include "framework/forms/AmbrixGameFrameworkAbstractForm.hpp"
#include "framework/ui/AmbrixGameMultilanguageTextField.hpp"
#include "game/GameConnector.hpp"
#include "game/GameEngine.hpp"
#include "game/GameStore.hpp"
#include "game/depositary/GameFormDepositary.hpp"
#include "game/games/FriendScores.hpp"
#include "game/games/FriendsRanking.hpp"
#include "game/games/SocialStoreHooks.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/Button.hpp"
#include "platform/pyrel/Image.hpp"
#include "platform/pyrel/TextField.hpp"

namespace game {

namespace {

namespace Events = ambrix::AmbrixGameFrameworkAddonsEvents;

// Children of the friends screen's row record.
constexpr const char* ROW_BG = "bg";
constexpr const char* ROW_IMG = "img";
constexpr const char* ROW_NAME = "user_name_txt";
constexpr const char* ROW_SCORE = "score_txt";

ambrix::IAmbrixFaceBookInterface& connection() { return ambrix::AmbrixGameFrameworkAddons::instance().facebook(); }

void debugLine(const std::string& text) { platform::Runtime::instance().trace().write(text); }

std::int64_t now() { return platform::Runtime::instance().clock().wallMs(); }

// The rectangle is taken as the layout states it; initImage asks for a picture of twice this size.
FriendPictures::Place placeOf(const ambrix::VirtualDisplayObject& record) {
    return {record.x(), record.y(), record.width(), record.height()};
}

// Touch follows visibility, so a hidden element takes no taps. A null element is skipped, which
// lets the panel overload pass on the result of a lock() unchecked.
void setShown(const std::shared_ptr<pyrel::DisplayObject>& element, bool shown) {
    if (!element) return;
    element->setVisible(shown);
    element->setTouchable(shown);
}

// Each widget is locked on its own, so when a screen has let some of them go the rest are still
// switched.
void setShown(const FriendsPanel& panel, bool shown) {
    for (const auto& slot : panel.slots) {
        if (auto field = slot.score.lock()) setShown(field->textFiled(), shown);
    }
    setShown(panel.background.lock(), shown);
    setShown(panel.invite.lock(), shown);
}

void showScore(const FriendsPanel::Slot& slot, double score) {
    if (auto field = slot.score.lock()) (void)field->setText(ambrix::logText(score));
}

// A text field of the row record's child, at the child's place, showing `text`.
void addText(ambrix::VirtualDisplayObject& record, const char* child, const std::string& text,
             pyrel::DisplayObjectContainer& row) {
    auto part = record.getChildrenByName(child);
    // When the layout lacks this child, or no field can be made from it, the row simply goes
    // without that text.
    if (!part) return;
    auto field = ambrix::AmbrixGameFrameworkAbstractForm::getTextFieldByVirtualObject(*part);
    if (!field) return;
    field->setText(text);
    field->setX(part->x());
    field->setY(part->y());
    row.addChild(field);
}

}  // namespace

GameFaceBookFriends::GameFaceBookFriends(Token) {}

void GameFaceBookFriends::onCreated() {
    std::weak_ptr<char> life = _life;
    // The wrapper captures the life token, not `this`, and tests it before calling instance(), so
    // an event that arrives after the object is gone does nothing instead of reaching for the
    // singleton. Taking a member pointer lets one wrapper serve all three handlers.
    auto whileAlive = [life](void (GameFaceBookFriends::*handler)()) {
        return [life, handler](const platform::Event&) {
            if (life.lock()) (instance().*handler)();
        };
    };
    auto& facebook = connection();
    _listeners.push_back(facebook.addEventListener(Events::FACEBOOK_ON_USER_INFO_READY,
                                                   whileAlive(&GameFaceBookFriends::handlerUserReady)));
    _listeners.push_back(facebook.addEventListener(Events::FACEBOOK_ON_FRINEDS_LIST_READY,
                                                   whileAlive(&GameFaceBookFriends::handlerFriendListReady)));
    _listeners.push_back(ambrix::AmbrixGameFrameworkAddons::instance().addEventListener(
        Events::PYREL_ACTIVE, whileAlive(&GameFaceBookFriends::refreshCheck)));
}

double GameFaceBookFriends::crystalsBonusAfterRestore() { return GameConnector::instance().crystalsBonusAfterRestore(); }

void GameFaceBookFriends::setCrystalsBonusAfterRestore(double crystals) {
    GameConnector::instance().setCrystalsBonusAfterRestore(crystals);
}

void GameFaceBookFriends::handlerUserReady() {
    auto& facebook = connection();
    auto player = GameConnector::playerOf(facebook.me());
    // Without a player neither the hooks are set nor the connect is sent.
    if (!player) return;
    // The store learns the player's id and record on a later turn: this may run while the
    // game singleton is being built, possibly from inside the store's own construction.
    // The turn comes before the connect's answer, which the restore needs it for.
    platform::Runtime::instance().tasks().post([life = std::weak_ptr<char>(_life)] {
        if (life.lock()) GameStore::instance().setHooks(std::make_shared<SocialStoreHooks>());
    });
    // The pending crystals are read when the answer lands and cleared only then, so a
    // failed connect leaves them for the next one and a later connect cannot grant them again.
    GameConnector::instance().connect(
        GameEngine::instance().getGameStructure().facebookAppID(), facebook.token(), player,
        [life = std::weak_ptr<char>(_life)](const nlohmann::json& answer) {
            if (!life.lock()) return;
            // A reply without a "result" becomes a null JSON value and restore still runs with it.
            // With 50 crystals pending, restore receives 50 and the count then drops to 0;
            // clearing first would hand over 0 and lose them.
            const nlohmann::json result = answer.is_object() && answer.contains("result") ? answer["result"] : nlohmann::json();
            GameStore::instance().restore(result, crystalsBonusAfterRestore());
            setCrystalsBonusAfterRestore(0);
        },
        [](const std::string& error) { debugLine("GameFaceBookFriends connect " + error); });
}

void GameFaceBookFriends::handlerFriendListReady() {
    // Stamped ahead of the early returns, so an empty list counts as an arrival too and
    // refreshCheck waits the full interval before asking again.
    _updateTime = now();
    auto& facebook = connection();
    auto friends = facebook.friendsWhoPlayToo();
    if (!friends || friends->empty()) return;
    std::vector<std::string> ids;
    for (const auto& user : *friends) {
        // The server is asked by id, so users without one are left out; if that leaves nobody, no
        // request is sent.
        if (user && user->id()) ids.push_back(*user->id());
    }
    if (ids.empty()) return;
    GameConnector::instance().getFriendsData(
        facebook.appID().value_or(""), facebook.token(), GameConnector::playerOf(facebook.me()), ids,
        [life = std::weak_ptr<char>(_life)](const nlohmann::json& answer) {
            if (!life.lock() || !answer.is_object() || !answer.contains("result")) return;
            // The list is taken from the connection again rather than captured with the request,
            // so the scores land on the records it holds when the answer comes, even if a newer
            // list has replaced the one asked about.
            if (auto list = connection().friendsWhoPlayToo()) FriendScores::update(answer["result"], *list);
        },
        [](const std::string& error) { debugLine("GameFaceBookFriends friends data " + error); });
}

void GameFaceBookFriends::refreshCheck() {
    // Before the first list arrives there is no stamp and nothing is asked here. The age must
    // exceed the interval: with a stamp of 1,000,000 ms, a call at 1,300,000 returns and one at
    // 1,300,001 asks.
    if (!_updateTime || now() - *_updateTime <= UPDATE_INTERVAL_MS) return;
    // Stamping before the request makes further calls return above while it is under way, instead
    // of sending another.
    _updateTime = now();
    connection().getFriendsInfo();
}

bool GameFaceBookFriends::initFacebookFriends(const FriendsPanel& panel) {
    auto& facebook = connection();
    // Being logged in is not enough: the user record has to be there as well.
    if (!facebook.isLogin() || !facebook.me()) {
        setShown(panel, false);
        return false;
    }
    // fillPanel reads slots.front() and slots.size() - 1, so it must not run without slots: the
    // subtraction would wrap round to a huge count. A panel without slots is still shown.
    if (!panel.slots.empty()) fillPanel(panel);
    setShown(panel, true);
    return true;
}

void GameFaceBookFriends::fillPanel(const FriendsPanel& panel) {
    auto& facebook = connection();
    // Only in a browser with Facebook support does filling the panel check the list's age;
    // elsewhere that is left to the activation event.
    if (ambrix::AmbrixGameFrameworkAddons::instance().isBrowser() && facebook.isSupport()) refreshCheck();
    const auto& own = panel.slots.front();
    showScore(own, GameStore::instance().getScore(panel.packId, panel.modeId));
    if (auto me = facebook.me(); me && own.picture) initImage(*me, placeOf(*own.picture), panel.layer);

    auto friends = facebook.friendsWhoPlayToo();
    if (!friends || friends->empty()) return;
    FriendsRanking::rank(*friends, panel.packId, panel.modeId);
    // Slot 0 belongs to the player, so friends get one slot fewer than the panel has: with 5
    // slots, 9 friends show the best 4, while 2 friends fill slots 1 and 2.
    const std::size_t shown = std::min(friends->size(), panel.slots.size() - 1);
    for (std::size_t i = 0; i < shown; ++i) {
        const auto& user = (*friends)[i];
        const auto& slot = panel.slots[i + 1];
        // A null user leaves its slot unfilled; the friends after it do not move up.
        if (!user) continue;
        showScore(slot, FriendsRanking::scoreOf(*user, panel.packId, panel.modeId));
        if (slot.picture) initImage(*user, placeOf(*slot.picture), panel.layer);
    }
}

std::vector<std::shared_ptr<pyrel::DisplayObjectContainer>> GameFaceBookFriends::getFriendsItems(
    const std::string& packId, const std::string& modeId) {
    std::vector<std::shared_ptr<pyrel::DisplayObjectContainer>> rows;
    auto& facebook = connection();
    auto friends = facebook.friendsWhoPlayToo();
    // Ranking comes before any friend's row is made, because the rows follow the order of the
    // list.
    if (friends) FriendsRanking::rank(*friends, packId, modeId);
    if (auto me = facebook.me()) {
        if (auto row = rowOf(*me, packId, modeId)) rows.push_back(row);
    }
    if (!friends) return rows;
    for (const auto& user : *friends) {
        if (!user) continue;
        if (auto row = rowOf(*user, packId, modeId)) rows.push_back(row);
    }
    return rows;
}

// Gives null only when the layout itself is missing, and getFriendsItems then leaves the row out.
// A missing background, picture or text costs the row just that part.
std::shared_ptr<pyrel::DisplayObjectContainer> GameFaceBookFriends::rowOf(const ambrix::AmbrixFaceBookUser& user,
                                                                          const std::string& packId,
                                                                          const std::string& modeId) {
    auto& depositary = ambrix::AmbrixGameFramework::instance().depositary();
    auto record = depositary.getVirtualDisplayObjectByName(USER_ITEM);
    if (!record) {
        debugLine(std::string("GameFaceBookFriends: no layout ") + USER_ITEM);
        return nullptr;
    }
    auto row = std::make_shared<pyrel::Sprite>();
    if (auto bg = record->getChildrenByName(ROW_BG)) {
        auto textures = depositary.getTextures(GameFormDepositary::NAME, bg->className());
        if (!textures.empty()) {
            auto image = std::make_shared<pyrel::Image>(textures.front());
            image->setX(bg->x());
            image->setY(bg->y());
            row->addChild(image);
        }
    }
    if (auto img = record->getChildrenByName(ROW_IMG)) initImage(user, placeOf(*img), row);
    addText(*record, ROW_NAME, user.name().value_or(""), *row);
    addText(*record, ROW_SCORE, ambrix::logText(FriendsRanking::scoreOf(user, packId, modeId)), *row);
    return row;
}

void GameFaceBookFriends::initImage(const ambrix::AmbrixFaceBookUser& user, const FriendPictures::Place& place,
                                    const std::weak_ptr<pyrel::DisplayObjectContainer>& target) {
    auto id = user.id();
    // Pictures are requested under the user's id, so a user without one gets none. A place of 50
    // by 50 asks for a 100 by 100 picture, while the place itself is passed on unchanged.
    if (!id) return;
    _pictures.initImage(*id, user.getPicture(place.width * 2, place.height * 2), place, target);
}

}  // namespace game
