#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace platform {

class MillisecondTimers;

// Owner's handle of a booked timer; the timer is cancelled when the handle goes.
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
    };
    explicit TimerHandle(std::shared_ptr<State> state) : _state(std::move(state)) {}
    std::shared_ptr<State> _state;
};

// One-shot and repeating timers on the steady clock, run by the loop after the task queue.
class MillisecondTimers {
public:
    [[nodiscard]] TimerHandle once(double delayMs, std::function<void()> callback);
    [[nodiscard]] TimerHandle repeating(double intervalMs, std::function<void()> callback);

    // Runs every timer due at `nowMs`, in the order they fall due. A repeating timer runs
    // once per call even when it is late, and is booked again from its own due time.
    void runDue(double nowMs);
    std::size_t pendingCount() const { return _timers.size(); }

private:
    struct Booking {
        std::function<void()> callback;
        double intervalMs;  // 0 for one-shot
        std::shared_ptr<TimerHandle::State> state;
    };
    TimerHandle book(double delayMs, double intervalMs, std::function<void()> callback);

    std::multimap<std::pair<double, std::uint64_t>, Booking> _timers;
    std::uint64_t _sequence = 0;
};

}  // namespace platform
