/*
 * Builds the world the gate tests run in and reads it back frame by frame. The constructor starts
 * the framework, lays a quad under the gate layer, adds an art store and a sound store and pumps
 * the loop until both are loaded, without counting those passes. From then on frame() moves the
 * loop and the mixer together and notes when each sound is first heard, while touch queries go
 * through the renderer's own hit test. The announcement recorder stamps the gate events with the
 * world's frame count.
 */
#include "tests/game/gates/GateWorld.hpp"


#include <vector>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "framework/depositary/AmbrixGameFrameworkAbstractAtlasDepositary.hpp"
#include "framework/depositary/AmbrixGameFrameworkAbstractMediaDepositary.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "framework/gate/AmbrixGameFrameworkGatesManager.hpp"
#include "game/GameData.hpp"
#include "game/depositary/GameFormDepositary.hpp"
#include "game/depositary/GameMediaDepositary.hpp"
#include "game/gates/GatePieces.hpp"
#include "platform/audio/SoundBuffer.hpp"
#include "platform/classes/Classes.hpp"
#include "platform/core/Random.hpp"
#include "platform/images/Bitmap.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/Renderer.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/ManualClock.hpp"

namespace test::gates {

namespace {

constexpr std::uint64_t kSeed = 4113;
// Keeps a store that does not complete from holding the constructor in its loading loop for ever.
constexpr int kMostPassesToLoad = 100;
// 300 frames at 60 fps, against 103 for the longest gate run in the tests.
constexpr double kLongSoundMs = 5000;
// Well inside the 31 frames before "gate" opens.
constexpr double kShortSoundMs = 200;
constexpr double kOpenSoundMs = 300;
// The level itself does not matter to frame(), which only tells silence from any other value.
constexpr float kLevel = 0.25f;

constexpr const char* kForms = R"(<forms>
  <form><name>gate</name><class>test.ProbeForm</class><gate>gate</gate></form>
  <form><name>gate2</name><class>test.ProbeForm</class><gate>gate2</gate></form>
  <form><name>gate_vertical_2_parts</name><class>test.ProbeForm</class><gate>gate_vertical_2_parts</gate></form>
  <form><name>shop</name><class>test.ProbeForm</class><gate></gate></form>
</forms>)";

// One page: the single panel covers the design area; the halves are a quarter of it each,
// so where a half does not lie the screen below is in reach.
constexpr const char* kPanels = R"(<TextureAtlas>
  <SubTexture name="AssetVorota2" x="0" y="0" width="768" height="1364"/>
  <SubTexture name="AssetVorota1Part1" x="0" y="0" width="384" height="682"/>
  <SubTexture name="AssetVorota1Part2" x="384" y="682" width="384" height="682"/>
</TextureAtlas>)";

// A sound at kLevel on one side only.
std::shared_ptr<const audio::SoundBuffer> oneSided(double ms, bool left) {
    // One frame is a left and a right sample, so 200 ms makes RATE / 5 frames and twice as many
    // floats. Even indices are the left side, odd ones the right.
    const auto frames = static_cast<std::size_t>(ms * audio::SoundBuffer::RATE / 1000);
    std::vector<float> samples(2 * frames, 0.0f);
    for (std::size_t i = 0; i < frames; ++i) samples[2 * i + (left ? 0 : 1)] = kLevel;
    return audio::SoundBuffer::fromSamples(samples, 2, audio::SoundBuffer::RATE);
}

ambrix::DepositaryClass artStore() {
    return {game::GameFormDepositary::NAME, [] {
                using Atlas = ambrix::AmbrixGameFrameworkAbstractAtlasDepositary;
                // The regions in kPanels overlap on this page. That does no harm, as all bytes are
                // equal and the tests look at where panels lie, not at their pictures.
                platform::Bitmap page{GateWorld::DESIGN_WIDTH, GateWorld::DESIGN_HEIGHT,
                                      std::vector<std::uint8_t>(std::size_t{GateWorld::DESIGN_WIDTH} * GateWorld::DESIGN_HEIGHT * 4, 0xFF)};
                return std::make_shared<Atlas>(game::GameFormDepositary::NAME, std::vector<Atlas::PageSource>{Atlas::PageSource::xml(kPanels)},
                                               Atlas::PageImages::flat({Atlas::PageSource::image(std::move(page))}));
            }};
}

