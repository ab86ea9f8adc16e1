/*
 * Feeds small XML configurations to the particle system and checks parsing, particle counts,
 * completion events, motion and drawn pixels. Most tests put a few elements ahead of a full set of
 * defaults, then build, start and advance the system in steps of 1/60 s. Building a system also
 * reseeds the runtime's random source, which makes runs repeatable. Results are read from the live
 * count, from recorded draw calls, or from a headless canvas where the blended colours themselves
 * matter.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include <pugixml.hpp>

#include "platform/core/Random.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/ParticleSystem.hpp"
#include "platform/render/SdlCanvas.hpp"
#include "tests/platform/pyrel/ParticleFixtures.hpp"
#include "tests/platform/pyrel/TextureFixtures.hpp"
#include "tests/support/CaseName.hpp"

namespace {

using pyrel::ParticleConfig;
using pyrel::ParticleSystem;

constexpr double STEP = 1.0 / 60;

// Nodes are only handles into the document, so callers keep the returned document in a variable
// while they use its root. Malformed XML marks the test as failed but does not stop it.
pugi::xml_document parse(const std::string& xml) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(xml.c_str()));
    return doc;
}

// A system of `config` over a white 4 x 4 texture, on a seeded random source.
std::shared_ptr<ParticleSystem> makeSystem(const std::string& config, std::uint64_t seed = 7) {
    platform::Runtime::instance().setRandom(std::make_unique<platform::EngineRandom>(seed));
    // This document dies when the function returns, so the system has to take what it needs from
    // it during construction.
    auto doc = parse(config);
    return std::make_shared<ParticleSystem>(doc.document_element(), test::solidTexture(4, 4));
}

void runFor(ParticleSystem& system, double seconds) {
    // The quotient may land just under a whole number, and truncating it would lose a step.
    // Rounding first turns 0.5 s into 30 steps.
    for (int step = 0; step < static_cast<int>(std::lround(seconds / STEP)); ++step) system.advanceTime(STEP);
}

// Counts the system's "complete" events.
struct Completions {
    // The listener captures this object's address, so the counter must stay where it was built and
    // not be copied or moved.
    explicit Completions(ParticleSystem& system)
        : subscription(system.addEventListener(ParticleSystem::COMPLETE, [this](const platform::Event&) { ++count; })) {}
    // Declared before the subscription, so it is already zero when listening starts.
    int count = 0;
    platform::Subscription subscription;
};

}  // namespace

// Elements left out or holding text that is not a number read as 0, as the missing source position
// and the bad speed variance show.
TEST(ParticleConfigTest, ReadsEachParameterFromItsElement) {
    // Attributes in an unusual order: several values are read by name, one by position.
    auto doc = parse(R"(<particleEmitterConfig>
        <gravity y="3" x="2"/><startColor alpha="0.5" blue="0.25" green="0.75" red="1"/>
        <speed anything="40" value="99"/><angle value="90"/><particleLifeSpan value="2"/>
        <maxParticles value="10"/><duration value="-1"/><FinishParticleSizeVariance value="4"/>
        <radialAccelVariance value="6"/><blendFuncSource value="770"/><blendFuncDestination value="1"/>
        <speedVariance value="not a number"/></particleEmitterConfig>)");
    const ParticleConfig config = ParticleConfig::read(doc.document_element());
    EXPECT_EQ(config.gravity.x, 2);
    EXPECT_EQ(config.gravity.y, 3);
    EXPECT_EQ(config.startColor.red, 1);
    EXPECT_EQ(config.startColor.green, 0.75);
    EXPECT_EQ(config.startColor.blue, 0.25);
    EXPECT_EQ(config.startColor.alpha, 0.5);
    EXPECT_EQ(config.speed, 40) << "the first attribute, whatever its name";
    EXPECT_EQ(config.speedVariance, 0);
    // Angles are given in degrees and kept in radians, so 90 becomes half of pi.
    EXPECT_DOUBLE_EQ(config.angle, std::numbers::pi / 2);
    EXPECT_EQ(config.finishSizeVariance, 4);
    EXPECT_EQ(config.radialAccelerationVariance, 6);
    EXPECT_EQ(config.sourcePosition.x, 0) << "a missing element";
    // The rate is the maximum count over the lifespan, 10 / 2 = 5 a second, which keeps the system
    // about full.
    EXPECT_DOUBLE_EQ(config.emissionRate(), 5);
    // A duration of -1 stands for emission without an end.
    EXPECT_TRUE(config.endless());
    EXPECT_EQ(config.blendMode(), platform::BlendMode::Add);
}

TEST(ParticleConfigTest, BlendsNormallyUnlessTheDestinationFactorIsOneAndEmitsNothingWithoutALifespan) {
    auto doc = parse("<c><blendFuncSource value='1'/><blendFuncDestination value='771'/><maxParticles value='5'/>"
                     "<particleLifeSpan value='0'/></c>");
    const ParticleConfig config = ParticleConfig::read(doc.document_element());
    EXPECT_EQ(config.blendMode(), platform::BlendMode::Normal);
    // Five particles over a lifespan of 0 would be a division by zero; the rate is 0 instead.
    EXPECT_EQ(config.emissionRate(), 0);
}

namespace {

struct EmissionCase {
    const char* what;
    std::string config;
    double seconds;
    std::size_t alive;
};

class ParticleEmission : public testing::TestWithParam<EmissionCase> {};

// 10 particles over a 2 s lifespan: one born at once, then one every 0.2 s.
const std::string kFivePerSecond = "<maxParticles value='10'/><particleLifeSpan value='2'/>";

// Births fall at 0, 0.2, 0.4 s and so on, and the sample times lie between them. By 0.5 s there
// are 3 and by 1.5 s there are 8. By 3.1 s there have been 16, but the six born up to 1.0 s have
// outlived their 2 s, leaving 10.
const EmissionCase kEmissionCases[] = {
    {"first at once", kFivePerSecond, 0.1, 1},
    {"half a second", kFivePerSecond, 0.5, 3},
    {"one and a half seconds", kFivePerSecond, 1.5, 8},
    {"the oldest die as new ones come", kFivePerSecond, 3.1, 10},
    {"none without a lifespan", "<maxParticles value='10'/><particleLifeSpan value='0'/>", 1, 0},
};

}  // namespace

TEST_P(ParticleEmission, CountsTheLiveParticles) {
    // The case's elements go in front of the defaults, where they take precedence.
    auto system = makeSystem(test::particleConfig(GetParam().config));
    system->start();
    runFor(*system, GetParam().seconds);
    EXPECT_EQ(system->numParticles(), GetParam().alive);
}

// Each case's description becomes part of its test name, so the descriptions have to stay
// distinct.
INSTANTIATE_TEST_SUITE_P(OverTime, ParticleEmission, testing::ValuesIn(kEmissionCases),
                         [](const testing::TestParamInfo<EmissionCase>& info) { return test::caseName(info.param.what); });

TEST(ParticleSystemTest, NeverHoldsMoreThanItsMaximum) {
    // Lifespans of 1 to 3 s at 5 births a second would pile up past 10.
    auto system = makeSystem(test::particleConfig(
        "<maxParticles value='10'/><particleLifeSpan value='2'/><particleLifespanVariance value='1'/>"));
    system->start();
    std::size_t most = 0;
    for (int step = 0; step < 600; ++step) {
        system->advanceTime(STEP);
        // The peak is sampled after each of 600 steps, so a brief overshoot would show. Expecting
        // exactly 10 also proves that the limit is reached.
        most = std::max(most, system->numParticles());
    }
    EXPECT_EQ(most, 10u);
}

TEST(ParticleSystemTest, AFiniteEmissionCompletesOnceWhenItsLastParticleHasDied) {
    // 20 per second for 0.5 s, each living 0.3 s.
    auto system = makeSystem(test::particleConfig(
        "<maxParticles value='6'/><particleLifeSpan value='0.3'/><duration value='0.5'/>"));
    Completions completions(*system);
    system->start();
    // Emission ends at 0.5 s, but the last births live on until about 0.8 s. At 0.6 s emission is
    // therefore over with particles left, and by 1.0 s all are gone.
    runFor(*system, 0.6);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_GT(system->numParticles(), 0u);
    EXPECT_EQ(completions.count, 0) << "particles still live";
    runFor(*system, 0.4);
    EXPECT_EQ(system->numParticles(), 0u);
    EXPECT_EQ(completions.count, 1);
    runFor(*system, 2);
    EXPECT_EQ(completions.count, 1);

    // A restart makes the event due again, and one second is ample for a short emission plus the
    // 0.3 s lifespan.
    system->start(0.1);
    runFor(*system, 1);
    EXPECT_EQ(completions.count, 2) << "each start completes again";
}

TEST(ParticleSystemTest, AnEndlessEmissionCompletesOnlyOnceStopped) {
    auto system = makeSystem(test::particleConfig("<maxParticles value='4'/>"));
    Completions completions(*system);
    system->start();
    runFor(*system, 10);
    EXPECT_EQ(completions.count, 0);
    // Four a second with the default 1 s lifespan hold four alive at a time.
    EXPECT_EQ(system->numParticles(), 4u);

    system->stop();
    // Half a second is shorter than the lifespan, so the youngest are still alive; a further
    // second outlasts them all and brings the event.
    runFor(*system, 0.5);
    EXPECT_GT(system->numParticles(), 0u) << "stopping lets the live ones finish";
    EXPECT_EQ(completions.count, 0);
    runFor(*system, 1);
    EXPECT_EQ(completions.count, 1);

    system->start();
    runFor(*system, 1);
    system->stop(true);
    EXPECT_EQ(system->numParticles(), 0u) << "stopping with clearing takes them at once";
    // The count is read after one more step, so the test does not depend on the event being sent
    // from inside the stop call.
    system->advanceTime(STEP);
    EXPECT_EQ(completions.count, 2);
}

// At 0.5 s the particle is halfway through its 1 s life: size 15 lies midway from 10 to 20 and
// alpha 0.5 midway from 1 to 0. It has moved 100 x 0.5 = 50 to the right of its source at 32.
TEST(ParticleSystemTest, ParticlesMoveGrowAndFadeOverTheirLife) {
    // Rightwards at 100 units/s under a downward gravity of 200; 10 -> 20 units, opaque -> clear.
    auto system = makeSystem(test::particleConfig(
        "<speed value='100'/><gravity x='0' y='200'/><startParticleSize value='10'/>"
        "<finishParticleSize value='20'/><finishColor red='1' green='1' blue='1' alpha='0'/>"));
    system->start();
    runFor(*system, 0.5);
    test::RecordingCanvas canvas;
    pyrel::RenderState state{canvas, platform::Matrix{}, 1};
    system->render(state);
    ASSERT_EQ(canvas.draws.size(), 1u);
    const auto& draw = canvas.draws.front();
    EXPECT_NEAR(draw.width, 15, 1e-6);
    EXPECT_NEAR(draw.height, 15, 1e-6);
    EXPECT_NEAR(draw.alpha, 0.5, 1e-6);
    // Maps the middle of the drawn quad, since the transform's own origin is a corner and shifts
    // as the particle grows.
    const platform::Point centre = draw.toCanvas.apply(draw.width / 2, draw.height / 2);
    EXPECT_NEAR(centre.x, 32 + 50, 1e-6);
    // The exact fall is 25; adding gravity step by step misses that slightly, so the tolerance is
    // much wider than for the steady sideways motion.
    EXPECT_NEAR(centre.y, 32 + 25, 1.0) << "half of 200 x 0.5 squared, stepped";
    EXPECT_EQ(draw.blend, platform::BlendMode::Normal);
}

TEST(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    const std::string spread = test::particleConfig(
        "<maxParticles value='20'/><speed value='50'/><speedVariance value='40'/><angleVariance value='180'/>");
    // Each call reseeds and builds a new system, so two calls with one seed make the same draws
    // from the same starting state. The lists can then be compared exactly, without a tolerance.
    auto positions = [&](std::uint64_t seed) {
        auto system = makeSystem(spread, seed);
        system->start();
        runFor(*system, 1);
        test::RecordingCanvas canvas;
        pyrel::RenderState state{canvas, platform::Matrix{}, 1};
        system->render(state);
        std::vector<std::array<double, 2>> seen;
        for (const auto& draw : canvas.draws) seen.push_back({draw.toCanvas.tx, draw.toCanvas.ty});
        return seen;
    };
    EXPECT_EQ(positions(3), positions(3));
    EXPECT_NE(positions(3), positions(4));
}

namespace {

using Rgba = std::array<int, 4>;

Rgba pixelAt(const platform::Bitmap& bitmap, int x, int y) {
    // Pixels are stored row by row with four bytes each and no padding. At (32, 32) in a 64-wide
    // picture the index is (32 x 64 + 32) x 4 = 8320. The coordinates must lie inside the bitmap,
    // as nothing checks them.
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.width) + static_cast<std::size_t>(x)) * 4;
    return {bitmap.rgba[at], bitmap.rgba[at + 1], bitmap.rgba[at + 2], bitmap.rgba[at + 3]};
}

// Allows a difference of 2 per channel, because half of 255 may round to 127 or 128 and blending
// rounds again.
testing::AssertionResult near(const Rgba& seen, const Rgba& expected) {
    for (std::size_t c = 0; c < 4; ++c)
        if (std::abs(seen[c] - expected[c]) > 2)
            return testing::AssertionFailure() << "saw (" << seen[0] << ", " << seen[1] << ", " << seen[2] << ", "
                                               << seen[3] << ")";
    return testing::AssertionSuccess();
}

struct PictureCase {
    const char* what;
    std::string config;
    Rgba centre;  // at (32, 32), the particle's middle
    Rgba corner;  // at (25, 25): inside the square, outside it turned by 45 degrees
};

class ParticlePicture : public testing::TestWithParam<PictureCase> {};

// Half-transparent red over the navy background.
const std::string kHalfRed = "<startColor red='1' green='0' blue='0' alpha='0.5'/>"
                             "<finishColor red='1' green='0' blue='0' alpha='0.5'/>";
const Rgba kNavy{0, 0, 128, 255};

// Blending half red over navy gives red 255 x 0.5 = 128 and blue 128 x 0.5 = 64. Adding keeps the
// blue at 128. The one-and-one case still expects red 128 and not 255, so alpha scales the colour
// before it is added. The corner probe is about 7 units off on both axes, roughly 9.9 along the
// diagonal; the turned square's edge is only 8 away there, so navy shows.
const PictureCase kPictureCases[] = {
    {"blended", kHalfRed, {128, 0, 64, 255}, {128, 0, 64, 255}},
    {"added by source alpha and one", kHalfRed + "<blendFuncDestination value='1'/>", {128, 0, 128, 255},
     {128, 0, 128, 255}},
    {"added by one and one", kHalfRed + "<blendFuncSource value='1'/><blendFuncDestination value='1'/>",
     {128, 0, 128, 255}, {128, 0, 128, 255}},
    {"turned", kHalfRed + "<rotationStart value='45'/><rotationEnd value='45'/>", {128, 0, 64, 255}, kNavy},
};

}  // namespace

TEST_P(ParticlePicture, DrawsTheParticleWhereItIs) {
    auto system = makeSystem(test::particleConfig(GetParam().config));
    system->start();
    // One step is enough for the first birth, and with zero speed and gravity the particle stays
    // centred on (32, 32).
    system->advanceTime(STEP);
    auto canvas = platform::SdlCanvas::headless(64, 64);
    canvas->begin(0x000080);
    pyrel::RenderState state{*canvas, platform::Matrix{}, 1};
    system->render(state);
    // The frame is finished before its pixels are read back.
    canvas->finish();
    const platform::Bitmap pixels = *canvas->readPixels();
    EXPECT_TRUE(near(pixelAt(pixels, 32, 32), GetParam().centre)) << "centre";
    EXPECT_TRUE(near(pixelAt(pixels, 25, 25), GetParam().corner)) << "corner";
    // The upright quad spans 24 to 40. Turned by 45 degrees its tip reaches 32 - 11.3 = 20.7, so
    // column 20 stays background in both cases.
    EXPECT_TRUE(near(pixelAt(pixels, 20, 32), kNavy)) << "outside the 16-unit quad";
}

INSTANTIATE_TEST_SUITE_P(Blending, ParticlePicture, testing::ValuesIn(kPictureCases),
                         [](const testing::TestParamInfo<PictureCase>& info) { return test::caseName(info.param.what); });

TEST(ParticleSystemTest, TheAnimationClockDrivesItAndADisposedSystemStaysStill) {
    auto system = makeSystem(test::particleConfig());
    pyrel::AnimationClock clock;
    clock.add(system);
    system->start();
    clock.advanceTime(STEP);
    EXPECT_EQ(system->numParticles(), 1u);

    // Subscribed before disposal, so the final zero shows that disposing takes the particles
    // without announcing a completion.
    Completions completions(*system);
    system->dispose();
    EXPECT_EQ(system->numParticles(), 0u);
    // The system is still held here and was never removed from the clock by hand, so this step
    // checks that time reaching the clock brings no particles back.
    clock.advanceTime(1);
    EXPECT_EQ(system->numParticles(), 0u);
    EXPECT_EQ(completions.count, 0);
}
