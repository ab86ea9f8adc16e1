#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace platform {

class MillisecondTimers;

// Owner's handle of a booked timer; the timer is cancelled when the handle goes. A
// cancelled timer lets go of its callback (and what it captured) at once.
class TimerHandle {
public:
    TimerHandle() = default;
    TimerHandle(TimerHandle&&) noexcept = default;
    TimerHandle& operator=(TimerHandle&& other) noexcept;
    TimerHandle(const TimerHandle&) = delete;
    TimerHandle& operator=(const TimerHandle&) = delete;
    ~TimerHandle() { cancel(); }

    void cancel();
    bool pending() const;

private:
    friend class MillisecondTimers;
    struct State {
        bool cancelled = false;
        bool fired = false;
        std::function<void()> callback;
    };
    explicit TimerHandle(std::shared_ptr<State> state) : _state(std::move(state)) {}
    std::shared_ptr<State> _state;
};

// One-shot and repeating timers on the steady clock, run by the loop after the task queue.
// The handles share each timer's state with the booking, so a handle may outlive the
// timers (and the runtime) safely.
class MillisecondTimers {
public:
    [[nodiscard]] TimerHandle once(double delayMs, std::function<void()> callback);
    [[nodiscard]] TimerHandle repeating(double intervalMs, std::function<void()> callback);

    // Runs every timer due at `nowMs`, in the order they fall due. A timer booked by one of
    // these callbacks waits for the next call, even when it is due already. A repeating
    // timer runs once per call even when it is late, and is booked again one interval on
    // from its due time, or from `nowMs` when that has passed already.
    void runDue(double nowMs);

    // Timers booked and neither fired (one-shot) nor cancelled.
    std::size_t pendingCount() const;

private:
    struct Booking {
        double intervalMs;  // 0 for one-shot
        std::shared_ptr<TimerHandle::State> state;
    };
    TimerHandle book(double delayMs, double intervalMs, std::function<void()> callback);
    void sweepCancelled();

    std::multimap<std::pair<double, std::uint64_t>, Booking> _timers;
    std::uint64_t _sequence = 0;
    std::size_t _sweepAt = 64;
};

}  // namespace platform
