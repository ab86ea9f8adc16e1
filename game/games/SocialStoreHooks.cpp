#include "game/games/SocialStoreHooks.hpp"

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/extensions/IAmbrixFaceBookInterface.hpp"
#include "framework/extensions/structure/AmbrixFaceBookUser.hpp"
#include "game/GameConnector.hpp"
#include "game/GameEngine.hpp"
#include "game/GameStore.hpp"
#include "platform/loop/Runtime.hpp"

namespace game {

namespace {
ambrix::IAmbrixFaceBookInterface& connection() { return ambrix::AmbrixGameFrameworkAddons::instance().facebook(); }
}  // namespace

std::optional<std::string> SocialStoreHooks::playerId() const {
    auto me = connection().me();
    return me ? me->id() : std::nullopt;
}

void SocialStoreHooks::setPlayerScore(const std::string& packId, const std::string& modeId, double score) {
    if (auto me = connection().me()) me->setScore(packId, modeId, score);
}

void SocialStoreHooks::save() {
    auto& facebook = connection();
    auto me = facebook.me();
    auto& store = GameStore::instance();
    if (!facebook.isLogin() || !me || !me->id() || !store.isChanged()) return;
    GameConnector::instance().save(
        GameEngine::instance().getGameStructure().facebookAppID(), facebook.token(),
        GameConnector::Player{*me->id(), me->name(), me->email()}, store.getStoredData(),
        [](const nlohmann::json&) {
            if (GameStore::exists()) GameStore::instance().changed(false);
        },
        [](const std::string& error) { platform::Runtime::instance().trace().write("SocialStoreHooks save " + error); });
}

}  // namespace game
