#pragma once
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/audio/MasterLimiter.hpp"
#include "platform/audio/SoundBuffer.hpp"
#include "platform/audio/Voice.hpp"

namespace audio {

// A channel as a handle names it: the slot and the generation of the play in it (0: none).
struct ChannelId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

// The mixer's channels on both sides of the audio thread boundary.
//
// The main thread owns a record per slot (the sound, levels, completion callback) and
// writes an order into the slot's mailbox for every start, stop or level change; a later
// order for a slot replaces an earlier one not yet taken. At the start of each block the
// mixing thread takes the changed orders (try-lock: when the main thread is writing one,
// they wait for the next block, so the audio thread never waits), then mixes its own
// voices without any lock and publishes each play head, and each natural end, through
// per-slot atomics. The main thread finds the ends by polling those atomics.
//
// Invariants: the mixing thread never allocates, frees or locks for long; a sound stays
// alive until the mixing thread has taken an order that no longer names it; a generation
// is never reused on a slot, so an old id never reaches a newer play.
class ChannelTable {
public:
    static constexpr std::uint32_t CHANNELS = 32;
    static_assert(CHANNELS <= 32, "the mailbox keeps one bit per slot");

    // Main thread. start() gives an empty id when the sound is empty or every slot is busy.
    ChannelId start(std::shared_ptr<const SoundBuffer> sound, double startMs, int loops, double volume, double pan,
                    std::function<void()> onComplete);
    void stop(ChannelId id);
    void setVolume(ChannelId id, double volume);
    void setPan(ChannelId id, double pan);
    bool playing(ChannelId id) const;
    double positionMs(ChannelId id) const;
    double volume(ChannelId id) const;
    double pan(ChannelId id) const;
    // The callbacks of the plays that reached their end since the last call, in the order
    // they ended; their slots are free again.
    std::vector<std::function<void()>> collectCompletions();

    // Mixing thread (or a test standing in for it): `frames` interleaved stereo frames.
    void mix(float* out, std::size_t frames);

private:
    struct Order {
        std::uint32_t generation = 0;
        bool active = false;
        Voice::Start start;
    };
    struct Record {
        std::uint32_t generation = 0;
        bool busy = false;
        std::shared_ptr<const SoundBuffer> sound;
        std::function<void()> onComplete;
        std::uint32_t startFrame = 0;
        std::uint32_t plays = 1;
        float volume = 0;
        float pan = 0;
        std::uint32_t finalFrame = 0;  // the play head once stopped or ended
        std::uint64_t freedAt = 0;     // slots freed longest ago are reused first
    };
    struct Published {
        std::atomic<std::uint64_t> position{0};  // generation << 32 | frame
        std::atomic<std::uint32_t> endedGeneration{0};
        std::atomic<std::uint64_t> endedAtFrame{0};
    };

    const Record* current(ChannelId id) const;
    Record* current(ChannelId id) { return const_cast<Record*>(std::as_const(*this).current(id)); }
    bool ended(std::uint32_t slot, const Record& record) const;
    std::uint32_t liveFrame(std::uint32_t slot, const Record& record) const;
    std::uint64_t postOrder(std::uint32_t slot, const Record& record);
    void release(std::uint32_t slot, Record& record);
    void dropRetired();
    void takeOrders();

    // Main thread only.
    std::array<Record, CHANNELS> _records;
    std::vector<std::pair<std::uint64_t, std::shared_ptr<const SoundBuffer>>> _retired;  // (epoch, sound)
    std::uint64_t _frees = 0;

    // The mailbox, under the lock.
    std::mutex _ordersLock;
    std::array<Order, CHANNELS> _orders;
    std::uint32_t _changed = 0;  // one bit per slot
    std::uint64_t _epoch = 0;    // counts orders written

    // Written by the mixing thread, read by the main thread.
    std::array<Published, CHANNELS> _published;
    std::atomic<std::uint64_t> _takenEpoch{0};

    // Mixing thread only.
    std::array<Voice, CHANNELS> _voices;
    std::array<std::uint32_t, CHANNELS> _voiceGenerations{};
    std::uint64_t _mixedFrames = 0;
    MasterLimiter _limiter;
};

}  // namespace audio
