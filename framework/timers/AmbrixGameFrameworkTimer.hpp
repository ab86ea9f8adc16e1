#pragma once
#include <cstdint>
#include <functional>
#include <memory>

namespace ambrix {

// A repeating timer counted in rendered frames: each tick is one booking on the hub's
// GPU-frame delay, so the timer runs slow when frames drop and stands still while the
// renderer is stopped. Every start and stop moves the run number on; a booked tick of an
// older run is ignored when it arrives, which is how a booking is cancelled. Bookings
// hold only a weak reference to the timer, so a destroyed timer is never called into.
class AmbrixGameFrameworkTimer {
public:
    using Callback = std::function<void(double ticks, double counter)>;

    AmbrixGameFrameworkTimer(double interval_ms, std::uint32_t repeate = 1, Callback on_update = nullptr,
                             Callback on_complete = nullptr);
    AmbrixGameFrameworkTimer(const AmbrixGameFrameworkTimer&) = delete;
    AmbrixGameFrameworkTimer& operator=(const AmbrixGameFrameworkTimer&) = delete;

    void start(double run = -1);
    void stop();
    void destroy() { stop(); }
    void reset();
    void setRepeate(std::uint32_t repeate = 1);

    double inteterval() const { return _inteterval; }
    std::uint32_t repeate() const { return _repeate; }
    double ticks() const { return _ticks; }
    double counter() const { return _counter; }
    double currentTimer() const { return _currentTimer; }

private:
    void tick(double run);
    std::uint32_t framesPerTick() const;

    double _inteterval;
    std::uint32_t _repeate;
    double _ticks = 0;
    double _counter = 0;
    double _currentTimer = 0;
    Callback _onUpdate;
    Callback _onComplete;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace ambrix
