#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/audio/SoundBuffer.hpp"

namespace audio {

// One channel as the audio thread plays it: the sound, the play head, the plays left and
// the two gains. Only the mixing thread touches it. It holds a bare pointer to the sound;
// the channel table keeps the sound alive until the mixing thread has let go of it.
class Voice {
public:
    struct Start {
        const SoundBuffer* sound = nullptr;
        std::uint32_t startFrame = 0;
        std::uint32_t plays = 1;
        float volume = 0;
        float pan = 0;
    };

    void start(const Start& start);
    void setLevels(float volume, float pan);
    void silence() { _sound = nullptr; }
    bool live() const { return _sound != nullptr; }
    // The play head within the sound; it stays where the voice ended or was silenced.
    std::uint32_t frame() const { return _frame; }

    // Adds `frames` frames of this voice into `out` (interleaved stereo). When the last
    // play reaches the end of the sound the voice falls silent and the result says after
    // how many of the frames that happened.
    std::optional<std::size_t> mixInto(float* out, std::size_t frames);

private:
    // Adds `run` frames from the play head on; the sound has them.
    void addFrames(float* to, std::size_t run) const;

    const SoundBuffer* _sound = nullptr;
    std::uint32_t _frame = 0;
    std::uint32_t _startFrame = 0;
    std::uint32_t _playsLeft = 0;
    float _left = 0;
    float _right = 0;
};

}  // namespace audio