// Registers the two sounds under the class names the gates ask for, then describes the store. The
// buffers are made once and captured, so each lookup hands out the same one. Closing goes left and
// opening right, and frame() relies on that split.
ambrix::DepositaryClass mediaStore(CloseSound closeSound) {
    auto& sounds = platform::Classes<const audio::SoundBuffer>::instance();
    auto close = oneSided(closeSound == CloseSound::Long ? kLongSoundMs : kShortSoundMs, true);
    auto open = oneSided(kOpenSoundMs, false);
    sounds.add(game::gates::SOUND_CLOSE, [close] { return close; });
    sounds.add(game::gates::SOUND_OPEN, [open] { return open; });
    return {game::GameMediaDepositary::NAME,
            [] { return std::make_shared<ambrix::AmbrixGameFrameworkAbstractMediaDepositary>(game::GameMediaDepositary::NAME); }};
}

// False as long as either store is absent or still loading. The pointers are tested first, since a
// store may not exist yet on the early passes.
bool storesReady() {
    auto& manager = ambrix::AmbrixGameFrameworkDepositaryManager::instance();
    using Kind = ambrix::AmbrixGameFrameworkDepositary::Kind;
    auto art = manager.store(Kind::Atlas, game::GameFormDepositary::NAME);
    auto media = manager.store(Kind::Media, game::GameMediaDepositary::NAME);
    return art && art->completed() && media && media->completed();
}

}  // namespace

GateWorld::GateWorld(double frameRate, CloseSound closeSound) : _frameRate(frameRate) {
    auto& runtime = platform::Runtime::instance();
    // The seed and the manual clock go in before the framework starts, so that start-up already
    // runs on them.
    runtime.setRandom(std::make_unique<platform::EngineRandom>(kSeed));
    installManualClock();
    layers = startScreenLayers(kForms, {ambrix::FormClass::of<ProbeForm>(ProbeForm::CLASS_PATH)}, game::GameData::gates());
    runtime.nativeStage().setFrameRate(frameRate);
    ambrix::AmbrixGameFramework::instance().openSettingsStore("gates");
    screenBelow = std::make_shared<pyrel::Quad>(DESIGN_WIDTH, DESIGN_HEIGHT);
    layers.form->addChild(screenBelow);

    auto& manager = ambrix::AmbrixGameFrameworkDepositaryManager::instance();
    manager.add(artStore());
    manager.add(mediaStore(closeSound));
    // Uses pumpFrames() and not frame(), so the count stays at 0 and nothing is mixed. A gate
    // started right after construction therefore sees its first pass as frame 1.
    for (int pass = 0; pass < kMostPassesToLoad && !storesReady(); ++pass) pumpFrames(1);
}

void GateWorld::frame() {
    // Counted before the pass, because listeners called during it read frameCount(). Counting
    // afterwards would stamp every announcement one frame too low.
    ++_frames;
    pumpFrames(1);
    // Only the samples mixed in this frame are searched: about 16.7 ms of them at 60 fps, 33.3 ms
    // at 30.
    const std::size_t from = _mixer.frames();
    _mixer.mixMs(1000.0 / _frameRate);
    for (std::size_t at = from; at < _mixer.frames(); ++at) {
        // emplace() leaves an existing entry alone, so the frame of the first audible sample stays
        // however long the sound goes on.
        if (_mixer.left(at) != 0) _firstHeard.emplace(game::gates::SOUND_CLOSE, _frames);
        if (_mixer.right(at) != 0) _firstHeard.emplace(game::gates::SOUND_OPEN, _frames);
    }
}

void GateWorld::frames(std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i) frame();
}

bool GateWorld::touchBlockedAt(double x, double y) const {
    auto gate = ambrix::AmbrixGameFrameworkGatesManager::instance().currentGate();
    auto* renderer = platform::Runtime::instance().renderer();
    const pyrel::DisplayObject* hit = renderer->stage().hitTest({x, y});
    // False without a running gate and where nothing is hit. Otherwise the object hit must be the
    // gate or lie inside it; a hit on the quad below means the touch gets through.
    return gate && hit && gate->contains(hit);
}

GateAnnouncements::GateAnnouncements(const GateWorld& world) {
    namespace Events = ambrix::FrameworkEvents;
    for (const char* event : {Events::GATE_START, Events::GATE_CLOSE, Events::GATE_FINISH}) {
        // The listener keeps the address of this object and of the world, so neither may move, and
        // the world has to outlive the recorder. Tests declare the world first for that reason.
        tokens.push_back(ambrix::AmbrixGameFramework::instance().addEventListener(
            event, [this, event, &world](const platform::Event&) { heard.push_back({event, world.frameCount()}); }));
    }
}

}  // namespace test::gates
