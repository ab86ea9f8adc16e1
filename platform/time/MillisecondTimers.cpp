#include "platform/time/MillisecondTimers.hpp"

#include <vector>

#include "platform/loop/Runtime.hpp"

namespace platform {

TimerHandle& TimerHandle::operator=(TimerHandle&& other) noexcept {
    if (this != &other) {
        cancel();
        _state = std::move(other._state);
    }
    return *this;
}

void TimerHandle::cancel() {
    if (_state) _state->cancelled = true;
    _state.reset();
}

bool TimerHandle::pending() const { return _state && !_state->cancelled && !_state->fired; }

TimerHandle MillisecondTimers::once(double delayMs, std::function<void()> callback) {
    return book(delayMs, 0, std::move(callback));
}

TimerHandle MillisecondTimers::repeating(double intervalMs, std::function<void()> callback) {
    return book(intervalMs, intervalMs > 0 ? intervalMs : 1, std::move(callback));
}

TimerHandle MillisecondTimers::book(double delayMs, double intervalMs, std::function<void()> callback) {
    auto state = std::make_shared<TimerHandle::State>();
    double start = Runtime::instance().clock().steadyMs();
    double due = start + (delayMs > 0 ? delayMs : 0);
    _timers.emplace(std::make_pair(due, _sequence++), Booking{std::move(callback), intervalMs, state});
    return TimerHandle(state);
}

void MillisecondTimers::runDue(double nowMs) {
    // Take what is due now first, so timers booked by a callback wait for the next pass.
    std::vector<std::pair<double, Booking>> due;
    while (!_timers.empty() && _timers.begin()->first.first <= nowMs) {
        auto node = _timers.extract(_timers.begin());
        due.emplace_back(node.key().first, std::move(node.mapped()));
    }
    for (auto& [dueAt, booking] : due) {
        if (booking.state->cancelled) continue;
        if (booking.intervalMs > 0) {
            double next = dueAt + booking.intervalMs;
            if (next <= nowMs) next = nowMs + booking.intervalMs;
            _timers.emplace(std::make_pair(next, _sequence++), Booking{booking.callback, booking.intervalMs, booking.state});
        } else {
            booking.state->fired = true;
        }
        booking.callback();
    }
}

}  // namespace platform
