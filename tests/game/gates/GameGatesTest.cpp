/*
 * Runs the game's gates on a GateWorld and checks when they cover and finish, what they block,
 * what they leave behind and what they sound like. A test builds its world first, starts a gate,
 * by name through the manager, by a screen that uses it or by launching its own instance, and then
 * steps whole frames. The world's count is still 0 when the gate starts, so a frame number in the
 * tables is also the gate's age. One table drives the timing suite at two stage rates, its 60 fps
 * rows drive the behaviour suite, and the sounds have a table of their own.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "framework/forms/AmbrixGameFrameworkFormManager.hpp"
#include "framework/gate/AmbrixGameFrameworkGatesManager.hpp"
#include "framework/media/AmbrixGameFrameworkSound.hpp"
#include "game/GameData.hpp"
#include "game/gates/GameGate.hpp"
#include "game/gates/GameGateBlinds.hpp"
#include "game/gates/GameGateVertical2Part.hpp"
#include "game/gates/GatePieces.hpp"
#include "platform/tween/Tweener.hpp"
#include "tests/game/gates/GateWorld.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/TraceCapture.hpp"

using ambrix::AmbrixGameFrameworkGatesManager;
using test::gates::CloseSound;
using test::gates::GateAnnouncements;
using test::gates::GateWorld;
namespace Events = ambrix::FrameworkEvents;

namespace {

AmbrixGameFrameworkGatesManager& gates() { return AmbrixGameFrameworkGatesManager::instance(); }

// A game gate, and the frames its close and finish come on at a stage rate.
struct GateRun {
    const char* name;
    double frameRate;
    std::uint32_t closeFrame;
    // Not simply half as many at half the rate: "gate" finishes on frame 56 at 60 fps but on 29,
    // not 28, at 30 fps, because the rounded parts are added up.
    std::uint32_t finishFrame;
    friend void PrintTo(const GateRun& run, std::ostream* os) { *os << run.name << " at " << run.frameRate << " fps"; }
};

// gtest wants a unique name of letters, digits and underscores for each row, so the rate is cut to
// a whole number and added: two rows of one gate differ only in "At60fps" and "At30fps".
std::string runName(const testing::TestParamInfo<GateRun>& info) {
    return test::caseName(info.param.name) + "At" + std::to_string(static_cast<int>(info.param.frameRate)) + "fps";
}

// At 30 fps each count of the animation is halved and rounded on its own.
const GateRun kRuns[] = {
    {game::GameGate::NAME, 60, 31, 56},
    {game::GameGate::NAME, 30, 16, 29},
    {game::GameGateBlinds::NAME, 60, 58, 88},
    {game::GameGateBlinds::NAME, 30, 30, 45},
    {game::GameGateVertical2Part::NAME, 60, 73, 103},
    {game::GameGateVertical2Part::NAME, 30, 37, 52},
};
// Picked by position, so a row added to or moved in kRuns must leave the 60 fps rows at 0, 2 and
// 4. The tests on this table build GateWorld at its default rate and count its frames.
const GateRun kAt60[] = {kRuns[0], kRuns[2], kRuns[4]};

class GateTiming : public testing::TestWithParam<GateRun> {};

TEST_P(GateTiming, AnnouncesCloseAndFinishOnTheirFramesAndNeverStart) {
    const auto& run = GetParam();
    GateWorld world(run.frameRate);
    GateAnnouncements announcements(world);
    gates().start(run.name);
    ASSERT_TRUE(gates().currentGate());
    EXPECT_EQ(gates().currentGate()->name(), run.name);
    // Ten frames past the finish give a late or repeated announcement time to show up in the list.
    world.frames(run.finishFrame + 10);
    const std::vector<GateAnnouncements::Heard> expected{{Events::GATE_CLOSE, run.closeFrame},
                                                         {Events::GATE_FINISH, run.finishFrame}};
    // The listeners cover GATE_START too, so equality with a list that lacks it also proves that
    // it was not announced.
    EXPECT_EQ(announcements.heard, expected);
    EXPECT_FALSE(gates().active());
}

INSTANTIATE_TEST_SUITE_P(Gates, GateTiming, testing::ValuesIn(kRuns), runName);

class GateAt60 : public testing::TestWithParam<GateRun> {};

// A grid of stage points, each asked every frame whether a touch there reaches the screen
// below: it must not wherever a panel lies, and must everywhere else.
TEST_P(GateAt60, BlocksTouchesExactlyWherePanelsLieUntilItFinishes) {
    const auto& run = GetParam();
    GateWorld world;
    gates().start(run.name);
    const auto gate = gates().currentGate();
    ASSERT_TRUE(gate);
    auto& stage = *world.layers.gate->stage();
    constexpr int kColumns = 8, kRows = 12;
    std::uint32_t blockedWhileOpening = 0;
    // Asks at the centres of 8 by 12 cells, the first at (48, 56.8). No centre falls on x = 384 or
    // y = 682, where the half panels meet, so an edge does not decide the answer there.
    auto forEachPoint = [&](auto check) {
        for (int column = 0; column < kColumns; ++column)
            for (int row = 0; row < kRows; ++row)
                check((column + 0.5) * GateWorld::DESIGN_WIDTH / kColumns, (row + 0.5) * GateWorld::DESIGN_HEIGHT / kRows);
    };
    // Checks frames 1 to finishFrame - 1. The last step runs the finish frame itself and leaves
    // the loop, so for "gate" frames 1 to 55 are compared here and frame 56 is asked below, where
    // nothing may block any more.
    for (world.frame(); world.frameCount() < run.finishFrame; world.frame()) {
        forEachPoint([&](double x, double y) {
            bool underPanel = false;
            // Worked out from the panels' bounds in stage coordinates, independently of the hit
            // test it is compared with.
            for (const auto& panel : gate->children()) underPanel = underPanel || panel->getBounds(&stage).contains(x, y);
            EXPECT_EQ(world.touchBlockedAt(x, y), underPanel) << "frame " << world.frameCount() << " at " << x << "," << y;
            if (underPanel && world.frameCount() > run.closeFrame) ++blockedWhileOpening;
        });
    }
    // Without this count a gate whose panels vanished at the close would pass, as both sides of
    // the comparison would be false from then on.
    EXPECT_GT(blockedWhileOpening, 0u);
    forEachPoint([&](double x, double y) { EXPECT_FALSE(world.touchBlockedAt(x, y)) << "after finish at " << x << "," << y; });
}

TEST_P(GateAt60, DisposesItsPanelsAndLeavesNoTweenBehind) {
    GateWorld world;
    gates().start(GetParam().name);
    // Weak pointers, so that the test itself does not keep the panels alive and expiry shows that
    // the last owner let go.
    std::vector<std::weak_ptr<pyrel::DisplayObject>> panels;
    for (const auto& panel : gates().currentGate()->children()) panels.push_back(panel);
    // The count also keeps the expiry loop below from passing on an empty list. The name goes
    // through std::string so that text is compared, not two pointers.
    EXPECT_EQ(panels.size(), std::string(GetParam().name) == game::GameGate::NAME ? 1u : 2u);
    world.frames(GetParam().finishFrame + 1);
    for (const auto& panel : panels) EXPECT_TRUE(panel.expired());
    EXPECT_EQ(tween::Tweener::instance().activeCount(), 0u);
}

// The gate dies during the pause before it covers (its last tween done, its delay booked):
// nothing it booked may still reach it.
TEST_P(GateAt60, AGateGoneBeforeItCoversAnnouncesNothing) {
    GateWorld world;
    auto classes = game::GameData::gates();
    std::shared_ptr<ambrix::AmbrixGameFrameworkAbstractGate> gate;
    // Makes the gate straight from its class instead of through the manager, so that the test
    // holds the pointer it drops later.
    for (const auto& gateClass : classes)
        if (gateClass.name == GetParam().name) gate = gateClass.create();
    ASSERT_TRUE(gate);
    GateAnnouncements announcements(world);
    gate->launch(nullptr);
    // Stops one frame short of the cover, on frame 30 for "gate". The run after the reset lasts a
    // whole gate more, past the frames on which both announcements would have come.
    world.frames(GetParam().closeFrame - 1);
    gate.reset();
    world.frames(GetParam().finishFrame);
    EXPECT_TRUE(announcements.heard.empty());
}

TEST_P(GateAt60, AFullScreenAskedForBetweenCloseAndFinishIsRefusedAndServedAfterTheFinish) {
    const auto& run = GetParam();
    GateWorld world;
    auto& forms = ambrix::AmbrixGameFrameworkFormManager::instance();
    // The fixture has a screen named after each gate, so one name serves for the form and for the
    // gate it opens behind.
    forms.go(run.name);
    world.frames(run.closeFrame);
    EXPECT_TRUE(test::openForm(run.name)) << "the screen is built once the display is covered";
    world.frame();
    test::TraceCapture trace;
    forms.go(test::gates::INSTANT_SCREEN);
    // 'shop' is the value of INSTANT_SCREEN, so a new name for that screen has to be changed here
    // as well.
    EXPECT_EQ(trace.count("system Warnign ini Form 'shop' - Becouse gate is active"), 1u);
    // One frame has passed since the close, so for "gate" 56 - 32 = 24 frames are left to land
    // exactly on the finish.
    world.frames(run.finishFrame - world.frameCount());
    EXPECT_FALSE(test::openForm(test::gates::INSTANT_SCREEN));
    EXPECT_FALSE(gates().active());
    // The refused request was dropped, not queued: the screen is still closed after the finish and
    // opens only because it is asked for again.
    forms.go(test::gates::INSTANT_SCREEN);
    world.frame();
    EXPECT_TRUE(test::openForm(test::gates::INSTANT_SCREEN));
}

INSTANTIATE_TEST_SUITE_P(Gates, GateAt60, testing::ValuesIn(kAt60), runName);

// Which sound each gate plays on which channel, and when each is first heard.
struct SoundCase {
    // Used unchanged as the gtest case name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* label;
    const char* gate;
    CloseSound closeSound;
    std::map<std::string, std::string> firstOnChannel;  // channel -> sound class
    std::map<std::string, std::uint32_t> firstHeard;    // sound class -> frame
    friend void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.label; }
};

class GateSounds : public testing::TestWithParam<SoundCase> {};

TEST_P(GateSounds, PlayOnTheirChannels) {
    const auto& c = GetParam();
    GateWorld world(60, c.closeSound);
    auto& player = ambrix::AmbrixGameFrameworkSound::instance();
    std::map<std::string, std::string> firstOnChannel;
    // emplace() keeps the entry already there, so a channel shows the first sound seen on it,
    // however many follow.
    auto note = [&] {
        for (const auto& [channel, effect] : player.effects()) firstOnChannel.emplace(channel, effect->params.name_class);
    };
    gates().start(c.gate);
    // Taken before the first frame to catch what start() itself has put on a channel.
    note();
    while (gates().active()) {
        world.frame();
        note();
    }
    EXPECT_EQ(firstOnChannel, c.firstOnChannel);
    EXPECT_EQ(world.firstHeard(), c.firstHeard);
}

using game::gates::SOUND_CLOSE;
using game::gates::SOUND_OPEN;

// The long closing sound lasts 300 frames at 60 fps and outlives "gate", whose opening sound is
// then not heard at all. The short one is over after 12 frames, so the opening sound comes on the
// close frame, 31. It shares the channel, which is why the channel map still lists only
// SOUND_CLOSE. The other two gates open their run with SOUND_OPEN and play SOUND_CLOSE on their
// close frame, 58 or 73.
INSTANTIATE_TEST_SUITE_P(
    Gates, GateSounds,
    testing::Values(
        SoundCase{"GateSkipsItsOpeningSoundWhileTheClosingOneSounds", game::GameGate::NAME, CloseSound::Long,
                  {{game::GameGate::CHANNEL, SOUND_CLOSE}}, {{SOUND_CLOSE, 1}}},
        SoundCase{"GatePlaysItsOpeningSoundOnceTheClosingOneEnded", game::GameGate::NAME, CloseSound::Short,
                  {{game::GameGate::CHANNEL, SOUND_CLOSE}}, {{SOUND_CLOSE, 1}, {SOUND_OPEN, 31}}},
        SoundCase{"BlindsPlayBothOnChannelsOfTheirOwn", game::GameGateBlinds::NAME, CloseSound::Long,
                  {{game::GameGateBlinds::OPEN_CHANNEL, SOUND_OPEN}, {game::GameGateBlinds::CLOSE_CHANNEL, SOUND_CLOSE}},
                  {{SOUND_OPEN, 1}, {SOUND_CLOSE, 58}}},
        SoundCase{"VerticalPlaysBothOnChannelsOfTheirOwn", game::GameGateVertical2Part::NAME, CloseSound::Long,
                  {{game::GameGateVertical2Part::OPEN_CHANNEL, SOUND_OPEN},
                   {game::GameGateVertical2Part::CLOSE_CHANNEL, SOUND_CLOSE}},
                  {{SOUND_OPEN, 1}, {SOUND_CLOSE, 73}}}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
