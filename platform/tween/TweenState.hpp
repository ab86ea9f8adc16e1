#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tweener.hpp"

namespace tween {

// One booked tween: its tracks, its frame counters and where it is in its life.
//
// A tween waits out its delay, then updates once per advance until it lands exactly on
// its end values. It runs nothing, reads nothing and writes nothing once its target has
// gone: every step locks the target and holds it until the step's callbacks return.
// Once done (landed or killed) it never calls anything again.
struct TweenState {
public:
    TweenState(const std::shared_ptr<void>& target, std::vector<Track> tracks, Options options);

    const void* key() const { return _key; }
    // Booked, not yet landed or killed, and its target still alive.
    bool active() const { return _phase != Phase::Done && !_target.expired(); }
    bool paused() const { return _paused; }
    // Whether the tweener may drop it.
    bool over() const { return !active(); }

    void pause();
    void resume();
    // pauseAll's own pause, remembered so that resumeAll resumes only these; false when
    // the tween was not running.
    bool pauseForAll();
    void resumeFromAll();
    void kill() { _phase = Phase::Done; }
    bool completesOnRemoveAll() const { return _completeOnRemoveAll; }
    // The loop's pass the tween was booked in (0: between passes); its first frame is
    // the next pass's.
    std::uint64_t bookedInPass() const { return _bookedInPass; }
    void setBookedInPass(std::uint64_t pass) { _bookedInPass = pass; }

    // One frame: a frame of the delay, or one update.
    void advance();
    // Lands on the end values at once.
    void complete();

private:
    enum class Phase : std::uint8_t { Waiting, Running, Landing, Done };

    // onStart, then the start values; false when onStart ended the tween.
    bool begin();
    void update();
    void land();
    void write(double eased);
    void call(const std::function<void()>& callback, const char* name);
    void fail(const char* what);

    std::weak_ptr<void> _target;
    const void* _key;
    std::vector<Track> _tracks;
    std::vector<double> _from;
    Tweener::Easing _ease;
    std::uint32_t _frames;
    std::uint32_t _delayLeft;
    std::uint32_t _done = 0;
    Phase _phase = Phase::Waiting;
    bool _paused = false;
    bool _pausedByAll = false;
    bool _completeOnRemoveAll = false;
    std::uint64_t _bookedInPass = 0;
    std::function<void()> _onStart, _onUpdate, _onComplete;
};

}  // namespace tween
