/*
 * Checks a particle store from two sides. The plain tests ask it for systems and compare their
 * configuration and texture, with no renderer involved. The fixture tests put systems on a live
 * stage and clock, let the emission run out and look at what auto-dispose did to them. Both kinds
 * build the same store with a limit of 4 particles, so a 4 in an expectation means that the stored
 * configuration was used and no override. In the fixture, the captured log tells a disposal that
 * worked from one that failed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/depositary/AmbrixGameFrameworkAbstractParticleDepositary.hpp"
#include "platform/core/Random.hpp"
#include "platform/display/HeadlessScreen.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/Renderer.hpp"
#include "tests/platform/pyrel/ParticleFixtures.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/TraceCapture.hpp"

using ambrix::AmbrixGameFrameworkAbstractParticleDepositary;
using Overrides = AmbrixGameFrameworkAbstractParticleDepositary::Overrides;

namespace {

// A 2 x 2 white particle image.
std::shared_ptr<const platform::Bitmap> particleImage() {
    // Four bytes for each of the 4 pixels make 16, so this count has to follow any change of the
    // dimensions.
    return std::make_shared<const platform::Bitmap>(platform::Bitmap{2, 2, std::vector<std::uint8_t>(16, 255)});
}

AmbrixGameFrameworkAbstractParticleDepositary store(std::optional<Overrides> defaults = std::nullopt) {
    return AmbrixGameFrameworkAbstractParticleDepositary("sparks", test::particleConfig("<maxParticles value='4'/>"),
                                                         particleImage(), std::move(defaults));
}

// A running renderer on a headless screen, with the system log captured.
class ParticleDepositaryOnStage : public testing::Test {
protected:
    // The fixed seed 11 makes the emitted particles repeat from run to run. The layer joins the
    // stage here, so a system added to it later is on display at once.
    void SetUp() override {
        auto& runtime = platform::Runtime::instance();
        runtime.setRandom(std::make_unique<platform::EngineRandom>(11));
        runtime.setScreen(std::make_unique<platform::HeadlessScreen>(64, 64));
        renderer = std::make_unique<pyrel::Renderer>(nullptr, "auto", "baseline");
        renderer->createContext();
        renderer->setViewPort({0, 0, 64, 64});
        renderer->start();
        renderer->stage().addChild(layer);
        ambrix::AmbrixTraceModule::instance().enableCategory(ambrix::AmbrixTraceModule::SYSTEM);
    }

    // A system of a 0.2 s emission of particles living 0.1 s, placed and on the clock.
    std::shared_ptr<pyrel::ParticleSystem> placed(AmbrixGameFrameworkAbstractParticleDepositary& sparks,
                                                  bool autoDispose) {
        // Emission and the last particle's life end after 0.2 + 0.1 = 0.3 s, which is 18 steps of
        // 1/60 s.
        auto system = sparks.getParticle(Overrides{{"duration", 0.2}, {"particleLifeSpan", 0.1}}, autoDispose);
        layer->addChild(system);
        renderer->animationClock().add(system);
        system->start();
        return system;
    }

    // Held by pointer so that a test can destroy the renderer before the fixture ends.
    std::unique_ptr<pyrel::Renderer> renderer;
    std::shared_ptr<pyrel::Sprite> layer = std::make_shared<pyrel::Sprite>();
    test::TraceCapture trace;
};

}  // namespace

TEST(ParticleDepositary, IsAReadyNamedStoreWhoseSystemsShareOneTexture) {
    auto sparks = store();
    EXPECT_EQ(sparks.name(), "sparks");
    EXPECT_EQ(sparks.kind(), ambrix::AmbrixGameFrameworkDepositary::Kind::Particle);
    EXPECT_TRUE(sparks.completed());
    ASSERT_NE(sparks.texture(), nullptr);
    EXPECT_EQ(sparks.getParticle()->texture(), sparks.texture());
    EXPECT_EQ(sparks.getParticle()->texture(), sparks.texture());
    // Both temporaries live until the comparison is over, so the second system cannot reuse the
    // first one's address and seem equal.
    EXPECT_NE(sparks.getParticle(), sparks.getParticle()) << "a new system each time";
}

TEST(ParticleDepositary, OverridesChangeOnlyTheSystemTheyAreGivenFor) {
    auto sparks = store();
    // A number may come as text, and a key that the configuration lacks is passed over without
    // disturbing the others.
    auto overridden = sparks.getParticle(Overrides{{"maxParticles", 9}, {"speed", "25"}, {"noSuchParameter", 1}});
    EXPECT_EQ(overridden->config().maxParticles, 9);
    EXPECT_EQ(overridden->config().speed, 25);
    EXPECT_EQ(sparks.getParticle()->config().maxParticles, 4) << "the next call starts from the configuration";
    EXPECT_STREQ(sparks.configuration().document_element().child("maxParticles").first_attribute().value(), "4");

    auto withDefaults = store(Overrides{{"maxParticles", 2}, {"speed", 5}});
    EXPECT_EQ(withDefaults.getParticle()->config().maxParticles, 2);
    EXPECT_EQ(withDefaults.getParticle()->config().speed, 5);
    auto given = withDefaults.getParticle(Overrides{{"speed", 7}});
    EXPECT_EQ(given->config().speed, 7);
    EXPECT_EQ(given->config().maxParticles, 4) << "given overrides stand in for the defaults, not on top of them";
    EXPECT_EQ(withDefaults.getParticle()->config().speed, 5);
}

TEST_F(ParticleDepositaryOnStage, AnAutoDisposedSystemLeavesTheClockAndTheDisplayOnceItHasRunOut) {
    auto sparks = store();
    auto ending = placed(sparks, true);
    auto staying = placed(sparks, false);
    // Two frames fall within the emission, so particles are alive and neither system can have
    // finished yet.
    test::pumpFrames(2);
    EXPECT_GT(ending->numParticles(), 0u);
    EXPECT_EQ(layer->numChildren(), 2u);

    test::pumpFrames(60);
    // The local pointer keeps the system alive after the clock and the layer let go of it, so its
    // state can still be read.
    EXPECT_FALSE(renderer->animationClock().contains(ending.get()));
    EXPECT_EQ(ending->parent(), nullptr);
    EXPECT_TRUE(ending->disposed());
    EXPECT_EQ(ending->numParticles(), 0u);
    EXPECT_FALSE(trace.contains("system Error particale autocomplete"));

    EXPECT_TRUE(renderer->animationClock().contains(staying.get())) << "without auto-dispose it belongs to its caller";
    EXPECT_EQ(staying->parent(), layer.get());
    EXPECT_FALSE(staying->disposed());
}

TEST_F(ParticleDepositaryOnStage, AFailedAutoDisposeIsLoggedAndLeavesTheSystemAlone) {
    auto sparks = store();
    auto ending = placed(sparks, true);
    test::pumpFrames(2);
    // Without the renderer nothing drives the clock: the test advances the system itself.
    // The layer leaves the stage first, since the stage goes with the renderer.
    renderer->stage().removeChild(layer);
    renderer.reset();
    // Sixty steps make one second, far beyond the 0.3 s needed. The steps after the end also show
    // that the failure is logged once and not repeated on each advance.
    for (int step = 0; step < 60; ++step) ending->advanceTime(1.0 / 60);
    EXPECT_EQ(trace.count("system Error particale autocomplete"), 1u);
    EXPECT_EQ(ending->parent(), layer.get());
    EXPECT_FALSE(ending->disposed());
}
