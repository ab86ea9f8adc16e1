/*
 * Checks the sound effect player: named and anonymous channels, looping, the on/off switch, and
 * stopping and restarting around interstitials. Effects are records kept by key, and each holds
 * its parameters beside a mixer channel, which is how a level survives muting and an effect can be
 * started again. The tests mix audio by hand; world->play() also runs a loop pass, which delivers
 * completions and so removes ended effects. Tests in which effects are started again first call
 * startWithSounds(), because that needs a store that can find a sound by its class name.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/depositary/AmbrixGameFrameworkAbstractMediaDepositary.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "framework/extensions/AmbrixIAdsModule.hpp"
#include "framework/media/AmbrixGameFrameworkSound.hpp"
#include "platform/audio/Mixer.hpp"
#include "platform/classes/Classes.hpp"
#include "platform/core/Singletons.hpp"
#include "tests/framework/media/PlayerWorld.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/TraceCapture.hpp"

using ambrix::AmbrixGameFrameworkSound;

namespace {

class SoundTest : public testing::Test {
protected:
    std::unique_ptr<test::PlayerWorld> world = std::make_unique<test::PlayerWorld>();
    ambrix::MediaSoundPtr click = test::PlayerWorld::sound("click", 200);
    ambrix::MediaSoundPtr roar = test::PlayerWorld::sound("roar", 1000);
    ambrix::MediaSoundPtr engine = test::PlayerWorld::sound("engine", 2000);

    // Fetched on each call rather than kept, so it gives the new player after
    // Singletons::resetAll().
    static AmbrixGameFrameworkSound& sound() { return AmbrixGameFrameworkSound::instance(); }
    static const AmbrixGameFrameworkSound::Effect& effect(const std::string& key) {
        const auto* record = sound().effect(key);
        if (record == nullptr) throw std::runtime_error("no effect under " + key);
        return *record;
    }

    // Starts the core with one sound store, as after start-up, so effects can be fetched
    // again by class name.
    static void startWithSounds(const std::vector<ambrix::MediaSoundPtr>& sounds) {
        for (const auto& media : sounds) {
            // The factory captures the shared buffer by value, so the samples stay alive as long
            // as the registration does. A sound that is not added here cannot be found again
            // later.
            platform::Classes<const audio::SoundBuffer>::instance().add(media->className,
                                                                         [buffer = media->buffer] { return buffer; });
        }
        auto forms = std::make_shared<pugi::xml_document>();
        forms->load_string("<forms/>");
        auto app = std::make_shared<pugi::xml_document>();
        app->load_string("<application><id>com.test.Sounds</id></application>");
        ambrix::DepositaryClass store{
            "sounds", [] { return std::make_shared<ambrix::AmbrixGameFrameworkAbstractMediaDepositary>("sounds"); }};
        ambrix::AmbrixGameFramework::instance().ini(platform::Runtime::instance().nativeStageHandle(), "full", "", "",
                                                    app, forms, {store}, {}, {});
        // Start-up carries on over loop passes after ini() returns, so a few frames are run before
        // the sounds are used.
        test::pumpFrames(5);
    }
};

}  // namespace

// The refused start returns false and the roar's channel sounds on, yet the call is not without
// effect: the record takes over the new parameters, including the class name, and the new volume
// and pan reach the running channel.
TEST_F(SoundTest, ANamedChannelRefusesASecondStartWhileItSounds) {
    ASSERT_TRUE(sound().play(roar, "stompadon"));
    audio::ChannelHandle channel = effect("stompadon").channel;
    EXPECT_FALSE(sound().play(click, "stompadon", -0.5, 0.4));
    EXPECT_EQ(sound().effects().size(), 1u);
    EXPECT_EQ(effect("stompadon").params.name_class, "click");
    EXPECT_EQ(effect("stompadon").params.volume, 0.4);
    EXPECT_TRUE(channel.playing());
    EXPECT_NEAR(channel.volume(), 0.4, 1e-6);
    EXPECT_NEAR(channel.pan(), -0.5, 1e-6);

    // Mixing 1100 ms passes the end of the 1000 ms roar, and the loop pass removes its record,
    // which frees the name for the next start.
    world->play(1100);  // the roar has ended
    EXPECT_EQ(sound().effect("stompadon"), nullptr);
    EXPECT_TRUE(sound().play(click, "stompadon"));
}

// Without a channel name every start gets a key of its own behind the common prefix, so equal
// sounds do not refuse one another as a named channel would.
TEST_F(SoundTest, AnonymousEffectsStartedTogetherAllSound) {
    for (int note = 0; note < 3; ++note) EXPECT_TRUE(sound().play(click));
    ASSERT_EQ(sound().effects().size(), 3u);
    for (const auto& [key, record] : sound().effects()) {
        // rfind with position 0 can match at the very beginning alone, which makes this a test for
        // the prefix.
        EXPECT_EQ(key.rfind(AmbrixGameFrameworkSound::ANONYMOUS_PREFIX, 0), 0u) << key;
        EXPECT_TRUE(record->channel.playing()) << key;
    }
    world->mixer.mixMs(10);
    // The three clicks add up: 3 * 0.25 = 0.75 in the first left sample. If one had replaced
    // another, the sum would be lower.
    EXPECT_FLOAT_EQ(world->mixer.left(0), 3 * 0.25f);
    world->play(300);
    EXPECT_TRUE(sound().effects().empty());
}

// A start under a busy name is accepted when its loop flag differs. The old channel stops and a
// new one takes its place under the same key at the same position.
TEST_F(SoundTest, ChangingTheLoopFlagContinuesFromThePosition) {
    sound().play(engine, "engine");
    world->play(250);
    audio::ChannelHandle before = effect("engine").channel;

    EXPECT_TRUE(sound().play(engine, "engine", 0.3, 0.6, true));
    EXPECT_FALSE(before.playing());
    EXPECT_TRUE(effect("engine").params.loop);
    EXPECT_NEAR(effect("engine").channel.position(), 250, 0.1);
    EXPECT_NEAR(effect("engine").channel.volume(), 0.6, 1e-6);
    EXPECT_NEAR(effect("engine").channel.pan(), 0.3, 1e-6);

    world->play(100);
    // Leaving out the loop argument means no loop, so this is a change of flag again. The position
    // goes on from 250 + 100 = 350 ms.
    EXPECT_TRUE(sound().play(engine, "engine"));
    EXPECT_FALSE(effect("engine").params.loop);
    EXPECT_NEAR(effect("engine").channel.position(), 350, 0.1);
    EXPECT_EQ(sound().effects().size(), 1u);
}

TEST_F(SoundTest, TheSwitchMutesAtOnceAndRestoresEachLevel) {
    sound().setVolume(0.8);  // the factor follows the setting only when the switch changes
    sound().play(engine, "engine", 0, 0.5);
    EXPECT_NEAR(effect("engine").channel.volume(), 0.5, 1e-6);

    // Muting sets the channels to 0 but leaves them playing, and the records keep the levels that
    // were asked for.
    sound().setSound(false);
    EXPECT_EQ(sound().currentFactor(), 0.0);
    EXPECT_EQ(effect("engine").channel.volume(), 0.0);
    EXPECT_TRUE(effect("engine").channel.playing());
    // A start while muted still succeeds and is recorded, so its level can be restored with the
    // others.
    ASSERT_TRUE(sound().play(roar, "roar", 0, 0.25));
    EXPECT_EQ(effect("roar").channel.volume(), 0.0);

    sound().setSound(true);
    EXPECT_NEAR(sound().currentFactor(), 0.8, 1e-12);
    // Switching on takes the setting of 0.8 as the factor, so the engine gets 0.5 * 0.8 = 0.4 and
    // the roar 0.25 * 0.8 = 0.2.
    EXPECT_NEAR(effect("engine").channel.volume(), 0.4, 1e-6);
    EXPECT_NEAR(effect("roar").channel.volume(), 0.2, 1e-6);
    EXPECT_EQ(ambrix::AmbrixGameFramework::instance().getLocalStore("sound"), nlohmann::json(true));
}

TEST_F(SoundTest, TheStoredSwitchIsReadAtCreationAndWrittenBack) {
    // Read before sound() is first called, because creating the player stores the default.
    EXPECT_FALSE(ambrix::AmbrixGameFramework::instance().getLocalStore("sound").has_value());
    EXPECT_TRUE(sound().sound());
    EXPECT_EQ(ambrix::AmbrixGameFramework::instance().getLocalStore("sound"), nlohmann::json(true));
    sound().setSound(false);

    platform::Singletons::resetAll();
    world = std::make_unique<test::PlayerWorld>();
    EXPECT_FALSE(sound().sound());
    EXPECT_EQ(sound().currentFactor(), 0.0);
    ASSERT_TRUE(sound().play(click));
    // The effect was started without a name, so its generated key is unknown here and the single
    // record is taken from the map.
    EXPECT_EQ(sound().effects().begin()->second->channel.volume(), 0.0);
}

TEST_F(SoundTest, ActivationStartsWhatWasSoundingAgainFromItsBeginning) {
    ambrix::AmbrixTraceModule::instance().enableCategory("system");
    // The return after the interstitial looks sounds up by class name. Click and engine are
    // registered for that, the ghost deliberately is not.
    startWithSounds({click, engine});
    auto& iads = ambrix::AmbrixGameFrameworkAddons::instance().iadsvexto();
    sound().play(engine, "engine", -0.2, 0.7, true);
    sound().play(engine);
    sound().play(click, "short");
    sound().play(test::PlayerWorld::sound("ghost", 2000), "ghost");  // no store knows it
    // 300 ms outlasts the 200 ms click but not the two-second sounds, so an ended effect is shown
    // not to come back.
    world->play(300);
    ASSERT_EQ(sound().effect("short"), nullptr);
    ASSERT_EQ(sound().effects().size(), 3u);
    // The handles are copied because the effects get new channels on return, and the old ones are
    // needed to see that they stopped.
    std::vector<audio::ChannelHandle> before;
    for (const auto& [key, record] : sound().effects()) before.push_back(record->channel);

    iads.dispatchEventWith(ambrix::AmbrixGameFrameworkAddonsEvents::IADS_INTERSITIALS_BEGIN);
    EXPECT_FALSE(sound().active());
    // The records outlast their stopped channels; they are what the player starts again from.
    EXPECT_EQ(sound().effects().size(), 3u);
    for (const auto& channel : before) EXPECT_FALSE(channel.playing());
    // Quiet while away: an effect asked for now starts silent and sounds on return.
    ASSERT_TRUE(sound().play(click, "late"));
    EXPECT_EQ(effect("late").channel.volume(), 0.0);

    test::TraceCapture trace;
    iads.dispatchEventWith(ambrix::AmbrixGameFrameworkAddonsEvents::IADS_INTERSITIALS_FINISHED);
    EXPECT_TRUE(sound().active());
    EXPECT_TRUE(trace.contains("system Warning. Music 'null' is not exist"));
    EXPECT_EQ(sound().effect("ghost"), nullptr);
    // Four records existed by now: the looping engine, the anonymous engine, the ghost and the
    // late click. The ghost is dropped with the warning, which leaves three.
    ASSERT_EQ(sound().effects().size(), 3u);
    const auto& looping = effect("engine");
    EXPECT_TRUE(looping.params.loop);
    EXPECT_NEAR(looping.channel.volume(), 0.7, 1e-6);
    EXPECT_NEAR(looping.channel.pan(), -0.2, 1e-6);
    EXPECT_NEAR(effect("late").channel.volume(), 1, 1e-6);
    for (const auto& [key, record] : sound().effects()) {
        EXPECT_TRUE(record->channel.playing()) << key;
        // Nothing has been mixed since the return, so a position of 0 means a start from the
        // beginning instead of from 300 ms.
        EXPECT_EQ(record->channel.position(), 0.0) << key;
    }
}

TEST_F(SoundTest, ALoopingEffectStartsAgainWhenItsRepeatsRunOut) {
    auto blip = std::make_shared<const ambrix::MediaSound>(ambrix::MediaSound{"blip", test::PlayerWorld::samples(1)});
    startWithSounds({blip});
    ASSERT_TRUE(sound().play(blip, "blip", 0.4, 0.5, true));
    audio::ChannelHandle first = effect("blip").channel;
    // The blip is one frame long, so REPEATS frames use up its repeats. The buffer is twice that
    // size because a frame has a left and a right sample.
    std::vector<float> scratch(2 * AmbrixGameFrameworkSound::REPEATS);
    audio::Mixer::instance().mix(scratch.data(), AmbrixGameFrameworkSound::REPEATS);
    // The completion is delivered in this pass, and the replacement channel has to carry the same
    // loop flag, pan and volume.
    platform::Runtime::instance().runPass();
    EXPECT_FALSE(first.playing());
    ASSERT_EQ(sound().effects().size(), 1u);
    EXPECT_TRUE(effect("blip").channel.playing());
    EXPECT_TRUE(effect("blip").params.loop);
    EXPECT_NEAR(effect("blip").channel.pan(), 0.4, 1e-6);
    EXPECT_NEAR(effect("blip").channel.volume(), 0.5, 1e-6);
}

TEST_F(SoundTest, NothingIsRecordedWithoutASoundOrAChannel) {
    ambrix::AmbrixTraceModule::instance().enableCategory("system");
    test::TraceCapture trace;
    EXPECT_FALSE(sound().play(nullptr));
    EXPECT_FALSE(sound().play(nullptr, "gate2"));
    // One warning for the anonymous start and one for the named start.
    EXPECT_EQ(trace.count("system Warning. Music 'null' is not exist"), 2u);

    std::vector<audio::ChannelHandle> busy;
    // The busy plays are not mixed, so they hold their channels until the end of the test and both
    // starts below find none.
    for (std::uint32_t i = 0; i < audio::Mixer::CHANNELS; ++i)
        busy.push_back(audio::Mixer::instance().play(test::PlayerWorld::samples(100)));
    EXPECT_FALSE(sound().play(click, "gate2"));
    EXPECT_FALSE(sound().play(click));
    EXPECT_TRUE(sound().effects().empty());
}
