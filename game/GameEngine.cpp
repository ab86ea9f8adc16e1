#include "game/GameEngine.hpp"

#include <cmath>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/extensions/IAmbrixFaceBookInterface.hpp"
#include "game/GameData.hpp"
#include "game/games/structure/ConfigurationCheck.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/loop/Runtime.hpp"

namespace game {

namespace {
constexpr double AUTHORED_FRAME_RATE = 60;
}

// Nothing is built here: the model is built once the instance is registered, so that
// whatever it starts can already reach it.
GameEngine::GameEngine(Token) : _structure(std::make_unique<GameStructure>(pugi::xml_node())) {}
GameEngine::~GameEngine() = default;

void GameEngine::onCreated() {
    // A missing or malformed file is logged by the loader and leaves an empty model.
    if (auto document = GameData::embeddedXml(CONFIGURATION_FILE))
        _structure = std::make_unique<GameStructure>(document->child("game"));
    ConfigurationCheck::run(*_structure);
    ambrix::AmbrixGameFrameworkAddons::instance().facebook().init(_structure->facebookAppID());
}

std::shared_ptr<const PackStructure> GameEngine::getCurrentPack() const { return _structure->getPack(_currentPackID); }

std::uint32_t GameEngine::getNewFrames(double frames) const {
    double rate = platform::Runtime::instance().nativeStage().frameRate();
    return platform::roundToUnsigned(rate * std::floor(frames) / AUTHORED_FRAME_RATE);
}

}  // namespace game
