#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "platform/core/Random.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/display/HeadlessScreen.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/ParticleSystem.hpp"
#include "platform/pyrel/Renderer.hpp"

namespace {

// A soft round spark of 16 x 16 pixels.
std::shared_ptr<pyrel::Texture> sparkTexture() {
    constexpr int side = 16;
    platform::Bitmap bitmap{side, side, std::vector<std::uint8_t>(side * side * 4, 255)};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double dx = x - 7.5, dy = y - 7.5;
            const double fade = std::max(0.0, 1 - (dx * dx + dy * dy) / 64);
            bitmap.rgba[static_cast<std::size_t>((y * side + x) * 4 + 3)] = static_cast<std::uint8_t>(fade * 255);
        }
    return pyrel::Texture::fromBitmap(std::move(bitmap));
}

// 2,000 particles living 2 s, spread over the middle of the stage, fading out; turned
// ones (the geometry path) or upright ones (the copy path), blended or added.
std::string sparksConfig(bool turned, bool added) {
    const std::string rotation = turned ? "<rotationStart value='0'/><rotationEnd value='360'/>" : "";
    return "<particleEmitterConfig><sourcePosition x='384' y='682'/><sourcePositionVariance x='300' y='500'/>"
           "<speed value='60'/><speedVariance value='40'/><angle value='270'/><angleVariance value='180'/>"
           "<particleLifeSpan value='2'/><particleLifespanVariance value='0'/><gravity x='0' y='40'/>"
           "<startParticleSize value='24'/><startParticleSizeVariance value='8'/><finishParticleSize value='12'/>"
           "<startColor red='1' green='0.8' blue='0.3' alpha='1'/><finishColor red='1' green='0.2' blue='0' alpha='0'/>"
           "<blendFuncSource value='770'/><blendFuncDestination value='" +
           std::string(added ? "1" : "771") + "'/><maxParticles value='2000'/><duration value='-1'/>" + rotation +
           "</particleEmitterConfig>";
}

// One frame of the loop with 2,000 live particles on a 768 x 1364 stage drawn headless
// at the design size: the clock advances them, then the stage is drawn.
void BM_HeadlessFrameOf2000Particles(benchmark::State& state) {
    platform::Singletons::resetAll();
    auto& runtime = platform::Runtime::instance();
    runtime.setRandom(std::make_unique<platform::EngineRandom>(5));
    runtime.setScreen(std::make_unique<platform::HeadlessScreen>(768, 1364));
    pyrel::Renderer renderer(nullptr, "auto", "baseline");
    renderer.createContext();
    renderer.setViewPort({0, 0, 768, 1364});
    renderer.start();
    pugi::xml_document config;
    config.load_string(sparksConfig(state.range(0) != 0, state.range(1) != 0).c_str());
    auto sparks = std::make_shared<pyrel::ParticleSystem>(config.document_element(), sparkTexture());
    renderer.stage().addChild(sparks);
    renderer.animationClock().add(sparks);
    sparks->start();
    // Past one lifespan the system holds its full 2,000.
    for (int frame = 0; frame < 150; ++frame) sparks->advanceTime(1.0 / 60);
    std::size_t least = sparks->numParticles();
    for (auto _ : state) {
        runtime.runPass();
        least = std::min(least, sparks->numParticles());
    }
    state.counters["leastLive"] = static_cast<double>(least);
    state.SetItemsProcessed(state.iterations());
    sparks.reset();
    platform::Singletons::resetAll();
}
BENCHMARK(BM_HeadlessFrameOf2000Particles)
    ->ArgNames({"turned", "added"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

// The simulation alone: one frame's time for 2,000 live particles, without drawing, so
// the software rasteriser of the headless frame does not hide it.
void BM_AdvanceOf2000Particles(benchmark::State& state) {
    platform::Singletons::resetAll();
    platform::Runtime::instance().setRandom(std::make_unique<platform::EngineRandom>(5));
    pugi::xml_document config;
    config.load_string(sparksConfig(true, false).c_str());
    auto sparks = std::make_shared<pyrel::ParticleSystem>(config.document_element(), sparkTexture());
    sparks->start();
    for (int frame = 0; frame < 150; ++frame) sparks->advanceTime(1.0 / 60);
    for (auto _ : state) sparks->advanceTime(1.0 / 60);
    state.counters["live"] = static_cast<double>(sparks->numParticles());
    sparks.reset();
    platform::Singletons::resetAll();
}
BENCHMARK(BM_AdvanceOf2000Particles)->Unit(benchmark::kMicrosecond);

}  // namespace
