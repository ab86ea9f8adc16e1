#include "framework/timers/AmbrixGameFrameworkTimer.hpp"

#include <exception>
#include <string>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/loop/Runtime.hpp"

namespace ambrix {

namespace {

// Runs a callback; an error goes to the debug output. True when it failed. The callback
// is a copy, so it outlives a timer that the callback itself destroys.
bool failed(AmbrixGameFrameworkTimer::Callback callback, double ticks, double counter) {
    try {
        callback(ticks, counter);
        return false;
    } catch (const std::exception& error) {
        platform::Runtime::instance().trace().write(std::string("AmbrixGameFrameworkTimer error ") + error.what());
    } catch (...) {
        platform::Runtime::instance().trace().write("AmbrixGameFrameworkTimer error unknown");
    }
    return true;
}

}  // namespace

AmbrixGameFrameworkTimer::AmbrixGameFrameworkTimer(double interval_ms, std::uint32_t repeate, Callback on_update,
                                                   Callback on_complete)
    : _inteterval(interval_ms), _repeate(repeate), _onUpdate(std::move(on_update)), _onComplete(std::move(on_complete)) {
    reset();
}

std::uint32_t AmbrixGameFrameworkTimer::framesPerTick() const {
    // Worked out at every booking, so a new frame rate applies from the next tick.
    return platform::roundToUnsigned(_inteterval / 1000.0 * platform::Runtime::instance().nativeStage().frameRate());
}

void AmbrixGameFrameworkTimer::start(double run) {
    double expected = run == -1 ? _currentTimer : run;
    if (!(_inteterval > 0) || expected != _currentTimer) return;
    _currentTimer += 1;
    std::weak_ptr<bool> alive = _alive;
    double booked = _currentTimer;
    AmbrixGameFrameworkAddons::instance().delay(
        [this, alive, booked] {
            if (!alive.expired()) tick(booked);
        },
        framesPerTick());
}

void AmbrixGameFrameworkTimer::stop() { _currentTimer += 1; }

void AmbrixGameFrameworkTimer::reset() {
    _ticks = 0;
    _counter = _repeate;
}

void AmbrixGameFrameworkTimer::setRepeate(std::uint32_t repeate) {
    _repeate = repeate;
    _counter = repeate;
}

void AmbrixGameFrameworkTimer::tick(double run) {
    if (run != _currentTimer) return;
    _ticks += 1;
    _counter -= 1;
    // A callback may destroy the timer; nothing of it is touched after that.
    std::weak_ptr<bool> alive = _alive;
    if (_onUpdate) {
        bool error = failed(_onUpdate, _ticks, _counter);
        if (alive.expired()) return;
        if (error) stop();
    }
    if (_counter <= 0) {
        _counter = 0;
        if (_onComplete) {
            failed(_onComplete, _ticks, 0);
            if (alive.expired()) return;
        }
        stop();
        return;
    }
    start(run);
}

}  // namespace ambrix
