#include "platform/audio/Mixer.hpp"

#include <string>

#include "platform/audio/NullMixerBackend.hpp"
#include "platform/audio/SdlMixerBackend.hpp"
#include "platform/loop/Runtime.hpp"

namespace audio {

Mixer::Mixer(Token) {
    // The table doubles as the alive token: the poller and the posted completions hold it
    // weakly and do nothing once the mixer is gone.
    std::weak_ptr<ChannelTable> alive = _table;
    platform::Runtime::instance().addPoller([this, alive] {
        if (!alive.expired()) poll();
    });
}

// The device is closed first, so the audio thread is done with the table before it goes.
Mixer::~Mixer() { _backend.reset(); }

ChannelHandle Mixer::play(std::shared_ptr<const SoundBuffer> sound, double startMs, int loops, double volume,
                          double pan, std::function<void()> onComplete) {
    const ChannelId id = _table->start(std::move(sound), startMs, loops, volume, pan, std::move(onComplete));
    return id.generation != 0 ? ChannelHandle(_table, id) : ChannelHandle();
}

bool Mixer::openDevice() {
    std::string error;
    if (auto device = SdlMixerBackend::open(*this, error)) {
        setBackend(std::move(device));
        return true;
    }
    setBackend(std::make_unique<NullMixerBackend>(*this, error));
    return false;
}

void Mixer::setBackend(std::unique_ptr<MixerBackend> backend) {
    _backend.reset();
    _backend = std::move(backend);
}

void Mixer::poll() {
    if (_backend) _backend->poll();
    auto& tasks = platform::Runtime::instance().tasks();
    std::weak_ptr<ChannelTable> alive = _table;
    for (auto& onComplete : _table->collectCompletions()) {
        tasks.post([alive, onComplete = std::move(onComplete)] {
            if (!alive.expired()) onComplete();
        });
    }
}

}  // namespace audio
