/*
 * Plays a single round without the screens. The constructor only subscribes to the framework's
 * ready event; buildRound does the work when that arrives, selecting pack and mode, creating the
 * round with its clock, and putting both on the root container. From then on the listeners turn
 * the round's events into lines on stdout.
 */
#include "app/RoundDriver.hpp"

#include <cstdio>

#include "app/GameVocabulary.hpp"
#include "app/NameLists.hpp"
#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "game/GameEngine.hpp"
#include "game/games/Game.hpp"
#include "game/games/GameEvents.hpp"
#include "game/games/midi/GameMidiManager.hpp"
#include "platform/pyrel/Renderer.hpp"
#include "platform/pyrel/TextField.hpp"

namespace app {

RoundDriver::RoundDriver(std::string pack, std::string mode) : _pack(std::move(pack)), _mode(std::move(mode)) {
    _storesReady = ambrix::AmbrixGameFramework::instance().addEventListener(
        ambrix::FrameworkEvents::FRAMEWORK_DEPOSITARY_READY, [this](const platform::Event&) { buildRound(); });
}

RoundDriver::~RoundDriver() {
    // There is no round if the ready event never came or buildRound gave up early.
    if (_round) _round->removeFromParent(true);
}

std::optional<std::string> RoundDriver::refusal(const std::string& pack, const std::string& mode) {
    const ScriptVocabulary names = gameVocabulary();
    if (!hasName(names.packs, pack)) return "--round: the game has no pack '" + pack + "' (packs: " + joinNames(names.packs) + ")";
    if (!hasName(names.modes, mode)) return "--round: the game has no mode '" + mode + "' (modes: " + joinNames(names.modes) + ")";
    return std::nullopt;
}

void RoundDriver::buildRound() {
    // Dropped first, so a repeated ready event does not build a second round. A build that fails
    // below is therefore not tried again.
    _storesReady.remove();
    auto* renderer = ambrix::AmbrixGameFramework::instance().pyrel();
    // Null both when there is no renderer and when its root cannot hold children.
    auto root = renderer ? std::dynamic_pointer_cast<pyrel::DisplayObjectContainer>(renderer->root()) : nullptr;
    if (!root) {
        std::fprintf(stderr, "round: no root container to play on\n");
        return;
    }
    auto& engine = game::GameEngine::instance();
    // The engine must know the pack and mode before getCurrentPack is asked below and before the
    // round is created.
    engine.setCurrentPackID(_pack);
    engine.setCurrentModeID(_mode);
    if (!engine.getCurrentPack()) {
        std::fprintf(stderr, "round: no pack '%s'\n", _pack.c_str());
        return;
    }
    game::GameMidiManager::instance().initSound("m" + _pack);
    _clock = std::make_shared<pyrel::TextField>(300, 80, "", "", 48, 0xFFFFFF);
    _round = game::Game::create(_clock);
    namespace Events = game::GameEvents;
    // The listeners are attached before the round joins the root, so they are in place for
    // anything it reports from then on.
    _roundEvents.push_back(_round->addEventListener(Events::GAME_STEPS, [](const platform::Event& event) {
        std::printf("round steps %.0f\n", event.record().number(Events::STEPS).value_or(0));
        // Output to a pipe is held back in a buffer; flushing lets a waiting test see the line at
        // once.
        std::fflush(stdout);
    }));
    _roundEvents.push_back(_round->addEventListener(Events::GAME_PIANO_FIRST_STEP, [](const platform::Event&) {
        std::printf("round first step\n");
        std::fflush(stdout);
    }));
    _roundEvents.push_back(_round->addEventListener(Events::GAME_CHANGE_PIANO_GAME_OVER, [](const platform::Event& event) {
        std::printf("round over steps %.0f timer %.0f\n", event.record().number(Events::STEPS).value_or(0),
                    event.record().number(Events::TIMER).value_or(0));
        std::fflush(stdout);
    }));
    root->addChild(_round);
    root->addChild(_clock);
}

}  // namespace app
