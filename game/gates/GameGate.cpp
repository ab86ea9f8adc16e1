/*
 * Runs a gate transition as a chain of callbacks: a panel falls over the screen, rests there
 * briefly, then drops out of sight below. Each step starts the next from its completion, so
 * engine, arrived, covered and uncovered run in that order.
 */
#include "game/gates/GameGate.hpp"

#include "framework/core/AmbrixGameFramework.hpp"
#include "game/GameSounds.hpp"
#include "game/gates/GatePieces.hpp"
#include "platform/pyrel/DisplayTracks.hpp"
#include "platform/tween/Tweener.hpp"

namespace game {

namespace {

constexpr double kFallFrames = 30;
constexpr double kCoveredFrames = 1;
constexpr double kLeaveFrames = 25;
// How far below its own height the panel ends, so that no edge of it is left in sight.
constexpr double kLeaveMargin = 60;

}  // namespace

void GameGate::engine() {
    _panel = gates::makePanel(TEXTURE);
    // Starts one screen height above the top, so that the fall to y = 0 brings the panel in from
    // outside.
    _panel->setPosition(0, -ambrix::AmbrixGameFramework::instance().resolution().height);
    addChild(_panel);
    playGameSound(gates::SOUND_CLOSE, CHANNEL);
    tween::Tweener::instance().to(_panel, {pyrel::tracks::y(*_panel, 0)},
                                  tween::Options::frames(gates::framesAt60(kFallFrames))
                                      .ease("easeOutSine")
                                      .onComplete(gates::whileAlive(*this, &GameGate::arrived)));
}

void GameGate::arrived() { gates::afterFrames(gates::framesAt60(kCoveredFrames), gates::whileAlive(*this, &GameGate::covered)); }

// close() is called while the panel still lies at y = 0, before the tween that takes it away
// begins.
void GameGate::covered() {
    close();
    playGameSound(gates::SOUND_OPEN, CHANNEL);
    // A panel 1000 high ends at y = 1060.
    tween::Tweener::instance().to(_panel, {pyrel::tracks::y(*_panel, _panel->height() + kLeaveMargin)},
                                  tween::Options::frames(gates::framesAt60(kLeaveFrames))
                                      .ease("easeInBack")
                                      .onComplete(gates::whileAlive(*this, &GameGate::uncovered)));
}

// Tweens still bound to the panel are ended before finish() is called.
void GameGate::uncovered() {
    tween::Tweener::instance().killTweensOf(_panel.get());
    finish();
}

}  // namespace game
