#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/MixerBackend.hpp"

namespace audio {

class Mixer;

// The default SDL output device, float32 stereo at the mixer's rate; SDL's callback
// thread pulls each block from the mixer. Once the backend is destroyed the device is
// closed and the callback never runs again.
class SdlMixerBackend final : public MixerBackend {
public:
    static constexpr int BLOCK_FRAMES = 1024;

    // The open device, or null with SDL's reason in `error`.
    static std::unique_ptr<SdlMixerBackend> open(Mixer& mixer, std::string& error);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    void poll() override {}

private:
    explicit SdlMixerBackend(std::uint32_t device) : _device(device) {}

    std::uint32_t _device;
};

}  // namespace audio
