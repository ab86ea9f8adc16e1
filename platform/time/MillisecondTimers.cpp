#include "platform/time/MillisecondTimers.hpp"

#include <algorithm>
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
    if (!_state) return;
    std::shared_ptr<State> state = std::move(_state);
    state->cancelled = true;
    // Destroyed last: what the callback captured may hold handles that cancel in turn.
    std::function<void()> doomed = std::move(state->callback);
    state->callback = nullptr;
}

bool TimerHandle::pending() const { return _state && !_state->cancelled && !_state->fired; }

TimerHandle MillisecondTimers::once(double delayMs, std::function<void()> callback) {
    return book(delayMs, 0, std::move(callback));
}

TimerHandle MillisecondTimers::repeating(double intervalMs, std::function<void()> callback) {
    return book(intervalMs, intervalMs > 0 ? intervalMs : 1, std::move(callback));
}

TimerHandle MillisecondTimers::book(double delayMs, double intervalMs, std::function<void()> callback) {
    // Handles dropped long before their due time leave their bookings behind; clear them
    // out whenever the table has doubled since the last time.
    if (_timers.size() >= _sweepAt) sweepCancelled();
    auto state = std::make_shared<TimerHandle::State>();
    state->callback = std::move(callback);
    double start = Runtime::instance().clock().steadyMs();
    double due = start + (delayMs > 0 ? delayMs : 0);
    _timers.emplace(std::make_pair(due, _sequence++), Booking{intervalMs, state});
    return TimerHandle(state);
}

void MillisecondTimers::sweepCancelled() {
    std::erase_if(_timers, [](const auto& entry) { return entry.second.state->cancelled; });
    _sweepAt = std::max<std::size_t>(64, _timers.size() * 2);
}

std::size_t MillisecondTimers::pendingCount() const {
    return static_cast<std::size_t>(std::count_if(_timers.begin(), _timers.end(), [](const auto& entry) {
        return !entry.second.state->cancelled && !entry.second.state->fired;
    }));
}

void MillisecondTimers::runDue(double nowMs) {
    // Take what is due now first, so timers booked by a callback wait for the next pass.
    std::vector<std::pair<double, Booking>> due;
    while (!_timers.empty() && _timers.begin()->first.first <= nowMs) {
        auto node = _timers.extract(_timers.begin());
        due.emplace_back(node.key().first, std::move(node.mapped()));
    }
    for (auto& [dueAt, booking] : due) {
        auto& state = *booking.state;
        if (state.cancelled) continue;
        // The callback runs from a local, so it may cancel its own timer or drop the
        // handle (and the owner holding it) while it runs.
        std::function<void()> callback = std::move(state.callback);
        state.callback = nullptr;
        bool repeats = booking.intervalMs > 0;
        if (!repeats) state.fired = true;
        if (repeats) {
            double next = dueAt + booking.intervalMs;
            if (next <= nowMs) next = nowMs + booking.intervalMs;
            _timers.emplace(std::make_pair(next, _sequence++), booking);
        }
        if (callback) callback();
        if (repeats && !state.cancelled) state.callback = std::move(callback);
    }
}

}  // namespace platform
