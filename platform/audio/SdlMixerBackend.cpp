/*
 * Opens an SDL output device for the mixer and feeds it from SDL's callback. open() starts the
 * audio subsystem, opens the device and only then unpauses it. From there fillBlock() reports each
 * request to the underrun meter and lets the mixer fill the buffer. The destructor undoes this in
 * reverse and writes the counts to the trace.
 */
#include "platform/audio/SdlMixerBackend.hpp"

#include <SDL.h>

#include <chrono>

#include "platform/audio/Mixer.hpp"
#include "platform/audio/SoundBuffer.hpp"
#include "platform/loop/Runtime.hpp"

namespace audio {
namespace {

SDL_AudioDeviceID openWith(int frames, int allowedChanges, void* backend, SDL_AudioCallback callback,
                           SDL_AudioSpec& obtained) {
    SDL_AudioSpec wanted{};
    wanted.freq = SoundBuffer::RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = static_cast<Uint16>(frames);
    wanted.callback = callback;
    wanted.userdata = backend;
    return SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, allowedChanges);
}

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::open(Mixer& mixer, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend(mixer));
    if (!backend->openDevice(error)) return nullptr;
    // A device opens paused, so no callback runs before _device and _blockFrames are set.
    SDL_PauseAudioDevice(backend->_device, 0);
    return backend;
}

// The block size is the one thing the device may choose; the rate and the format stay
// ours, and SDL converts to whatever the hardware takes.
bool SdlMixerBackend::openDevice(std::string& error) {
    SDL_AudioSpec obtained{};
    _device = openWith(WANTED_BLOCK_FRAMES, SDL_AUDIO_ALLOW_SAMPLES_CHANGE, this, &fillBlock, obtained);
    // The device may answer with a larger block than asked, say 1024 against a limit of 256.
    // Reopening with no changes allowed holds it to the limit.
    if (_device != 0 && obtained.samples > MAX_BLOCK_FRAMES) {
        SDL_CloseAudioDevice(_device);
        _device = openWith(MAX_BLOCK_FRAMES, 0, this, &fillBlock, obtained);
    }
    if (_device == 0) {
        // The message is read first, as later SDL calls may replace it. The quit balances the init
        // in open(), and _device being 0 keeps the destructor from quitting a second time.
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    _blockFrames = obtained.samples;
    return true;
}

void SdlMixerBackend::fillBlock(void* backend, std::uint8_t* stream, int bytes) {
    auto& self = *static_cast<SdlMixerBackend*>(backend);
    // A stereo float frame takes 8 bytes, so 1024 bytes are 128 frames.
    const auto frames = static_cast<std::size_t>(bytes) / (2 * sizeof(float));
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    self._underruns.blockAsked(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                               frames);
    self._mixer.mix(reinterpret_cast<float*>(stream), frames);
}

SdlMixerBackend::~SdlMixerBackend() {
    if (_device == 0) return;  // never opened: open() has cleaned up
    // Closing comes first: it ends the callback, which uses the mixer and the meter, so the counts
    // traced below are final.
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    platform::Runtime::instance().trace().write("audio: " + std::to_string(_underruns.underruns()) + " underruns in " +
                                                std::to_string(_underruns.blocks()) + " blocks of " +
                                                std::to_string(_blockFrames) + " frames");
}

}  // namespace audio
