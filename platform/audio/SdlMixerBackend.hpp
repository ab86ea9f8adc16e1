#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/MixerBackend.hpp"
#include "platform/audio/UnderrunMeter.hpp"

namespace audio {

class Mixer;

// The default SDL output device, float32 stereo at the mixer's rate; SDL's callback
// thread pulls each block from the mixer. Blocks are small, for a short way from a tap to
// its note: WANTED_BLOCK_FRAMES where the device takes it, never more than
// MAX_BLOCK_FRAMES (SDL re-blocks for a device that wants larger ones). The callback
// notes its timing in an underrun meter, and the count is traced when the device closes.
// Once the backend is destroyed the device is closed and the callback never runs again.
class SdlMixerBackend final : public MixerBackend {
public:
#if defined(__EMSCRIPTEN__)
    // A browser calls back on the page's own thread, between its frames, and takes blocks
    // of 256 frames or more: a block must outlast a frame there.
    static constexpr int WANTED_BLOCK_FRAMES = 1024;
    static constexpr int MAX_BLOCK_FRAMES = 1024;
#else
    static constexpr int WANTED_BLOCK_FRAMES = 128;
    static constexpr int MAX_BLOCK_FRAMES = 256;
#endif

    // The open device, or null with SDL's reason in `error`.
    static std::unique_ptr<SdlMixerBackend> open(Mixer& mixer, std::string& error);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    void poll() override {}
    // Frames in each block the callback fills.
    int blockFrames() const { return _blockFrames; }
    const UnderrunMeter& underruns() const { return _underruns; }

private:
    explicit SdlMixerBackend(Mixer& mixer) : _mixer(mixer) {}
    bool openDevice(std::string& error);
    static void fillBlock(void* backend, std::uint8_t* stream, int bytes);

    Mixer& _mixer;
    std::uint32_t _device = 0;
    int _blockFrames = 0;
    UnderrunMeter _underruns;
};

}  // namespace audio
