#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/MixerBackend.hpp"

namespace audio {

class Mixer;

// Stands in for a sound device where there is none (CI, servers): on every poll it mixes,
// into a scratch block that nobody hears, as many frames as the steady clock says have
// passed since it was made, so play heads and completions go on as with a device. After a
// stall it catches up by MAX_CATCH_UP_MS at most and lets the rest go, as a device would.
class NullMixerBackend final : public MixerBackend {
public:
    static constexpr std::size_t BLOCK_FRAMES = 1024;
    static constexpr double MAX_CATCH_UP_MS = 1000;

    // Logs one line with `reason` (why there is no device).
    NullMixerBackend(Mixer& mixer, const std::string& reason);
    void poll() override;

private:
    Mixer& _mixer;
    double _originMs;
    std::uint64_t _mixedFrames = 0;
    std::vector<float> _scratch;
};

}  // namespace audio
