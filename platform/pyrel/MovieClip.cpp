#include "platform/pyrel/MovieClip.hpp"

#include <algorithm>
#include <cmath>

namespace pyrel {
namespace {

// Frame times summed from many small steps (1/60 s at 10 fps) fall a hair short of the
// frame's duration; a hair short still counts as reached.
bool frameTimeReached(double elapsed, double duration) { return elapsed >= duration * (1 - 1e-9); }

double usableFps(double fps) { return fps > 0 && std::isfinite(fps) ? fps : 0; }

}  // namespace

MovieClip::MovieClip(std::vector<std::shared_ptr<Texture>> frames, double fps)
    : Image(frames.empty() ? nullptr : frames.front()), _frames(std::move(frames)), _fps(usableFps(fps)) {}

void MovieClip::setCurrentFrame(std::size_t frame) {
    _elapsed = 0;
    if (_frames.empty()) return;
    _currentFrame = std::min(frame, _frames.size() - 1);
    setTexture(_frames[_currentFrame]);
}

void MovieClip::setFps(double fps) { _fps = usableFps(fps); }

bool MovieClip::isComplete() const {
    return !_loop && _fps > 0 && !_frames.empty() && _currentFrame + 1 == _frames.size() &&
           frameTimeReached(_elapsed, 1 / _fps);
}

void MovieClip::play() {
    if (isComplete()) setCurrentFrame(0);
    _playing = true;
}

void MovieClip::pause() { _playing = false; }

void MovieClip::stop() {
    _playing = false;
    setCurrentFrame(0);
}

void MovieClip::advanceTime(double seconds) {
    if (!_playing || !(seconds > 0) || !std::isfinite(seconds) || _fps <= 0 || _frames.empty()) return;
    const double duration = 1 / _fps;
    const std::size_t last = _frames.size() - 1;
    const std::size_t shownBefore = _currentFrame;
    bool completed = false;

    _elapsed += seconds;
    // A looping clip skips whole rounds at once, so a long step costs one round at most.
    if (_loop) _elapsed = std::fmod(_elapsed, duration * static_cast<double>(_frames.size()));
    while (frameTimeReached(_elapsed, duration)) {
        if (_currentFrame < last) {
            ++_currentFrame;
        } else if (_loop) {
            _currentFrame = 0;
        } else {
            // The last frame has had its time: the clip rests on it.
            _elapsed = duration;
            _playing = false;
            completed = true;
            break;
        }
        _elapsed = std::max(0.0, _elapsed - duration);
    }
    if (_currentFrame != shownBefore) setTexture(_frames[_currentFrame]);
    // Last, since a listener may remove or dispose the clip.
    if (completed) dispatchEventWith(COMPLETE);
}

}  // namespace pyrel
