#include "platform/audio/MasterLimiter.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/SoundBuffer.hpp"

namespace audio {
namespace {

// Below this the reduction is over: the recovery alone only nears 0.
constexpr float NO_REDUCTION = 1e-6f;

}  // namespace

MasterLimiter::MasterLimiter()
    : _decay(static_cast<float>(std::exp(-1000.0 / (RELEASE_MS * SoundBuffer::RATE)))) {}

// The reduction (1 - gain) is what decays: kept on its own it stays exact when small,
// where a gain stepping up toward 1 would stall a few float steps short of it.
void MasterLimiter::process(float* stereo, std::size_t frames) {
    float reduction = _reduction;
    for (std::size_t i = 0; i < 2 * frames; i += 2) {
        if (reduction > 0) {
            reduction *= _decay;
            if (reduction < NO_REDUCTION) reduction = 0;
        }
        const float peak = std::max(std::fabs(stereo[i]), std::fabs(stereo[i + 1]));
        if (peak * (1 - reduction) > CEILING) reduction = 1 - CEILING / peak;
        if (reduction > 0) {
            const float gain = 1 - reduction;
            stereo[i] *= gain;
            stereo[i + 1] *= gain;
        }
    }
    _reduction = reduction;
}

}  // namespace audio
