#pragma once
#include <optional>
#include <string>

#include "game/GameStoreHooks.hpp"

namespace game {

// The player store's road to the social network: the logged-in player's id (under which
// the server files the player's copy), the player's record that carries the best scores,
// and the save of a changed record to the game server.
class SocialStoreHooks final : public GameStoreHooks {
public:
    std::optional<std::string> playerId() const override;
    void setPlayerScore(const std::string& packId, const std::string& modeId, double score) override;
    // While logged in, the record goes to the server when it changed (the pause logic's save).
    void save() override;
};

}  // namespace game
