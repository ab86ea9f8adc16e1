#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Singletons.hpp"

namespace tween {

// One animated number: how to read its value when the tween starts, how to write it on
// each update, and where it ends.
struct Track {
    std::function<double()> read;
    std::function<void(double)> write;
    double end = 0;
};

// A number of a record, `object.*field`.
template <class T>
Track field(T& object, double T::*member, double end) {
    return {[&object, member] { return object.*member; }, [&object, member](double v) { object.*member = v; }, end};
}
// A property reached through a getter and a setter, `object.setX(v)`.
template <class T>
Track property(T& object, double (T::*getter)() const, void (T::*setter)(double), double end) {
    return {[&object, getter] { return (object.*getter)(); }, [&object, setter](double v) { (object.*setter)(v); }, end};
}

// How a tween runs, built as a sentence:
//   Options::frames(60).ease("easeInCubic").delay(10).onComplete(done)
class Options {
public:
    static Options frames(std::uint32_t frames);
    // Seconds at the native stage's frame rate (60 when it is 0), rounded half up.
    static Options seconds(double seconds);

    Options& delay(std::uint32_t frames);
    Options& delaySeconds(double seconds);
    Options& ease(std::string name);
    // Runs once, just before the first update and before the start values are read, so it
    // may still place the target.
    Options& onStart(std::function<void()> callback);
    Options& onUpdate(std::function<void()> callback);
    Options& onComplete(std::function<void()> callback);
    // removeAll lands this tween on its end values (running onComplete) instead of
    // dropping it: for tweens whose completion hands something back, such as a closing
    // screen releasing its touch-blocking background.
    Options& completeOnRemoveAll();

    std::uint32_t frameCount() const { return _frames; }
    std::uint32_t delayFrames() const { return _delay; }
    const std::string& easeName() const { return _ease; }

private:
    friend struct TweenState;
    std::uint32_t _frames = 0;
    std::uint32_t _delay = 0;
    std::string _ease;  // empty: the default curve
    bool _completeOnRemoveAll = false;
    std::function<void()> _onStart, _onUpdate, _onComplete;
};

struct TweenState;

// A handle on one tween; it never keeps the tween or its target alive.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}
    bool active() const;  // booked and not yet completed or killed
    bool paused() const;
    void kill();      // no further update, no completion
    // Either one takes the tween out of what resumeAll would resume.
    void pause();
    void resume();
    void complete();  // jumps to the end values at once and runs onUpdate and onComplete

private:
    std::weak_ptr<TweenState> _state;
};

// The tweening facility: frame-counted tweens advanced once per frame by the loop.
//
// An n-frame tween updates exactly n times and ends exactly on its end values; a tween of
// 0 frames (and no delay) completes inside `to`. A delay of d frames waits d advances;
// the start values are read when the first update runs, and onStart runs just before it.
// A tween booked during an advance is first advanced by the next one. A tween whose
// target has gone is dropped without any callback. Callbacks may book, kill, pause and
// resume tweens, this one included.
class Tweener : public platform::Singleton<Tweener> {
public:
    explicit Tweener(Token) {}

    // `target` is the object the tween belongs to (for the per-target calls and its
    // lifetime): the tween dies with it. A null target books nothing (logged).
    TweenHandle to(const std::shared_ptr<void>& target, std::vector<Track> tracks, Options options);
    // A tween of nothing but time (a counter nobody reads), owned by `target`.
    TweenHandle delayedCall(const std::shared_ptr<void>& target, std::uint32_t frames, std::function<void()> callback);

    void killTweensOf(const void* target);
    void pauseTweensOf(const void* target);
    void resumeTweensOf(const void* target);
    bool isTweening(const void* target) const;

    // Pauses every running tween; resumeAll resumes exactly the ones pauseAll paused
    // (tweens paused one by one stay paused).
    void pauseAll();
    void resumeAll();
    // Drops every tween, except that those booked with completeOnRemoveAll land first.
    void removeAll();

    void advanceFrame();
    std::size_t activeCount() const;

    // The easing curve of a name: the standard Penner set ("linear", "easeInQuad" ...
    // "easeInOutBounce"); an empty or unknown name gives the default, "easeOutExpo".
    using Easing = double (*)(double);
    static Easing easing(const std::string& name);
    static bool knowsEasing(const std::string& name);

private:
    // Drops the tweens that are over, unless an advance is iterating the list. The dropped
    // states are destroyed after the list is whole again, since their callbacks may own
    // objects whose destructors call back in here.
    void compact();

    std::vector<std::shared_ptr<TweenState>> _tweens;
    int _advancing = 0;  // depth of advanceFrame calls on the stack
};

}  // namespace tween
