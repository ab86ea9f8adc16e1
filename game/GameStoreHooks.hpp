#pragma once
#include <optional>
#include <string>

namespace game {

// What the player store reports to modules this build does not have yet: the social
// network's player record (facebook.me, whose record type the framework only declares)
// and the game-server save (GameNatifications.save). Until those modules install an
// implementation with GameStore::setHooks, the store reports nowhere and a server
// snapshot cannot be merged, for want of a player id.
class GameStoreHooks {
public:
    virtual ~GameStoreHooks() = default;

    // The logged-in player's id; nothing while the connection has no player record.
    virtual std::optional<std::string> playerId() const = 0;
    // Puts the best score of a pack and mode on the player record, when there is one.
    virtual void setPlayerScore(const std::string& packId, const std::string& modeId, double score) = 0;
    // Sends the record to the game server now (it sends only while the record changed).
    virtual void save() = 0;
};

}  // namespace game
