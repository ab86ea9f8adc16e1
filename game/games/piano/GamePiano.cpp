/*
 * Assembles the field from its layers and relays between them and the rest of the game: shifts and
 * pauses go down through direct calls, row events come up through subscriptions and are dispatched
 * again from the field. Turning and shaking are tweens on the field itself, one working on
 * rotation and the other on position, so they can run together. The callbacks of those tweens hold
 * a weak pointer and check disposed() before touching the field, and dispose releases the
 * subscriptions before it takes the layers apart.
 */
#include "game/games/piano/GamePiano.hpp"

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "framework/media/AmbrixGameFrameworkSound.hpp"
#include "game/GameEngine.hpp"
#include "game/depositary/GameMediaDepositary.hpp"
#include "game/games/GameEvents.hpp"
#include "game/games/piano/GameBg.hpp"
#include "game/games/piano/GameBgElements.hpp"
#include "game/games/piano/GameTiles.hpp"
#include "platform/loop/Runtime.hpp"

namespace game {

namespace {

constexpr const char* ASSET_BOOM = "AssetBoom";
constexpr double TURN_FRAMES = 60;
constexpr double SHAKE_FRAMES = 10;

void debug(const std::string& line) { platform::Runtime::instance().trace().write("GamePiano: " + line); }

}  // namespace

// The order of the init calls is the stacking order, since each layer is added on top of the one
// before. With pivot and position equal, say (300, 450) on a 600 by 900 screen, the field's origin
// still falls on the screen's origin.
GamePiano::GamePiano(bool direction) {
    // Every turn is a turn about the centre of the screen.
    const auto& resolution = ambrix::AmbrixGameFramework::instance().resolution();
    setPivotX(resolution.width / 2);
    setPivotY(resolution.height / 2);
    setPosition(resolution.width / 2, resolution.height / 2);
    initEvents();
    initBg();
    initBgElements();
    initTiles(direction);
}

// Empty during construction too, as no shared owner exists yet; rotate and vibration therefore
// cannot start a tween from the constructor.
std::shared_ptr<GamePiano> GamePiano::self() { return std::static_pointer_cast<GamePiano>(weak_from_this().lock()); }

void GamePiano::initEvents() {
    // Registered before the rows exist, so the field shakes before the rows turn round.
    _directionChange = ambrix::AmbrixGameFramework::instance().addEventListener(
        GameEvents::GAME_CHANGE_PIANO_DIRECTION, [this](const platform::Event&) { handlerChangePianoDirection(); });
}

void GamePiano::initBg() {
    _bg = GameBg::create();
    if (_bg)
        addChild(_bg);
    else
        debug("goes on without its background strip");
}

void GamePiano::initBgElements() {
    _bgElements = GameBgElements::create();
    if (_bgElements)
        addChild(_bgElements);
    else
        debug("goes on without its decorations");
}

void GamePiano::initTiles(bool direction) {
    _tiles = GameTiles::create(direction);
    if (!_tiles) {
        debug("goes on without its rows");
        return;
    }
    // These listeners capture the bare field pointer, so their tokens are collected here for
    // dispose to release before the field goes away.
    _tilesEvents.push_back(_tiles->addEventListener(GameEvents::GAME_PIANO_LINE_DONE,
                                                    [this](const platform::Event&) { handlerLineDone(); }));
    _tilesEvents.push_back(
        _tiles->addEventListener(GameEvents::GAME_PIANO_LINE_OUT_OF_SCREEN,
                                 [this](const platform::Event& event) { handlerLineOutOfScreen(event); }));
    _tilesEvents.push_back(_tiles->addEventListener(GameEvents::GAME_PIANO_LINE_WRONG,
                                                    [this](const platform::Event&) { handlerLineWrong(); }));
    addChild(_tiles);
}

// All layers get the same full shift; the two background layers apply their own share to it, so
// the caller must not scale it beforehand.
void GamePiano::updateSpeed(double dy, bool correct) {
    if (_bg) _bg->udpateSpeed(dy, correct);
    if (_bgElements) _bgElements->udpateSpeed(dy, correct);
    if (_tiles) _tiles->udpateSpeed(dy, correct);
}

// _currentRotation is the angle aimed at, not the one on show. A first call aims at pi; a second
// one made halfway through aims at 0 and starts from the angle reached. It is stored before the
// start event goes out, so listeners already read the new target.
double GamePiano::rotate() {
    const double target = _currentRotation == 0 ? HALF_TURN : 0;
    _currentRotation = target;
    auto& core = ambrix::AmbrixGameFramework::instance();
    core.dispatchEventWith(GameEvents::GAME_PIANO_ROTATION_START);
    // A turn still under way gives way to this one and never reports its end.
    _turn.kill();
    auto field = self();
    // Without a shared owner the target is still recorded and the start announced, but no turn
    // runs and no stop follows.
    if (!field) return target;
    std::weak_ptr<GamePiano> weak = field;
    _turn = tween::Tweener::instance().to(
        field,
        {tween::property<pyrel::DisplayObject>(*this, &pyrel::DisplayObject::rotation,
                                               &pyrel::DisplayObject::setRotation, target)},
        tween::Options::frames(GameEngine::instance().getNewFrames(TURN_FRAMES))
            .ease("easeInOutBack")
            .onComplete([weak] {
                auto alive = weak.lock();
                if (!alive || alive->disposed()) return;
                ambrix::AmbrixGameFramework::instance().dispatchEventWith(GameEvents::GAME_PIANO_ROTATION_STOP);
            }));
    return target;
}

// The sound and the shake do not depend on the rows and happen even when that layer is absent.
void GamePiano::crash(bool calc) {
    ambrix::AmbrixGameFramework::instance().sound().play(
        ambrix::AmbrixGameFrameworkDepositaryManager::instance().getMedia(GameMediaDepositary::NAME, ASSET_BOOM));
    vibration();
    if (_tiles) _tiles->crash(calc);
}

// Affects taps on the rows alone; a turn or shake under way keeps running.
void GamePiano::pause(bool how) {
    if (_tiles) _tiles->pause(how);
}

void GamePiano::vibration() {
    auto field = self();
    if (!field || disposed()) return;
    std::weak_ptr<GamePiano> weak = field;
    // The shake moves the field only; its angle is left alone, so a turned field shakes alike.
    auto shake = [weak] {
        auto alive = weak.lock();
        if (!alive || alive->disposed()) return;
        auto& random = platform::Runtime::instance().random();
        // A draw of 0 gives 6, 0.5 gives 0 and 0.75 gives -3, so the offset is spread evenly to
        // both sides. It is added to the pivot and not to the present position, so steps and
        // overlapping shakes never add up to a drift.
        const double dx = SHAKE - 2 * SHAKE * random.next();
        const double dy = SHAKE - 2 * SHAKE * random.next();
        alive->setPosition(alive->pivotX() + dx, alive->pivotY() + dy);
    };
    // The last random offset would otherwise remain, leaving the field off centre.
    auto settle = [weak] {
        auto alive = weak.lock();
        if (!alive || alive->disposed()) return;
        alive->setPosition(alive->pivotX(), alive->pivotY());
    };
    // The tween changes no property and serves as a timer: shake runs on its updates and settle
    // once at its end.
    tween::Tweener::instance().to(field, {},
                                  tween::Options::frames(GameEngine::instance().getNewFrames(SHAKE_FRAMES))
                                      .ease("easeOutSine")
                                      .onUpdate(shake)
                                      .onComplete(settle));
}

void GamePiano::handlerChangePianoDirection() { vibration(); }

void GamePiano::handlerLineDone() { dispatchEventWith(GameEvents::GAME_PIANO_LINE_DONE); }

void GamePiano::handlerLineWrong() { dispatchEventWith(GameEvents::GAME_PIANO_LINE_WRONG); }

// Unlike the two reports above, this one carries the row event's data along, so listeners on the
// field receive what the rows sent.
void GamePiano::handlerLineOutOfScreen(const platform::Event& event) {
    dispatchEventWith(GameEvents::GAME_PIANO_LINE_OUT_OF_SCREEN, false, event.data);
}

void GamePiano::dispose() {
    // Released, not just removed: a dispatch under way must not reach the field either.
    _tilesEvents.clear();
    _directionChange = platform::Subscription();
    if (_bg) removeChild(_bg, true);
    if (_bgElements) removeChild(_bgElements, true);
    if (_tiles) removeChild(_tiles, true);
    // With the pointers cleared, later calls to updateSpeed, pause or crash pass over the layers
    // instead of reaching disposed ones.
    _bg.reset();
    _bgElements.reset();
    _tiles.reset();
    // Cancels the turn (without its stop) and every shake.
    tween::Tweener::instance().killTweensOf(this);
    pyrel::Sprite::dispose();
}

}  // namespace game
