/*
 * Each call reads the connection's present state instead of keeping a user, so the same hooks
 * object follows a later login or logout.
 */
#include "game/games/SocialStoreHooks.hpp"

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/extensions/IAmbrixFaceBookInterface.hpp"
#include "framework/extensions/structure/AmbrixFaceBookUser.hpp"
#include "game/GameNatifications.hpp"

namespace game {

namespace {
ambrix::IAmbrixFaceBookInterface& connection() { return ambrix::AmbrixGameFrameworkAddons::instance().facebook(); }
}  // namespace

std::optional<std::string> SocialStoreHooks::playerId() const {
    auto me = connection().me();
    // A missing user and a user without an id both give nullopt.
    return me ? me->id() : std::nullopt;
}

void SocialStoreHooks::setPlayerScore(const std::string& packId, const std::string& modeId, double score) {
    // With no user known, the score goes nowhere from here.
    if (auto me = connection().me()) me->setScore(packId, modeId, score);
}

void SocialStoreHooks::save() {
    if (connection().isLogin()) GameNatifications::instance().save();
}

}  // namespace game
