/*
 * Looks a board up in the game configuration and passes its platform id to the matching service.
 * The pack and mode forms only build the id and hand over to the ByID methods, which test iOS
 * first and then Android. Showing has a third road, the portal's score page; submitting has none,
 * so elsewhere a score is dropped silently.
 */
#include "game/GameLeaderboards.hpp"

#include <exception>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/core/Preloader.hpp"
#include "framework/core/WebSettings.hpp"
#include "framework/extensions/AmbrixGameCenterModule.hpp"
#include "framework/extensions/AmbrixGoogleGameServiceModule.hpp"
#include "game/GameEngine.hpp"

namespace game {
namespace {

std::shared_ptr<const ScoreStructure> board(const std::string& id) {
    const auto& scores = GameEngine::instance().getGameStructure().scores();
    auto found = scores.find(id);
    // Null stands for an id the configuration lacks; both callers then return without doing
    // anything.
    return found == scores.end() ? nullptr : found->second;
}

}  // namespace

std::string GameLeaderboards::boardID(const std::string& packId, const std::string& modeId) {
    // Must match the ids of the configured scores character for character, or the lookup finds
    // nothing.
    return packId + ":" + modeId;
}

void GameLeaderboards::showByID(const std::string& id) {
    auto score = board(id);
    if (!score) return;
    auto& hub = ambrix::AmbrixGameFrameworkAddons::instance();
    // The view only needs the system, whatever the device's model.
    if (ambrix::AmbrixGameFramework::instance().isIOs(false) && !score->iOsID().empty()) {
        hub.gamecenter().showLeaderBoard(score->iOsID());
    } else if (ambrix::AmbrixGameFramework::instance().isAndroid() && !score->androidID().empty()) {
        hub.google_game_service().showLeaderboard(score->androidID());
    } else if (!score->webID().empty()) {
        // Reached when neither native branch applied. The web id only has to be non-empty: its
        // value is not passed on, since the portal opens one score page for all boards.
        showPortalScores();
    }
}

void GameLeaderboards::show(const std::string& packId, const std::string& modeId) { showByID(boardID(packId, modeId)); }

void GameLeaderboards::submitByID(const std::string& id, double value) {
    auto score = board(id);
    if (!score) return;
    auto& core = ambrix::AmbrixGameFramework::instance();
    auto& hub = ambrix::AmbrixGameFrameworkAddons::instance();
    // Uses the default argument of isIOs, where showing passes false to ignore the device's model.
    if (core.isIOs() && !score->iOsID().empty()) {
        hub.gamecenter().submitScoreToLeaderBoard(score->iOsID(), value);
    } else if (core.isAndroid() && !score->androidID().empty()) {
        hub.google_game_service().submitScoreToLeaderBoard(score->androidID(), value);
    }
}

void GameLeaderboards::submit(const std::string& packId, const std::string& modeId, double value) {
    submitByID(boardID(packId, modeId), value);
}

void GameLeaderboards::showPortalScores() {
    bool opened = false;
    try {
        auto api = ambrix::Preloader::_OrvenzaApi();
        auto links = ambrix::Preloader::_OrvenzaApiLinks();
        auto link = links ? links->constant(platform::PortalApi::TO_GAME_SCORE) : std::nullopt;
        // The order matters: api and link are tested before they are used. A null api, a missing
        // link, a refused navigation and an exception all leave opened false and so lead to the
        // home page below.
        opened = api && link && api->navigateTo(*link);
    } catch (const std::exception& error) {
        ambrix::AmbrixTraceModule::instance().log(ambrix::AmbrixTraceModule::SYSTEM, "GameLeaderboards: portal failed",
                                                  error.what());
    }
    if (!opened) ambrix::AmbrixGameFrameworkAddons::instance().getUrl(ambrix::WebSettings::PORTAL_HOME_PAGE);
}

}  // namespace game
