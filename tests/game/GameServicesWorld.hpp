#pragma once
#include <memory>
#include <string>

#include "framework/core/Preloader.hpp"
#include "framework/extensions/AmbrixGameCenterModule.hpp"
#include "framework/extensions/AmbrixGoogleGameServiceModule.hpp"
#include "game/GameEngine.hpp"
#include "platform/loop/Runtime.hpp"
#include "tests/framework/extensions/ScriptedExtensions.hpp"
#include "tests/game/PlayWorld.hpp"
#include "tests/support/DevicePlatform.hpp"
#include "tests/support/RecordingUrlOpener.hpp"
#include "tests/support/ScriptedPortalApi.hpp"

namespace test {

// The game started with Game Center (player authenticated), Google Play games (player
// signed in) and the portal API as scripted stand-ins, and a recording address opener,
// so each medal or leaderboard request shows where it went. The device is set per test.
class GameServicesWorld {
public:
    GameServicesWorld() : urls(installRecordingUrlOpener()) {
        gameCenter->authenticated = true;
        ambrix::AmbrixGameCenterModule::instance().ini();
        googleGames->signedIn = true;
        ambrix::AmbrixGoogleGameServiceModule::instance().init();
        googleGames->answerInit(ambrix::GoogleGameServicesExtension::STATUS_SUCCESS);
        gameCenter->calls.clear();
        googleGames->calls.clear();
    }

    // The web portal edition's start, which hands the portal API's classes to the game.
    void startOnPortal() {
        platform::Extensions::instance().add(platform::PortalApi::NAME, portal);
        auto identity = platform::Runtime::instance().identity();
        identity.buildUrl = "https://www.vortaline.example/games/hulvenor.swf";
        platform::Runtime::instance().setIdentity(identity);
        playOn(Device::Web);
        platform::Runtime::instance().nativeStage().addChild(std::make_shared<ambrix::Preloader>());
    }

    static const game::GameStructure& rules() { return game::GameEngine::instance().getGameStructure(); }

    PlayWorld world{{}};
    std::shared_ptr<ScriptedGameCenter> gameCenter = registerStandIn<ScriptedGameCenter>();
    std::shared_ptr<ScriptedGameServices> googleGames = registerStandIn<ScriptedGameServices>();
    std::shared_ptr<ScriptedPortalApi> portal = std::make_shared<ScriptedPortalApi>();
    RecordingUrlOpener& urls;
};

}  // namespace test
