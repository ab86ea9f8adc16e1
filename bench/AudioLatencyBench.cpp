#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "bench/BenchGame.hpp"
#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "framework/media/AmbrixGameFrameworkSound.hpp"
#include "game/games/Game.hpp"
#include "game/games/midi/GameMidiManager.hpp"
#include "game/games/piano/GameTile.hpp"
#include "platform/audio/Mixer.hpp"
#include "platform/audio/SdlMixerBackend.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/Renderer.hpp"

// From a tap on a target tile of a running round to the first audible sample of its
// note: the whole way, touch, tile, round, melody, sound player, mixer mailbox, mixer.
// A sample is audible from -80 dB on; the notes rise from silence, so the note's own
// quiet start is part of the figure. Reported in milliseconds per tap ("latency_ms").
namespace {

using Clock = std::chrono::steady_clock;
constexpr float AUDIBLE = 1e-4f;
constexpr double FRAME_MS = 1000.0 / 60;

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The centre of a target tile in stage coordinates, if the field shows one.
std::optional<pyrel::Point> targetTile(const pyrel::DisplayObject& node, const pyrel::DisplayObject& stage) {
    if (!node.visible() || !node.touchable()) return std::nullopt;
    if (auto* tile = dynamic_cast<const game::GameTile*>(&node); tile != nullptr && !tile->isEmpty()) {
        const pyrel::Rect bounds = tile->getBounds(&stage);
        return pyrel::Point{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }
    if (auto* container = dynamic_cast<const pyrel::DisplayObjectContainer*>(&node)) {
        for (std::size_t i = container->numChildren(); i-- > 0;)
            if (auto found = targetTile(*container->childAt(i), stage)) return found;
    }
    return std::nullopt;
}

// The newest effect started: the tap's note.
const ambrix::AmbrixGameFrameworkSound::Effect* newestEffect() {
    const ambrix::AmbrixGameFrameworkSound::Effect* newest = nullptr;
    for (const auto& [key, effect] : ambrix::AmbrixGameFrameworkSound::instance().effects())
        if (newest == nullptr || effect->id > newest->id) newest = effect.get();
    return newest;
}

// Frames from the start of the effect's sound to its first audible sample.
std::uint32_t quietLead(const ambrix::AmbrixGameFrameworkSound::Effect& effect) {
    auto media = ambrix::AmbrixGameFrameworkDepositaryManager::instance().getMedia("", effect.params.name_class);
    const audio::SoundBuffer& sound = *media->buffer;
    std::uint32_t frame = 0;
    while (frame < sound.frames() && std::fabs(sound.sample(frame, 0)) < AUDIBLE && std::fabs(sound.sample(frame, 1)) < AUDIBLE)
        ++frame;
    return frame;
}

// Waits past the melody's guard and taps a target; the caller runs the pass that reads
// the tap. False when the field shows no target.
bool tapTarget(benchmark::State& state, Clock::time_point& tapped) {
    auto* renderer = ambrix::AmbrixGameFramework::instance().pyrel();
    const auto guardOver = Clock::now() + std::chrono::milliseconds(101);
    std::optional<pyrel::Point> target;
    // The round scrolls new rows in; at least a few passes, so the last tap is released.
    for (int pass = 0; pass < 600 && (pass < 7 || !target); ++pass) {
        platform::Runtime::instance().runPass();
        target = targetTile(renderer->stage(), renderer->stage());
    }
    std::this_thread::sleep_until(guardOver);
    if (!target) {
        state.SkipWithError("no target tile on the field");
        return false;
    }
    tapped = Clock::now();
    renderer->stageTouch(0, pyrel::TouchPhase::BEGAN, target->x, target->y);
    return true;
}

void releaseTap() {
    auto* renderer = ambrix::AmbrixGameFramework::instance().pyrel();
    renderer->stageTouch(0, pyrel::TouchPhase::ENDED, 0, 0);
    platform::Runtime::instance().runPass();
}

}  // namespace

// Headless, the mixer driven by hand in 128-frame blocks as the device would pull them:
// from the tap to its note reaching the mixer's mailbox in the pass that reads the tap
// (a device's thread takes it from there while the pass goes on drawing), then the blocks
// up to the note's first audible sample, plus the one block a device holds while the next
// is mixed.
static void BM_TapToFirstAudibleSampleHeadless(benchmark::State& state) {
    if (!bench::startGame()) {
        state.SkipWithError("the stores never became ready (is the asset tree built?)");
        return;
    }
    platform::Subscription continueOnGameOver;
    auto round = bench::startArcadeRound(continueOnGameOver);
    auto& mixer = audio::Mixer::instance();
    mixer.setBackend(nullptr);
    // The notes sound as the melody's own player sounds them; the time they are handed over is noted.
    Clock::time_point handedOver;
    game::GameMidiManager::instance().setNotePlayer([&handedOver](const std::string& name) {
        auto media = ambrix::AmbrixGameFrameworkDepositaryManager::instance().getMedia(game::GameMidiManager::SOUND_STORE, name);
        ambrix::AmbrixGameFrameworkSound::instance().play(media);
        handedOver = Clock::now();
    });
    constexpr std::size_t BLOCK = audio::SdlMixerBackend::WANTED_BLOCK_FRAMES;
    std::vector<float> block(2 * BLOCK);
    double worst = 0;
    for (auto _ : state) {
        Clock::time_point tapped;
        if (!tapTarget(state, tapped)) break;
        mixer.mix(block.data(), BLOCK);  // what was already sounding
        platform::Runtime::instance().runPass();
        const double toMailboxMs = msBetween(tapped, handedOver);
        const auto* note = newestEffect();
        std::size_t frames = 0;
        bool heard = false;
        while (!heard && frames < 100 * BLOCK) {
            mixer.mix(block.data(), BLOCK);
            for (std::size_t i = 0; i < BLOCK && !heard; ++i, ++frames)
                heard = std::fabs(block[2 * i]) >= AUDIBLE || std::fabs(block[2 * i + 1]) >= AUDIBLE;
        }
        if (!heard || note == nullptr) {
            state.SkipWithError("the tap was not heard");
            break;
        }
        const double latencyMs = toMailboxMs + audio::SoundBuffer::framesToMs(frames - 1 + BLOCK);
        state.SetIterationTime(latencyMs / 1000);
        worst = std::max(worst, latencyMs);
        state.counters["to_mailbox_ms"] = toMailboxMs;
        state.counters["note_quiet_lead_ms"] = audio::SoundBuffer::framesToMs(quietLead(*note));
        releaseTap();
    }
    state.counters["worst_ms"] = worst;
    round->removeFromParent(true);
    round.reset();
    platform::Singletons::resetAll();
}
BENCHMARK(BM_TapToFirstAudibleSampleHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Through the real device backend on SDL's disk driver (no sound card needed; it writes
// each block to a file as the callback fills it, so a block is "heard" when it is mixed).
// The loop runs at 60 passes a second; each tap lands at another point of a frame (fixed
// steps, no randomness), waits for the next pass, and is heard once the callback has mixed
// the note's first block (the play head moves) plus the note's quiet start.
static void BM_TapToFirstAudibleSampleDiskDevice(benchmark::State& state) {
    if (!bench::startGame()) {
        state.SkipWithError("the stores never became ready (is the asset tree built?)");
        return;
    }
    const auto file = std::filesystem::temp_directory_path() / ("hulvenor-bench-audio-" + std::to_string(getpid()) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    platform::Subscription continueOnGameOver;
    auto round = bench::startArcadeRound(continueOnGameOver);
    // The software picture of a headless run takes most of a pass after the touches, a
    // time the window's GPU picture does not take; without it the play head is read as
    // soon as the device has moved it.
    platform::Runtime::instance().setScreen(nullptr);
    if (!audio::Mixer::instance().openDevice()) {
        state.SkipWithError("SDL's disk audio driver did not open");
        return;
    }
    int tap = 0;
    double worst = 0;
    for (auto _ : state) {
        Clock::time_point tapped;
        if (!tapTarget(state, tapped)) break;
        // The tap arrives somewhere in the frame; the loop reads it at the next pass.
        const double intoFrameMs = FRAME_MS * (tap++ % 8) / 8.0;
        std::this_thread::sleep_until(tapped + std::chrono::microseconds(static_cast<long>((FRAME_MS - intoFrameMs) * 1000)));
        platform::Runtime::instance().runPass();
        const auto* note = newestEffect();
        if (note == nullptr) {
            state.SkipWithError("the tap started no note");
            break;
        }
        while (note->channel.playing() && note->channel.position() <= 0) std::this_thread::yield();
        const double latencyMs = msBetween(tapped, Clock::now()) + audio::SoundBuffer::framesToMs(quietLead(*note));
        state.SetIterationTime(latencyMs / 1000);
        worst = std::max(worst, latencyMs);
        releaseTap();
    }
    state.counters["worst_ms"] = worst;
    round->removeFromParent(true);
    round.reset();
    platform::Singletons::resetAll();
    std::filesystem::remove(file);
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
}
BENCHMARK(BM_TapToFirstAudibleSampleDiskDevice)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(24);
