#pragma once

namespace audio {

// What drives the mixer's clock: a sound device that pulls blocks on its own thread, or
// the null backend that mixes in step with the steady clock when no device exists. With
// no backend at all the mixer mixes only when asked (tests).
class MixerBackend {
public:
    virtual ~MixerBackend() = default;
    // Runs on the main thread at the start of every pass of the loop, before the mixer
    // collects the channels that ended.
    virtual void poll() = 0;
};

}  // namespace audio
