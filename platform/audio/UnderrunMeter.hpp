#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace audio {

// Counts underruns from the device callback's own timing: the callback notes when it is
// asked for each block, and the meter keeps the moment the audio handed over so far will
// have played out (never earlier than now, so the device clock's drift never builds
// up). A block asked for more than one block's time after that moment came too late: the
// device ran dry and played a gap. One stall counts once.
//
// Threads: blockAsked() on the audio thread only (no lock, no allocation); the counts may
// be read from any thread.
class UnderrunMeter {
public:
    void blockAsked(std::uint64_t nowNs, std::size_t frames);

    std::uint64_t underruns() const { return _underruns.load(std::memory_order_relaxed); }
    std::uint64_t blocks() const { return _blocks.load(std::memory_order_relaxed); }

private:
    std::uint64_t _playedOutNs = 0;
    std::atomic<std::uint64_t> _underruns{0};
    std::atomic<std::uint64_t> _blocks{0};
};

}  // namespace audio
