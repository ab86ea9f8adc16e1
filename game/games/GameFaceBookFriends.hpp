#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/games/FriendPictures.hpp"
#include "game/games/FriendsPanel.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace ambrix {
class AmbrixFaceBookUser;
}
namespace pyrel {
class DisplayObjectContainer;
}

namespace game {

// Ties the Facebook login to the game server and the screens. When the connection knows
// the player it connects to the server and merges the saved copy into the player store,
// with the crystals of that login on top; when it has the friends who play it fetches
// their copies and puts their best scores on their records, and it asks for the list
// again on coming back to the foreground once it is more than five minutes old. It fills
// the result screen's friends panel and builds the friends screen's rows, with the
// users' pictures loaded once each. Listeners and answers are tied to the instance's
// life; widgets are held weakly.
class GameFaceBookFriends : public platform::Singleton<GameFaceBookFriends> {
public:
    static constexpr std::int64_t UPDATE_INTERVAL_MS = 300000;
    static constexpr const char* USER_ITEM = "AssetFaceBookUserItem";

    explicit GameFaceBookFriends(Token);
    void onCreated();

    // Crystals of the latest login that the next restore adds to the server's count; kept
    // by the game-server client, which also clears them once a save carried them.
    static double crystalsBonusAfterRestore();
    static void setCrystalsBonusAfterRestore(double crystals);

    // Fills the panel for a logged-in, known player and shows it; hides it and answers
    // false otherwise.
    bool initFacebookFriends(const FriendsPanel& panel);
    // One row for the player, then one for each friend who plays, best first.
    std::vector<std::shared_ptr<pyrel::DisplayObjectContainer>> getFriendsItems(const std::string& packId,
                                                                                const std::string& modeId);

    // When the friends list last arrived or was last asked for again (ms since 1970).
    const std::optional<std::int64_t>& updateTime() const { return _updateTime; }
    const FriendPictures& pictures() const { return _pictures; }

private:
    void handlerUserReady();
    void handlerFriendListReady();
    void refreshCheck();
    void fillPanel(const FriendsPanel& panel);
    std::shared_ptr<pyrel::DisplayObjectContainer> rowOf(const ambrix::AmbrixFaceBookUser& user,
                                                         const std::string& packId, const std::string& modeId);
    void initImage(const ambrix::AmbrixFaceBookUser& user, const FriendPictures::Place& place,
                   const std::weak_ptr<pyrel::DisplayObjectContainer>& target);

    std::optional<std::int64_t> _updateTime;
    FriendPictures _pictures;
    std::vector<platform::Subscription> _listeners;
    // Answers of requests in flight hold it weakly: none lands on a destroyed instance.
    std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace game
