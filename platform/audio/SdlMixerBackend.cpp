#include "platform/audio/SdlMixerBackend.hpp"

#include <SDL.h>

#include "platform/audio/Mixer.hpp"
#include "platform/audio/SoundBuffer.hpp"

namespace audio {
namespace {

void SDLCALL fillBlock(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->mix(reinterpret_cast<float*>(stream),
                                    static_cast<std::size_t>(bytes) / (2 * sizeof(float)));
}

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::open(Mixer& mixer, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = SoundBuffer::RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = BLOCK_FRAMES;
    wanted.callback = fillBlock;
    wanted.userdata = &mixer;
    // No changes allowed: SDL converts to whatever the hardware takes.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(device));
}

SdlMixerBackend::~SdlMixerBackend() {
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace audio
