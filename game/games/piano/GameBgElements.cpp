/*
 * Fills and moves a scrolling layer of two kinds of clips: decorations made once in the
 * constructor and reused, and debris added per call and dropped when its animation ends. Both pass
 * through checkPos on each shift, which moves a clip and tells whether it wrapped; a wrapped
 * decoration is then redrawn by updateItem. Debris is tracked in _hits, where a clip, its COMPLETE
 * subscription and its fade live together, and removeAnimation is the one way out of that list,
 * whether the animation ended or the layer is being disposed.
 */
#include "game/games/piano/GameBgElements.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "game/GameEngine.hpp"
#include "game/depositary/GameDepositary.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/Renderer.hpp"

namespace game {

namespace {

// Debris of a single frame stays this long, then fades out over as many frames.
constexpr double DEBRIS_HOLD_FRAMES = 30;
constexpr double DEBRIS_FADE_FRAMES = 30;

double randomNumber() { return platform::Runtime::instance().random().next(); }

void debug(const std::string& line) { platform::Runtime::instance().trace().write("GameBgElements: " + line); }

// Null while the runtime has no renderer; callers test for it and then leave the clip
// unregistered.
pyrel::AnimationClock* animationClock() {
    auto* renderer = platform::Runtime::instance().renderer();
    return renderer != nullptr ? &renderer->animationClock() : nullptr;
}

std::vector<std::shared_ptr<pyrel::Texture>> framesOf(const std::string& name) {
    return ambrix::AmbrixGameFrameworkDepositaryManager::instance().getTextures(GameDepositary::NAME, name);
}

}  // namespace

std::shared_ptr<GameBgElements> GameBgElements::create() {
    auto pack = GameEngine::instance().getCurrentPack();
    if (!pack) {
        debug("no current pack");
        return nullptr;
    }
    const std::string name = pack->bgElemements();
    auto frames = framesOf(name);
    if (frames.empty()) {
        debug("no decoration frames '" + name + "'");
        return nullptr;
    }
    // Built as a shared object because animate finds the layer through weak_from_this; without a
    // shared owner, finished debris could not be removed.
    return std::make_shared<GameBgElements>(frames, pack->bgSpeed());
}

GameBgElements::GameBgElements(const std::vector<std::shared_ptr<pyrel::Texture>>& frames, double bgSpeedKof)
    : _gameWidth(ambrix::AmbrixGameFramework::instance().resolution().width),
      _gameHeight(ambrix::AmbrixGameFramework::instance().resolution().height),
      _bgSpeedKof(bgSpeedKof) {
    for (std::uint32_t i = 0; i < DECORATIONS; ++i) {
        // Never played: each decoration shows one frame, a variant drawn at random.
        auto clip = std::make_shared<pyrel::MovieClip>(frames);
        addChild(clip);
        updateItem(*clip);
        updateYPos(*clip, i);
        _bg.push_back(clip);
    }
}

void GameBgElements::updateItem(pyrel::MovieClip& clip) {
    // The draw is scaled by the screen width less the clip's width: on a screen 600 wide, a clip
    // 100 wide starts between 0 and 500 and does not hang over the right edge.
    clip.setX(randomNumber() * (_gameWidth - clip.width()));
    clip.pause();
    // Flooring turns a draw below 1 into a valid index: with 4 frames, 0.99 gives 3, while a draw
    // of 1 would give 4, one past the last.
    clip.setCurrentFrame(static_cast<std::size_t>(std::floor(static_cast<double>(clip.numFrames()) * randomNumber())));
}

// Spreads the decorations at the start: with a screen height of 900, the one of index 1 gets a y
// between 300 and 600. The product is a double, so the division by 3 does not truncate.
void GameBgElements::updateYPos(pyrel::MovieClip& clip, std::uint32_t third) {
    clip.setY(third * _gameHeight / 3 + randomNumber() * _gameHeight / 3);
}

// The sign of the shift picks the edge to test. A clip parked far above the screen is therefore
// left to drift in while the field moves down, instead of being caught by the top test at once,
// and a shift of 0 never wraps anything.
bool GameBgElements::checkPos(pyrel::MovieClip& clip, double s) {
    clip.setY(clip.y() + s * _bgSpeedKof);
    // Leaving at the bottom, a clip comes back only after a further screen height;
    // leaving at the top, it comes back just below the bottom edge.
    if (s > 0 && clip.y() > _gameHeight) {
        // With a height of 900 and a clip 100 tall, the new y lies between -1000 and -1300.
        clip.setY(-_gameHeight - clip.height() - randomNumber() * _gameHeight / 3);
        return true;
    }
    if (s < 0 && clip.y() < -clip.height()) {
        clip.setY(_gameHeight + randomNumber() * _gameHeight / 3);
        return true;
    }
    return false;
}

void GameBgElements::udpateSpeed(double dy, bool /*correct*/) {
    for (const auto& clip : _bg)
        if (checkPos(*clip, dy)) updateItem(*clip);
    // Debris keeps its frames when it wraps.
    for (const auto& hit : _hits) checkPos(*hit.clip, dy);
}

bool GameBgElements::initSkin(const std::string& skin, double x, double y, double w, double h, bool direction) {
    if (skin.empty()) return false;
    auto frames = framesOf(skin);
    if (frames.empty()) {
        debug("no debris frames '" + skin + "'");
        return true;
    }
    auto clip = std::make_shared<pyrel::MovieClip>(frames, DEBRIS_FPS);
    clip->setWidth(w);
    clip->setHeight(h);
    // The pivot is half the texture, not half of w, while the position below is the centre of the
    // tile: x 100 and w 80 give 140. Mirroring and the half turn then happen in place.
    clip->setPivotX(clip->texture()->width() / 2);
    clip->setPivotY(clip->texture()->height() / 2);
    clip->setPosition(x + w / 2, y + h / 2);
    // Successive debris alternates its mirroring, the first unmirrored.
    if (!_left) clip->setScaleX(-clip->scaleX());
    _left = !_left;
    // Like the targets of rows running up the field.
    if (!direction) clip->setRotation(std::numbers::pi);
    addChild(clip);
    // The entry has to be in the list before animate runs, since animate looks it up there and,
    // for several frames, uses the result without a test.
    _hits.push_back(Hit{clip, {}, {}});
    animate(clip);
    return true;
}

// The callback holds the layer weakly and the clip as a bare address that is compared but never
// dereferenced, so a clip is not kept alive by its own listener and a late call on a vanished
// layer does nothing.
void GameBgElements::animate(const std::shared_ptr<pyrel::MovieClip>& clip) {
    std::weak_ptr<GameBgElements> self = std::static_pointer_cast<GameBgElements>(weak_from_this().lock());
    const pyrel::MovieClip* key = clip.get();
    auto remove = [self, key] {
        if (auto layer = self.lock()) layer->removeAnimation(key);
    };
    if (clip->numFrames() > 1) {
        auto complete =
            clip->addEventListener(pyrel::MovieClip::COMPLETE, [remove](const platform::Event&) { remove(); });
        findHit(key)->complete = std::move(complete);
        clip->setLoop(false);
        clip->play();
        if (auto* clock = animationClock()) clock->add(clip);
        return;
    }
    auto& engine = GameEngine::instance();
    auto fade =
        tween::Tweener::instance().to(clip,
                                      {tween::property<pyrel::DisplayObject>(*clip, &pyrel::DisplayObject::alpha,
                                                                             &pyrel::DisplayObject::setAlpha, 0)},
                                      tween::Options::frames(engine.getNewFrames(DEBRIS_FADE_FRAMES))
                                          .delay(engine.getNewFrames(DEBRIS_HOLD_FRAMES))
                                          .ease("easeOutCubic")
                                          .onComplete(remove));
    // A fade of no frames (frame rate 0) has already removed the clip.
    if (auto hit = findHit(key); hit != _hits.end()) hit->fade = fade;
}

std::vector<GameBgElements::Hit>::iterator GameBgElements::findHit(const pyrel::MovieClip* clip) {
    return std::find_if(_hits.begin(), _hits.end(), [clip](const Hit& hit) { return hit.clip.get() == clip; });
}

std::vector<std::shared_ptr<pyrel::MovieClip>> GameBgElements::hits() const {
    std::vector<std::shared_ptr<pyrel::MovieClip>> clips;
    for (const auto& hit : _hits) clips.push_back(hit.clip);
    return clips;
}

// Does nothing for a clip no longer listed, so a repeated call is harmless. The entry is moved out
// and erased first: the local copy keeps the clip alive through the steps below, and a nested call
// would no longer find it.
void GameBgElements::removeAnimation(const pyrel::MovieClip* clip) {
    auto found = findHit(clip);
    if (found == _hits.end()) return;
    Hit hit = std::move(*found);
    _hits.erase(found);
    hit.fade.kill();
    hit.clip->stop();
    if (auto* clock = animationClock()) clock->remove(hit.clip.get());
    removeChild(hit.clip, true);
}

void GameBgElements::clearHits() {
    while (!_hits.empty()) removeAnimation(_hits.back().clip.get());
}

// Debris goes first, while the layer can still detach each clip and take it off the animation
// clock; the base class is disposed last.
void GameBgElements::dispose() {
    clearHits();
    _bg.clear();
    pyrel::Sprite::dispose();
}

}  // namespace game
