#pragma once
#include <memory>
#include <vector>

#include "platform/pyrel/AnimationClock.hpp"
#include "platform/pyrel/Image.hpp"

namespace pyrel {

// Frames of textures shown one after another at `fps`, when played on an animation
// clock. A clip that loops goes on from the first frame; one that does not stops on its
// last frame and sends "complete" once it has shown it for a frame's time.
class MovieClip : public Image, public Animatable {
public:
    static constexpr const char* COMPLETE = "complete";

    MovieClip(std::vector<std::shared_ptr<Texture>> frames, double fps = 12);

    std::size_t numFrames() const { return _frames.size(); }
    std::size_t currentFrame() const { return _currentFrame; }  // 0-based
    void setCurrentFrame(std::size_t frame);                     // clamped to the frames
    double fps() const { return _fps; }
    void setFps(double fps);  // a rate of 0 or less shows the current frame for ever
    bool loop() const { return _loop; }
    void setLoop(bool loop) { _loop = loop; }
    bool isPlaying() const { return _playing; }
    bool isComplete() const;

    void play();
    void pause();
    void stop();  // pauses and goes back to the first frame

    void advanceTime(double seconds) override;

private:
    std::vector<std::shared_ptr<Texture>> _frames;
    double _fps;
    std::size_t _currentFrame = 0;
    double _elapsed = 0;
    bool _loop = true;
    bool _playing = true;
};

}  // namespace pyrel
