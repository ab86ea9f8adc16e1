/*
 * Checks how the music player fades, replays, cross-fades, mutes and refuses tracks, reading the
 * results from its records by track name. The fixture puts a PlayerWorld under the Music
 * singleton: a change such as play() runs one update at once, later updates come from
 * world->tick(), and playing positions move when the mixer is told to mix. Fade progress and
 * playing position can therefore be checked apart. A record disappears once its track has faded
 * out, so the tests copy channel handles they need afterwards. Cases that need a new player go
 * through restartWorld(), which keeps the stored settings.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/extensions/AmbrixIAdsModule.hpp"
#include "framework/media/AmbrixGameFrameworkMusic.hpp"
#include "platform/audio/Mixer.hpp"
#include "platform/core/Singletons.hpp"
#include "tests/framework/media/PlayerWorld.hpp"
#include "tests/support/TraceCapture.hpp"

using Music = ambrix::AmbrixGameFrameworkMusic;

namespace {

constexpr const char* MENU = "music_menu";
constexpr const char* GAME = "music_game";

class MusicTest : public testing::Test {
protected:
    std::unique_ptr<test::PlayerWorld> world = std::make_unique<test::PlayerWorld>();
    // Both tracks last two seconds, and no test here mixes more than 200 ms in one world, so a
    // track cannot end by itself in the middle of a check.
    ambrix::MediaSoundPtr menu = test::PlayerWorld::sound(MENU, 2000);
    ambrix::MediaSoundPtr game = test::PlayerWorld::sound(GAME, 2000);

    static Music& music() { return Music::instance(); }
    static const Music::Channel& track(const std::string& name) {
        const auto* record = music().channel(name);
        // Throwing turns a missing record into a reported test failure instead of a null
        // dereference. Tests that expect the record to be gone ask music().channel() directly.
        if (record == nullptr) throw std::runtime_error("no record of " + name);
        return *record;
    }
    static double level(const std::string& name) { return track(name).channel.volume(); }
    static std::string status(const std::string& name) { return Music::statusName(track(name).status); }

    void restartWorld() {
        // The reset has to come first: the PlayerWorld constructor opens the settings store on the
        // framework instance that exists at that moment.
        platform::Singletons::resetAll();
        world = std::make_unique<test::PlayerWorld>();
    }
    // Ticks until no channel moves; the count includes the update the change ran at once.
    int updatesUntilSettled() {
        int updates = 1;
        // The limit of 100 keeps a fade that does not settle from hanging the test. A player that
        // is already idle gives 1.
        while (music().updating() && updates < 100) {
            world->tick();
            ++updates;
        }
        return updates;
    }
    void playSettled(const ambrix::MediaSoundPtr& media) {
        music().play(media, -1, 0, 1, 10);
        updatesUntilSettled();
    }
};

}  // namespace

// An update moves the level by the remaining distance divided by the step, and the fade jumps to
// its target once about a tenth is left. Step 2 leaves 0.5, 0.25, 0.125 and 0.0625, hence 4
// updates; step 10 gets below a tenth with 0.9^22 = 0.098, hence 22.
TEST_F(MusicTest, FadesCoverTheRemainingDistanceByTheirStep) {
    struct Case {
        double step;
        double keptStep;
        int updates;
    };
    // The last row of cases shows the limits: steps below 1 are kept as 1 and 25 is kept as 10,
    // with the update counts of the kept step.
    const Case cases[] = {{1, 1, 1},  {2, 2, 4},     {5, 5, 11},     {10, 10, 22},
                          {0, 1, 1},  {-3, 1, 1},    {0.5, 1, 1},    {25, 10, 22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step);
        music().play(menu, 0, 0, 1, c.step);
        EXPECT_EQ(updatesUntilSettled(), c.updates);
        EXPECT_EQ(status(MENU), Music::PLAYING);
        EXPECT_EQ(track(MENU).params.fade_in_step, c.keptStep);
        EXPECT_EQ(level(MENU), 1.0);
        // The handle is copied while the record exists, because track() would throw after the
        // fade-out has removed it.
        audio::ChannelHandle channel = track(MENU).channel;

        music().stopAllMusic();
        EXPECT_EQ(updatesUntilSettled(), c.updates);
        EXPECT_EQ(music().channel(MENU), nullptr);
        EXPECT_TRUE(music().channels().empty());
        EXPECT_FALSE(channel.playing());
    }
}

TEST_F(MusicTest, ReplayingTheSameTrack) {
    struct Case {
        const char* what;
        bool musicOn;
        double step;
        bool continues;
        const char* status;
        double level;
    };
    // The music-off case stands last because the stored switch survives restartWorld(); a case
    // after it would begin with the music off.
    const Case cases[] = {
        {"at full level, step 10: plays on", true, 10, true, Music::PLAYING, 1},
        {"started and replayed at step 1: silent in the first update, so it starts again", true, 1, false,
         Music::PLAYING, 1},
        {"music off: the silent channel is dropped and starts again silently", false, 10, false, Music::STOPED, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartWorld();
        music().play(menu, -1, 0, 1, c.step);
        updatesUntilSettled();
        music().setMusic(c.musicOn);
        updatesUntilSettled();
        // Ticks do not move the audio, so without this the position would be 0 and a continued
        // track would look like a restarted one.
        world->mixer.mixMs(100);
        audio::ChannelHandle before = track(MENU).channel;
        const double position = before.position();

        music().play(menu, -1, 0, 1, c.step);
        EXPECT_EQ(music().channels().size(), 1u);
        EXPECT_EQ(status(MENU), c.status);
        EXPECT_NEAR(level(MENU), c.level, 1e-6);
        // The replay has settled without a tick. At step 10 the level drops from 1 to 0.9 and the
        // following update brings it close enough to 1 to finish.
        EXPECT_FALSE(music().updating());
        EXPECT_EQ(before.playing(), c.continues);
        world->mixer.mixMs(100);
        // A continued channel goes from 100 to 200 ms, while a restarted one has just the 100 ms
        // mixed here.
        EXPECT_NEAR(track(MENU).channel.position(), c.continues ? position + 100 : 100, 0.1);
    }
}

TEST_F(MusicTest, ADifferentTrackCrossFades) {
    playSettled(menu);
    audio::ChannelHandle old = track(MENU).channel;
    music().play(game, -1, 0.5, 1, 10);
    EXPECT_EQ(status(MENU), Music::FADEOUT);
    EXPECT_EQ(status(GAME), Music::FADEIN);
    // The old track has had two updates: the fade-out one and the one after the start.
    EXPECT_NEAR(level(MENU), 0.81, 1e-6);
    // The new track has had one update, a tenth of the way from 0 to 1.
    EXPECT_NEAR(level(GAME), 0.1, 1e-6);
    EXPECT_NEAR(track(GAME).channel.pan(), 0.5, 1e-6);
    EXPECT_EQ(track(GAME).params.start_time, -1);
    EXPECT_EQ(track(GAME).channel.position(), 0.0);

    // The new track decides the count: its first update is already done and 21 ticks follow. The
    // old one, an update ahead, is gone by then.
    EXPECT_EQ(updatesUntilSettled(), 22);
    EXPECT_EQ(music().channel(MENU), nullptr);
    EXPECT_FALSE(old.playing());
    EXPECT_EQ(status(GAME), Music::PLAYING);
    EXPECT_EQ(level(GAME), 1.0);
}

TEST_F(MusicTest, SwitchingOffWhileFadingInFadesDownAndSwitchingOnResumes) {
    music().play(menu, -1, 0, 1, 10);
    world->tick();
    music().setMusic(false);
    EXPECT_EQ(status(MENU), Music::FADEIN);
    // Starting gave 0.1 and the tick 0.19; switching off then takes a tenth of that away at once,
    // giving 0.171. The status stays FADEIN on the way down, unlike a track in PLAYING, which is
    // cut to 0 immediately.
    EXPECT_NEAR(level(MENU), 0.19 * 0.9, 1e-6);
    updatesUntilSettled();
    EXPECT_EQ(status(MENU), Music::STOPED);
    EXPECT_EQ(level(MENU), 0.0);
    EXPECT_EQ(music().currentFactor(), 0.0);

    // The stopped track still holds its channel and moves on silently, which is why it is found at
    // 100 ms after the switch returns.
    world->mixer.mixMs(100);
    music().setMusic(true);
    EXPECT_EQ(status(MENU), Music::FADEIN);
    EXPECT_NEAR(level(MENU), 0.1, 1e-6);
    EXPECT_EQ(updatesUntilSettled(), 22);
    EXPECT_EQ(status(MENU), Music::PLAYING);
    EXPECT_NEAR(track(MENU).channel.position(), 100, 0.1);  // resumed, not restarted
}

TEST_F(MusicTest, ActivationAndInterstitialsMuteAndResumeOnlyWhileTheSwitchIsOn) {
    auto& iads = ambrix::AmbrixGameFrameworkAddons::instance().iadsvexto();
    playSettled(menu);
    struct Step {
        const char* what;
        std::function<void()> act;
        double factor;
        const char* status;
        double levelAtOnce;
    };
    const Step steps[] = {
        {"deactivated", [] { music().activate(false); }, 0, Music::STOPED, 0},
        {"activated", [] { music().activate(true); }, 1, Music::FADEIN, 0.1},
        {"interstitial begins",
         [&] { iads.dispatchEventWith(ambrix::AmbrixGameFrameworkAddonsEvents::IADS_INTERSITIALS_BEGIN); }, 0,
         Music::STOPED, 0},
        {"interstitial finished",
         [&] { iads.dispatchEventWith(ambrix::AmbrixGameFrameworkAddonsEvents::IADS_INTERSITIALS_FINISHED); }, 1,
         Music::FADEIN, 0.1},
        {"switched off", [] { music().setMusic(false); }, 0, Music::STOPED, 0},
        {"activated while off", [] { music().activate(true); }, 0, Music::STOPED, 0},
        {"deactivated while off", [] { music().activate(false); }, 0, Music::STOPED, 0},
    };
    // The steps build on one another, so their order matters. Settling after each one brings the
    // track back to PLAYING where it was resumed, and the next mute then starts from the full
    // level.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(music().currentFactor(), step.factor);
        EXPECT_EQ(status(MENU), step.status);
        EXPECT_NEAR(level(MENU), step.levelAtOnce, 1e-6);
        updatesUntilSettled();
    }
}

TEST_F(MusicTest, TheStoredSwitchIsReadAtCreationAndWrittenBack) {
    auto& core = ambrix::AmbrixGameFramework::instance();
    // This must run before the first call to music(), since creating the player writes the default
    // switch into the store.
    EXPECT_FALSE(core.getLocalStore("music").has_value());
    EXPECT_TRUE(music().music());
    EXPECT_EQ(core.getLocalStore("music"), nlohmann::json(true));
    music().setMusic(false);

    restartWorld();
    EXPECT_FALSE(music().music());
    EXPECT_EQ(music().currentFactor(), 0.0);
    // The instance is fetched again because the reference taken at the top belongs to the
    // framework from before the reset.
    EXPECT_EQ(ambrix::AmbrixGameFramework::instance().getLocalStore("music"), nlohmann::json(false));
    music().play(menu, -1, 0, 1, 10);
    EXPECT_EQ(status(MENU), Music::STOPED);
    EXPECT_EQ(level(MENU), 0.0);
}

TEST_F(MusicTest, TheTargetIsTheOwnLevelTimesTheCurrentFactor) {
    struct Case {
        double setting;
        bool recomputeFactor;
        double argument;
        double kept;
        double target;
    };
    // Writing the setting alone leaves the factor at 1 until the next activation.
    const Case cases[] = {{1, false, 0.5, 0.5, 0.5},
                          {0.8, false, 1, 0.8, 0.8},
                          {0.8, true, 1, 0.8, 0.64},
                          {0.8, true, 0.5, 0.5, 0.4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.setting << ", argument " << c.argument);
        restartWorld();
        music().setVolume(c.setting);
        if (c.recomputeFactor) {
            music().activate(false);
            music().activate(true);
        }
        // Step 1 covers the whole distance in the first update, so the level can be compared with
        // the target without ticking.
        music().play(menu, 0, 0, c.argument, 1);
        EXPECT_EQ(track(MENU).params.volume, c.kept);
        EXPECT_NEAR(level(MENU), c.target, 1e-6);
    }
}

TEST_F(MusicTest, PlayingNothingWarnsAndStillFadesTheOthersOut) {
    ambrix::AmbrixTraceModule::instance().enableCategory("system");
    playSettled(menu);
    // Capturing starts after the menu track has settled, so the exact comparison below sees just
    // the lines of the null play.
    test::TraceCapture trace;
    music().play(nullptr, -1, 0, 1, 10);
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"system Warning. Music 'null' is not exist"}));
    EXPECT_EQ(music().channel("null"), nullptr);
    EXPECT_EQ(status(MENU), Music::FADEOUT);
    // With no new track there is no second update inside play(), so the fade-out needs the full
    // 22, counting the one already run.
    EXPECT_EQ(updatesUntilSettled(), 22);
    EXPECT_TRUE(music().channels().empty());
}

TEST_F(MusicTest, NoFreeChannelRecordsNothing) {
    std::vector<audio::ChannelHandle> busy;
    // Nothing is mixed in this test, so these short plays cannot end and give a channel back.
    for (std::uint32_t i = 0; i < audio::Mixer::CHANNELS; ++i)
        busy.push_back(audio::Mixer::instance().play(test::PlayerWorld::samples(100)));
    music().play(menu, -1, 0, 1, 10);
    EXPECT_TRUE(music().channels().empty());
    EXPECT_EQ(music().channel(MENU), nullptr);
    // A failed start must not leave the update timer running for a track that has no record.
    EXPECT_FALSE(music().updating());
}
