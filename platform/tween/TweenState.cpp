/*
 * Steps a tween through Waiting, Running, Landing and Done. The first update goes through begin,
 * which samples the start values; later ones interpolate from them, and the last goes to land.
 * Callbacks can change the phase in the middle of a step, so begin and land look at it again after
 * calling out. A standard exception from a track ends the tween, while one from a callback is only
 * logged.
 */
#include "platform/tween/TweenState.hpp"

#include <exception>
#include <string>

#include "platform/loop/Runtime.hpp"

namespace tween {

// The start values are sized from the member _tracks, as the parameter is already moved from; this
// needs _tracks declared before _from.
TweenState::TweenState(const std::shared_ptr<void>& target, std::vector<Track> tracks, Options options)
    : _target(target),
      _key(target.get()),
      _tracks(std::move(tracks)),
      _from(_tracks.size(), 0.0),
      _ease(Tweener::easing(options._ease)),
      _frames(options._frames),
      _delayLeft(options._delay),
      _completeOnRemoveAll(options._completeOnRemoveAll),
      _onStart(std::move(options._onStart)),
      _onUpdate(std::move(options._onUpdate)),
      _onComplete(std::move(options._onComplete)) {}

void TweenState::pause() {
    _paused = true;
    _pausedByAll = false;
}

void TweenState::resume() {
    _paused = false;
    _pausedByAll = false;
}

bool TweenState::pauseForAll() {
    if (_paused || !active()) return false;
    _paused = true;
    _pausedByAll = true;
    return true;
}

void TweenState::resumeFromAll() {
    if (_pausedByAll) resume();
}

void TweenState::advance() {
    // Held until the step returns: the tracks and callbacks may reach into the target.
    const std::shared_ptr<void> target = _target.lock();
    if (!target) {
        kill();
        return;
    }
    // With a delay of 2 and 3 frames, two advances only count down and the next three update; with
    // 0 frames the second advance already lands.
    try {
        // A 0-frame tween lands on the advance that ends its delay.
        if (_delayLeft > 0 && (--_delayLeft > 0 || _frames > 0)) return;
        update();
    } catch (const std::exception& error) {
        fail(error.what());
    }
}

void TweenState::complete() {
    if (_phase == Phase::Landing || _phase == Phase::Done) return;
    const std::shared_ptr<void> target = _target.lock();
    if (!target) {
        kill();
        return;
    }
    try {
        if (_phase == Phase::Waiting && !begin()) return;
        land();
    } catch (const std::exception& error) {
        fail(error.what());
    }
}

bool TweenState::begin() {
    _phase = Phase::Running;
    call(_onStart, "onStart");
    // onStart may have killed or completed the tween, and reading on would revive nothing but
    // stale work.
    if (_phase != Phase::Running) return false;
    for (std::size_t i = 0; i < _tracks.size(); ++i) _from[i] = _tracks[i].read();
    return true;
}

void TweenState::update() {
    if (_phase == Phase::Waiting && !begin()) return;
    if (++_done >= _frames) {
        land();
        return;
    }
    // Here _done is below _frames, so the divisor is not 0. Frame 2 of 4 on a linear curve gives
    // 0.5: from 10 to 30 writes 20.
    write(_ease(static_cast<double>(_done) / _frames));
    call(_onUpdate, "onUpdate");
}

void TweenState::land() {
    // Set before anything is written, so a complete() from a track or from onUpdate returns at
    // once instead of landing twice.
    _phase = Phase::Landing;
    _done = _frames;
    // The end values themselves, not from + (end - from) * 1, which may miss by a rounding.
    for (const Track& track : _tracks) track.write(track.end);
    call(_onUpdate, "onUpdate");
    if (_phase != Phase::Landing) return;  // killed by onUpdate
    // Done comes before the callback, so onComplete already sees the tween as inactive.
    _phase = Phase::Done;
    call(_onComplete, "onComplete");
}

void TweenState::write(double eased) {
    for (std::size_t i = 0; i < _tracks.size(); ++i) {
        const Track& track = _tracks[i];
        track.write(_from[i] + (track.end - _from[i]) * eased);
    }
}

void TweenState::call(const std::function<void()>& callback, const char* name) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& error) {
        platform::Runtime::instance().trace().write(std::string("tween ") + name + " failed: " + error.what());
    }
}

void TweenState::fail(const char* what) {
    platform::Runtime::instance().trace().write(std::string("tween stopped: ") + what);
    kill();
}

}  // namespace tween
