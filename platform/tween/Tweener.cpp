#include "platform/tween/Tweener.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Numbers.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/tween/EasingTable.hpp"
#include "platform/tween/TweenState.hpp"

namespace tween {

namespace {

constexpr double kDefaultFrameRate = 60;

std::uint32_t framesOf(double seconds) {
    double rate = platform::Runtime::instance().nativeStage().frameRate();
    if (!(rate > 0)) rate = kDefaultFrameRate;
    // NaN and negative seconds come out as 0 frames.
    return platform::roundToUnsigned(seconds * rate);
}

// A tween booked during a pass of the loop first counts in the next one.
std::uint64_t currentPass() { return platform::Runtime::exists() ? platform::Runtime::instance().passInProgress() : 0; }

}  // namespace

Options Options::frames(std::uint32_t frames) {
    Options options;
    options._frames = frames;
    return options;
}

Options Options::seconds(double seconds) { return frames(framesOf(seconds)); }

Options& Options::delay(std::uint32_t frames) {
    _delay = frames;
    return *this;
}

Options& Options::delaySeconds(double seconds) { return delay(framesOf(seconds)); }

Options& Options::ease(std::string name) {
    _ease = std::move(name);
    return *this;
}

Options& Options::onStart(std::function<void()> callback) {
    _onStart = std::move(callback);
    return *this;
}

Options& Options::onUpdate(std::function<void()> callback) {
    _onUpdate = std::move(callback);
    return *this;
}

Options& Options::completeOnRemoveAll() {
    _completeOnRemoveAll = true;
    return *this;
}

Options& Options::onComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}

bool TweenHandle::active() const {
    const auto state = _state.lock();
    return state && state->active();
}

bool TweenHandle::paused() const {
    const auto state = _state.lock();
    return state && state->active() && state->paused();
}

void TweenHandle::kill() {
    if (const auto state = _state.lock()) state->kill();
}

void TweenHandle::pause() {
    if (const auto state = _state.lock()) state->pause();
}

void TweenHandle::resume() {
    if (const auto state = _state.lock()) state->resume();
}

void TweenHandle::complete() {
    // The lock keeps the state alive through its callbacks, even if one of them calls
    // removeAll.
    if (const auto state = _state.lock()) state->complete();
}

TweenHandle Tweener::to(const std::shared_ptr<void>& target, std::vector<Track> tracks, Options options) {
    if (!target) {
        platform::Runtime::instance().trace().write("tween booked without a target: ignored");
        return {};
    }
    const bool atOnce = options.frameCount() == 0 && options.delayFrames() == 0;
    auto state = std::make_shared<TweenState>(target, std::move(tracks), std::move(options));
    state->setBookedInPass(currentPass());
    // Booked past the end of the list an advance in progress iterates, so it waits for
    // the next advance.
    _tweens.push_back(state);
    if (atOnce) state->complete();
    return TweenHandle(state);
}

TweenHandle Tweener::delayedCall(const std::shared_ptr<void>& target, std::uint32_t frames, std::function<void()> callback) {
    return to(target, {}, Options::frames(frames).onComplete(std::move(callback)));
}

void Tweener::killTweensOf(const void* target) {
    for (const auto& state : _tweens)
        if (state->key() == target) state->kill();
    compact();
}

void Tweener::pauseTweensOf(const void* target) {
    for (const auto& state : _tweens)
        if (state->key() == target) state->pause();
}

void Tweener::resumeTweensOf(const void* target) {
    for (const auto& state : _tweens)
        if (state->key() == target) state->resume();
}

bool Tweener::isTweening(const void* target) const {
    return std::any_of(_tweens.begin(), _tweens.end(),
                       [target](const auto& state) { return state->key() == target && state->active(); });
}

void Tweener::pauseAll() {
    for (const auto& state : _tweens) state->pauseForAll();
}

void Tweener::resumeAll() {
    for (const auto& state : _tweens) state->resumeFromAll();
}

void Tweener::removeAll() {
    // Landing runs callbacks that may book tweens: those are appended and dropped too,
    // unless they also ask to land.
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        const auto state = _tweens[i];
        if (state->completesOnRemoveAll() && state->active()) state->complete();
        else state->kill();
    }
    compact();
}

void Tweener::advanceFrame() {
    ++_advancing;
    // By index and up to today's count: callbacks may append to the list (and so move
    // it), and what they book waits for the next advance. Nothing leaves the list while
    // an advance runs, so each state stays alive through its own step.
    const std::size_t count = _tweens.size();
    const std::uint64_t pass = currentPass();
    for (std::size_t i = 0; i < count; ++i) {
        TweenState& state = *_tweens[i];
        if (state.over() || state.paused()) continue;
        if (pass != 0 && state.bookedInPass() == pass) continue;
        state.advance();
    }
    --_advancing;
    compact();
}

std::size_t Tweener::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& state) { return state->active(); }));
}

Tweener::Easing Tweener::easing(const std::string& name) {
    const Easing curve = EasingTable::find(name);
    return curve != nullptr ? curve : EasingTable::fallback();
}

bool Tweener::knowsEasing(const std::string& name) { return EasingTable::find(name) != nullptr; }

void Tweener::compact() {
    if (_advancing > 0) return;
    // Stable, so tweens of one property keep writing in booking order.
    std::vector<std::shared_ptr<TweenState>> dropped;
    std::size_t kept = 0;
    for (auto& state : _tweens) {
        if (state->over())
            dropped.push_back(std::move(state));
        else
            _tweens[kept++] = std::move(state);
    }
    _tweens.resize(kept);
}

}  // namespace tween
