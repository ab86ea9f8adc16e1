#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/depositary/MediaSound.hpp"
#include "framework/media/AmbrixGameFrameworkMusic.hpp"
#include "platform/audio/SoundBuffer.hpp"
#include "platform/loop/Runtime.hpp"
#include "tests/support/ManualClock.hpp"
#include "tests/support/RecordingMixer.hpp"

namespace test {

// What the players run on in tests: a manual clock for the fade timer, a mixer that mixes
// only when told, and an open settings store. Rebuild it after Singletons::resetAll().
class PlayerWorld {
public:
    PlayerWorld() : clock(installManualClock()) {
        ambrix::AmbrixGameFramework::instance().openSettingsStore("players");
    }

    // One period of the music's update timer, then one pass of the loop.
    void tick() {
        clock.advance(ambrix::AmbrixGameFrameworkMusic::UPDATE_INTERVAL_MS);
        platform::Runtime::instance().runPass();
    }
    // Mixes `ms` and delivers the completions of the plays that ended.
    void play(double ms) {
        mixer.mixMs(ms);
        platform::Runtime::instance().runPass();
    }

    // Constant samples of 0.25 on both sides, `frames` long.
    static std::shared_ptr<const audio::SoundBuffer> samples(std::size_t frames) {
        return audio::SoundBuffer::fromSamples(std::vector<float>(2 * frames, 0.25f), 2, audio::SoundBuffer::RATE);
    }
    static ambrix::MediaSoundPtr sound(const std::string& className, double ms) {
        auto frames = static_cast<std::size_t>(ms * audio::SoundBuffer::RATE / 1000);
        return std::make_shared<const ambrix::MediaSound>(ambrix::MediaSound{className, samples(frames)});
    }

    ManualClock& clock;
    RecordingMixer mixer;
};

}  // namespace test
