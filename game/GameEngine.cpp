#include "game/GameEngine.hpp"

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AuthoredFrames.hpp"
#include "framework/extensions/IAmbrixFaceBookInterface.hpp"
#include "game/GameData.hpp"
#include "game/GameNatifications.hpp"
#include "game/GameTranslates.hpp"
#include "game/forms/CrystalPurchases.hpp"
#include "game/games/GameFaceBookButton.hpp"
#include "game/games/GameFaceBookFriends.hpp"
#include "game/games/structure/ConfigurationCheck.hpp"

namespace game {

// Nothing is built here: the model is built once the instance is registered, so that
// whatever it starts can already reach it.
GameEngine::GameEngine(Token) : _structure(std::make_unique<GameStructure>(pugi::xml_node())) {}
GameEngine::~GameEngine() = default;

void GameEngine::onCreated() {
    // A missing or malformed file is logged by the loader and leaves an empty model.
    if (auto document = GameData::embeddedXml(CONFIGURATION_FILE))
        _structure = std::make_unique<GameStructure>(document->child("game"));
    ConfigurationCheck::run(*_structure);
    // In their start order, before the connection starts: the social button and friends
    // listen to it (the web one reports the player and the friends while it is being
    // started), then the pause and reminders logic. The screen texts join the dictionary
    // before the first screen opens.
    GameFaceBookButton::instance();
    GameFaceBookFriends::instance();
    GameNatifications::instance();
    GameTranslates::instance();
    ambrix::AmbrixGameFrameworkAddons::instance().facebook().init(_structure->facebookAppID());
    CrystalPurchases::instance().startBilling();
}

std::shared_ptr<const PackStructure> GameEngine::getCurrentPack() const { return _structure->getPack(_currentPackID); }

std::uint32_t GameEngine::getNewFrames(double frames) const {
    return ambrix::framesAtNativeRate(frames);
}

}  // namespace game
