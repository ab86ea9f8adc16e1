/*
 * Runs one cell of a row as a small state machine over _empty and _bonus: update loads a cell and
 * shows its skin, a touch reaches crashClick, which sorts the tap into wrong, target or bonus, and
 * crash clears the cell without a tap. Wrong taps and plain targets are reported as events,
 * bonuses straight to the round, which is held weakly. The blinking and the pulse are chains of
 * tweens in which each end starts the next step, so they last until their tweens are killed;
 * chains on the clip must be ended through stopClipTweens, which also retires a pulse waiting
 * between two cycles.
 */
#include "game/games/piano/GameTile.hpp"

#include <algorithm>
#include <numbers>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "framework/extensions/AmbrixDevicesModule.hpp"
#include "game/GameEngine.hpp"
#include "game/depositary/GameDepositary.hpp"
#include "game/games/Game.hpp"
#include "game/games/GameEvents.hpp"
#include "game/games/piano/GameBgElements.hpp"
#include "game/games/piano/GameTilesLine.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/Renderer.hpp"
#include "platform/pyrel/Touch.hpp"
#include "platform/tween/Tweener.hpp"

namespace game {

namespace {

constexpr double SKIN_FPS = 24;
constexpr const char* EASE = "easeOutCubic";
// The hit quad reaches this share of the cell's height beyond it on either side.
constexpr double HIT_MARGIN = 0.2;
constexpr double PULSE_SCALE = 1.05;

void debugOutput(const std::string& line) { platform::Runtime::instance().trace().write(line); }

pyrel::AnimationClock* animationClock() {
    auto* renderer = platform::Runtime::instance().renderer();
    return renderer != nullptr ? &renderer->animationClock() : nullptr;
}

// Frames of one step of an endless cycle. Never 0: at a frame rate of 0 a cycle of
// 0-frame tweens would complete one inside the other for ever.
std::uint32_t cycleFrames(double authored) { return std::max<std::uint32_t>(1, GameEngine::instance().getNewFrames(authored)); }

// A cell that is not an object, a missing key and a value of another type all give the empty
// string, and numberOf gives 0 likewise, so a null cell simply becomes an empty tile.
std::string textOf(const nlohmann::json& cell, const char* key) {
    if (!cell.is_object()) return {};
    auto value = cell.find(key);
    return value != cell.end() && value->is_string() ? value->get<std::string>() : std::string();
}

double numberOf(const nlohmann::json& cell, const char* key) {
    if (!cell.is_object()) return 0;
    auto value = cell.find(key);
    return value != cell.end() && value->is_number() ? value->get<double>() : 0;
}

tween::Track alphaTo(pyrel::DisplayObject& node, double end) {
    return tween::property(node, &pyrel::DisplayObject::alpha, &pyrel::DisplayObject::setAlpha, end);
}

// Fades `target` to 0 and back to 1, endlessly, until its tweens are stopped.
void blinkCycle(const std::weak_ptr<pyrel::DisplayObject>& weak) {
    // Both steps hold the node weakly, so the cycle also ends by itself once the node is gone.
    auto target = weak.lock();
    if (!target) return;
    tween::Tweener::instance().to(target, {alphaTo(*target, 0)},
                                  tween::Options::frames(cycleFrames(10)).ease(EASE).onComplete([weak] {
                                      auto node = weak.lock();
                                      if (!node) return;
                                      tween::Tweener::instance().to(
                                          node, {alphaTo(*node, 1)},
                                          tween::Options::frames(cycleFrames(10)).ease(EASE).onComplete([weak] { blinkCycle(weak); }));
                                  }));
}

}  // namespace

std::shared_ptr<GameTile> GameTile::create(double x, double w, double h, bool classic, bool direction, bool animate) {
    auto pack = GameEngine::instance().getCurrentPack();
    if (!pack) {
        debugOutput("GameTile: there is no current pack");
        return nullptr;
    }
    auto marker = ambrix::AmbrixGameFrameworkDepositaryManager::instance().getTextures(GameDepositary::NAME, pack->tileNo());
    if (marker.empty()) {
        debugOutput("GameTile: no texture '" + pack->tileNo() + "' for the wrong-tap marker");
        return nullptr;
    }
    return std::shared_ptr<GameTile>(new GameTile(x, w, h, classic, direction, animate, marker.front()));
}

// The tile sits at x within its row and leaves y alone; its vertical place comes from the row,
// which placeDebris relies on.
GameTile::GameTile(double x, double w, double h, bool classic, bool direction, bool animate,
                   std::shared_ptr<pyrel::Texture> marker)
    : _tileW(w),
      _tileH(h),
      _classic(classic),
      _direction(direction),
      _animate(animate),
      _currentGame(GameEngine::instance().curretnGame()) {
    setX(x);
    // The tokens die with the tile, so neither handler outlives it.
    if (_classic) {
        // Registered for classic rounds alone; in other rounds handlerContinue is never called by
        // this event.
        _continue = ambrix::AmbrixGameFramework::instance().addEventListener(GameEvents::GAME_CONTINUE,
                                                                             [this](const platform::Event&) { handlerContinue(); });
    }
    setTouchable(true);

    // For a cell 200 high the margin is 40 and the quad 280 high, reaching from -40 to 240. It
    // starts untouchable and is switched on by showSkin, so the larger area belongs to filled
    // tiles and an empty one cannot catch taps meant for its neighbour.
    double margin = platform::roundHalfUp(HIT_MARGIN * h);
    _back = std::make_shared<pyrel::Quad>(w, platform::roundHalfUp((1 + 2 * HIT_MARGIN) * h));
    _back->setY(-margin);
    _back->setAlpha(0);
    _back->setTouchable(false);
    addChild(_back);

    // Transparent objects still take touches: an empty tile answers on its own cell.
    _substrate = std::make_shared<pyrel::Image>(std::move(marker));
    _substrate->setWidth(w);
    _substrate->setHeight(h);
    _substrate->setAlpha(0);
    addChild(_substrate);

    _touch = addEventListener(pyrel::DisplayObject::TOUCH, [this](const platform::Event& event) { handlerTouch(event); });
}

// Three outcomes matter later: a skin without a bonus gives _empty false, a plain target; a skin
// with bonus 3 gives _empty true and _bonus 3; no skin and no bonus gives an empty tile whose tap
// is wrong. _empty alone therefore does not tell whether a tap is wrong, and _bonus must be read
// with it.
void GameTile::update(const nlohmann::json& cell) {
    _empty = true;
    setTouchable(true);
    _skin = textOf(cell, "skin");
    _skinDie = textOf(cell, "die");
    _bonus = numberOf(cell, "bonus");
    // The second argument lets plain targets pulse and keeps bonuses still.
    if (showSkin(_skin, _bonus <= 0)) _empty = _bonus > 0;
}

void GameTile::pause(bool how) { setTouchable(!how); }

// Takes targets and bonuses alike but sends no report, so nothing is counted through this path by
// the tile itself. The argument is ignored. The marker is hidden and touches are turned off even
// when the cell was empty.
void GameTile::crash(bool) {
    if (!_empty || _bonus > 0) {
        _bonus = 0;
        _empty = true;
        removeSkin();
        placeDebris();
    }
    tween::Tweener::instance().killTweensOf(_substrate.get());
    _substrate->setAlpha(0);
    setTouchable(false);
}

// Older tweens are killed first; otherwise a second call would run two cycles against each other
// on the same alpha.
void GameTile::blick() {
    tween::Tweener::instance().killTweensOf(_substrate.get());
    blinkCycle(_substrate);
}

// Blinks the skin instead of the marker. It goes through stopClipTweens so that a pulse waiting
// for its next cycle does not come back during the blinking.
void GameTile::blick2() {
    if (!_animation) return;
    stopClipTweens();
    blinkCycle(_animation);
}

// The guard lets a second call return at once. Tweens are killed before their nodes are removed,
// so no step runs on a removed node.
void GameTile::dispose() {
    if (disposed()) return;
    _continue = {};
    tween::Tweener::instance().killTweensOf(_substrate.get());
    stopClipTweens();
    removeChild(_substrate, true);
    removeSkin();
    setTouchable(false);
    _touch = {};
    pyrel::Sprite::dispose();
}

void GameTile::handlerTouch(const platform::Event& event) {
    // The press counts, not the release, so a tap is judged the moment the finger lands.
    if (pyrel::TouchEvent::getTouch(event, *this, pyrel::TouchPhase::BEGAN) != nullptr) crashClick();
}

void GameTile::crashClick() {
    // Alive through the reactions its reports set off in the row, the field and the round.
    auto keepAlive = shared_from_this();
    if (_empty && _bonus == 0) {
        // Turned off before the report, so the same tile cannot be reported wrong again until
        // something makes it touchable, such as update or handlerContinue.
        setTouchable(false);
        dispatchEventWith(GameEvents::GAME_PIANO_TILE_WRONG);
        blick();
        return;
    }
    // A classic round takes targets of the active row only.
    if (_classic && !_activated) return;
    // The state changes before any report goes out. If a listener crushes the whole field in
    // response, a plain target is already empty with no bonus, so crash places no second debris
    // for it.
    _empty = true;
    setTouchable(false);
    removeSkin();
    auto round = _currentGame.lock();
    // The bonus acts while the tile still holds its code: a bomb's crush also crushes
    // this tile (with its debris) before the tap places the debris again.
    if (_bonus > 0) {
        if (round) round->handlerPianoBonusDone(_bonus);
    } else {
        dispatchEventWith(GameEvents::GAME_PIANO_TILE_DONE);
    }
    // Called for bonuses as well as plain targets, after the specific report.
    if (round) round->handlerPianoTileDone(true);
    placeDebris();
    _bonus = 0;
}

// Undoes what a blink may have left half done: the marker goes back to invisible and the skin to
// fully opaque, whatever alpha the killed tween had reached.
void GameTile::handlerContinue() {
    tween::Tweener::instance().killTweensOf(_substrate.get());
    _substrate->setAlpha(0);
    if (_animation) {
        stopClipTweens();
        _animation->setAlpha(1);
    }
    setTouchable(true);
}

// Returns whether a skin was named, not whether its frames were found; update uses that to count
// the tile as filled.
bool GameTile::showSkin(const std::string& name, bool pulse) {
    removeSkin();
    bool shown = !name.empty();
    if (shown) {
        _back->setTouchable(true);
        auto frames = ambrix::AmbrixGameFrameworkDepositaryManager::instance().getTextures(GameDepositary::NAME, name);
        if (frames.empty()) {
            // The tile still counts as filled and answers through its hit quad.
            debugOutput("GameTile: no frames for the skin '" + name + "'");
        } else {
            // Read before the frames are moved into the clip, since the vector must not be relied
            // on afterwards.
            bool animated = frames.size() > 1;
            auto clip = std::make_shared<pyrel::MovieClip>(std::move(frames), SKIN_FPS);
            // The pivot is taken at the clip's natural size, before it is stretched to the cell.
            // With the position at the cell's centre, the half turn and the pulse both work about
            // the middle.
            clip->setPivotX(clip->width() / 2);
            clip->setPivotY(clip->height() / 2);
            clip->setWidth(_tileW);
            clip->setHeight(_tileH);
            clip->setPosition(_tileW / 2, _tileH / 2);
            // Targets of rows running up the screen are drawn upside down.
            if (!_direction) clip->setRotation(std::numbers::pi);
            clip->setLoop(true);
            if (animated) {
                clip->play();
                if (auto* clock = animationClock()) clock->add(clip);
            } else {
                clip->stop();
            }
            addChild(clip);
            // Stored before the pulse starts, because pulse returns at once when there is no clip.
            _animation = std::move(clip);
            if (pulse && _animate) this->pulse(_clipGeneration);
        }
    }
    setTouchable(true);
    return shown;
}

// The quad is switched off ahead of the early return, as a skin without frames leaves a touchable
// quad but no clip.
void GameTile::removeSkin() {
    _back->setTouchable(false);
    if (!_animation) return;
    stopClipTweens();
    _animation->stop();
    if (auto* clock = animationClock()) clock->remove(_animation.get());
    // The member is emptied before the child is removed, while the local pointer keeps the clip
    // alive; code reached from the removal then sees a tile without a clip.
    auto clip = std::move(_animation);
    removeChild(clip, true);
}

// Without a round or its decoration layer no debris appears and the tile carries on. The nearest
// row among the ancestors supplies y: a tile at x 80 in a row at y 300 puts its debris at (80,
// 300). With no row above it, y stays 0.
void GameTile::placeDebris() {
    auto round = _currentGame.lock();
    if (!round) return;
    auto layer = round->bgElements();
    if (!layer) return;
    // The cell's top-left corner in field coordinates: the tile's x in its row, the row's y.
    double rowY = 0;
    for (const pyrel::DisplayObject* node = parent(); node != nullptr; node = node->parent()) {
        if (const auto* row = dynamic_cast<const GameTilesLine*>(node)) {
            rowY = row->y();
            break;
        }
    }
    layer->initSkin(_skinDie, x(), rowY, _tileW, _tileH, _direction);
}

// Killing tweens does not reach the framework delay between two pulses, which is not tied to the
// clip. Raising the counter does: a delayed call made for generation 4 finds 5 and returns. The
// counter rises even when there is no clip.
void GameTile::stopClipTweens() {
    ++_clipGeneration;
    if (_animation) tween::Tweener::instance().killTweensOf(_animation.get());
}

void GameTile::pulse(std::uint64_t generation) {
    // Rejects calls left over from an earlier clip or from before the tweens were stopped.
    if (generation != _clipGeneration || !_animation) return;
    // Asked at the start of every cycle.
    if (!ambrix::AmbrixGameFramework::instance().devices().isHighDevicePerfomance()) return;
    auto& engine = GameEngine::instance();
    auto clip = _animation;
    std::weak_ptr<GameTile> self = std::static_pointer_cast<GameTile>(shared_from_this());
    auto heightTo = [](pyrel::DisplayObject& node, double end) {
        return tween::property(node, &pyrel::DisplayObject::height, &pyrel::DisplayObject::setHeight, end);
    };
    // Each cycle draws its own delay, so neighbouring targets fall out of step.
    double r = platform::Runtime::instance().random().next();
    // A draw of 0.5 gives 2.5, rounded up to 3 authored frames, which getNewFrames then converts.
    // Unlike the cycle steps this may be 0, as the tweens themselves still take at least one
    // frame.
    std::uint32_t wait = engine.getNewFrames(platform::roundHalfUp(5 * r));
    // Runs when the growth ends and brings the height back to the cell's. It rechecks tile,
    // generation and clip, since any of them may have changed meanwhile, and holds the tile weakly
    // so that an endless pulse does not keep it alive.
    auto back = [self, generation, heightTo] {
        auto tile = self.lock();
        if (!tile || generation != tile->_clipGeneration || !tile->_animation) return;
        tween::Tweener::instance().to(
            tile->_animation, {heightTo(*tile->_animation, tile->_tileH)},
            tween::Options::frames(cycleFrames(10)).ease(EASE).onComplete([self, generation] {
                ambrix::AmbrixGameFramework::instance().delay(
                    [self, generation] {
                        if (auto later = self.lock()) later->pulse(generation);
                    },
                    cycleFrames(1));
            }));
    };
    // A cell 200 high grows to 210, 5 on either side of its centre, while the width stays. The
    // tween is tied to the clip, so stopClipTweens can kill it.
    tween::Tweener::instance().to(clip, {heightTo(*clip, PULSE_SCALE * _tileH)},
                                  tween::Options::frames(cycleFrames(10)).delay(wait).ease(EASE).onComplete(back));
}

}  // namespace game
