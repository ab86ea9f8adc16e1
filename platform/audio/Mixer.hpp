#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/audio/ChannelHandle.hpp"
#include "platform/audio/ChannelTable.hpp"
#include "platform/audio/MixerBackend.hpp"
#include "platform/audio/SoundBuffer.hpp"
#include "platform/core/Singletons.hpp"

namespace audio {

// The software mixer: CHANNELS channels of decoded sounds summed into stereo float at
// SoundBuffer::RATE, through the master limiter, so the output stays below full scale.
//
// Threads: the main thread starts, stops and sets levels through the channel table's
// mailbox, a short critical section per change. The mixing thread (the SDL callback)
// takes the changed orders at the start of each block with a try-lock, so it never waits
// on the main thread, then mixes its own voices lock-free and without allocating, and
// publishes play heads and natural ends through atomics. A poller registered with the
// runtime when the mixer is made drives the backend and turns the ends into completion
// callbacks posted to the task queue: they run on the main thread on a later turn, only
// for plays that ended by themselves, and never once the mixer is gone.
//
// Until openDevice() or setBackend() nothing mixes by itself: tests call mix() directly.
class Mixer : public platform::Singleton<Mixer> {
public:
    static constexpr std::uint32_t CHANNELS = ChannelTable::CHANNELS;

    explicit Mixer(Token);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Plays `sound` from `startMs` (clamped to its length) `loops` times in all (0 counts
    // as 1; each repeat starts again at `startMs`), at `volume` 0..1 and `pan` -1..+1
    // (clamped; a NaN level is 0). `onComplete` runs on a later turn of the task queue
    // once the last play reached the end, not after stop(). The handle is empty when the
    // sound is empty or every channel is busy.
    ChannelHandle play(std::shared_ptr<const SoundBuffer> sound, double startMs = 0, int loops = 1, double volume = 1,
                       double pan = 0, std::function<void()> onComplete = nullptr);

    // Mixes the next `frames` interleaved stereo frames into `out`. Called by one thread
    // at a time: the backend's, or a test's when there is no backend.
    void mix(float* out, std::size_t frames) { _table->mix(out, frames); }

    // Opens the default sound device; without one, logs why and falls back to the null
    // backend so positions and completions go on in real time. True with a device.
    bool openDevice();
    // Replaces the backend (the old one is closed first); null leaves mixing to mix().
    void setBackend(std::unique_ptr<MixerBackend> backend);

private:
    void poll();

    std::shared_ptr<ChannelTable> _table = std::make_shared<ChannelTable>();
    std::unique_ptr<MixerBackend> _backend;
};

}  // namespace audio
