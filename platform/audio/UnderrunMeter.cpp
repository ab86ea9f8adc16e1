/*
 * Turns the times of the callback's requests into underrun counts, against an estimated play-out
 * time.
 */
#include "platform/audio/UnderrunMeter.hpp"

#include <algorithm>

#include "platform/audio/SoundBuffer.hpp"

namespace audio {

void UnderrunMeter::blockAsked(std::uint64_t nowNs, std::size_t frames) {
    const std::uint64_t blockNs = static_cast<std::uint64_t>(frames) * 1'000'000'000u / SoundBuffer::RATE;
    const std::uint64_t blocks = _blocks.load(std::memory_order_relaxed);
    // With 441-frame blocks (10 ms) and play-out at 50 ms, a request at 60 ms passes and one at 61
    // ms counts.
    if (blocks > 0 && nowNs > _playedOutNs + blockNs) _underruns.fetch_add(1, std::memory_order_relaxed);
    _playedOutNs = std::max(_playedOutNs, nowNs) + blockNs;
    _blocks.store(blocks + 1, std::memory_order_relaxed);
}

}  // namespace audio
