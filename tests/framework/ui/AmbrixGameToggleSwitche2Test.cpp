/*
 * Places a switch on the GPU stage, sends touches at its centre, pumps frames, and compares the
 * state, the visible picture and the event count. ToggleWorld holds the switch, its two pictures
 * and the counter. Time is counted in frames: the switch has no buttons until BUILD_DELAY_FRAMES
 * have passed, so tests of a built switch pump that many first, while other cases look at the time
 * before the build.
 */
#include "framework/ui/AmbrixGameToggleSwitche2.hpp"

#include <gtest/gtest.h>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "platform/pyrel/Renderer.hpp"
#include "tests/platform/pyrel/TextureFixtures.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/HubStart.hpp"

using Toggle = ambrix::AmbrixGameToggleSwitche2;

namespace {

// A switch of two 100 x 50 pictures at (100, 200) on the GPU stage, with its "change"
// events counted and taps sent at its centre.
class ToggleWorld {
public:
    explicit ToggleWorld(bool selected) {
        test::startPortraitHub();
        toggle = Toggle::create(_on, _off, selected);
        toggle->setPosition(100, 200);
        stage().addChild(toggle);
        // The listener captures this and counts into the member, so a world has to stay where it
        // was made: a copy would leave the events counting in the first one.
        _changed = toggle->addEventListener(Toggle::CHANGE, [this](const platform::Event&) { ++changes; });
    }

    static pyrel::Stage& stage() { return ambrix::AmbrixGameFrameworkAddons::instance().pyrel()->stage(); }

    // Touches wait for the next GPU frame: a tap is taken at the start of that pass.
    void tap() {
        auto* renderer = ambrix::AmbrixGameFrameworkAddons::instance().pyrel();
        // The centre is x = 100 + 100 / 2 = 150 and y = 200 + 50 / 2 = 225. Both phases are queued
        // together, so the single frame below handles the whole tap.
        renderer->stageTouch(0, pyrel::TouchPhase::BEGAN, 150, 225);
        renderer->stageTouch(0, pyrel::TouchPhase::ENDED, 150, 225);
        test::pumpFrames(1);
    }

    // The picture the switch shows, or nothing.
    std::shared_ptr<pyrel::Texture> shown() const {
        std::shared_ptr<pyrel::Texture> picture;
        for (const auto& child : toggle->children()) {
            auto button = std::dynamic_pointer_cast<pyrel::Button>(child);
            if (button && button->visible()) {
                EXPECT_EQ(picture, nullptr) << "both pictures shown";
                picture = button->upState();
            }
        }
        return picture;
    }
    std::shared_ptr<pyrel::Texture> pictureOf(bool selected) const { return selected ? _on : _off; }

    std::shared_ptr<Toggle> toggle;
    int changes = 0;

private:
    // Both pictures have the same size, so only their identity tells them apart: comparing the
    // shared pointers from shown() and pictureOf() compares addresses.
    std::shared_ptr<pyrel::Texture> _on = test::solidTexture(100, 50);
    std::shared_ptr<pyrel::Texture> _off = test::solidTexture(100, 50);
    platform::Subscription _changed;
};

class ToggleInitialStateTest : public testing::TestWithParam<bool> {};

std::string stateName(const testing::TestParamInfo<bool>& info) { return info.param ? "StartingOn" : "StartingOff"; }

}  // namespace

TEST_P(ToggleInitialStateTest, TapsInTheFirstTwoFramesReachNothingAndTheStateIsTheInitialOne) {
    const bool initial = GetParam();
    ToggleWorld world(initial);
    EXPECT_EQ(world.toggle->selected(), initial);

    world.tap();
    EXPECT_EQ(world.toggle->numChildren(), 0u) << "built too early";
    world.tap();  // taken before the build in the same pass
    EXPECT_EQ(world.toggle->numChildren(), 2u);
    EXPECT_EQ(world.toggle->selected(), initial);
    EXPECT_EQ(world.changes, 0);
    EXPECT_EQ(world.shown(), world.pictureOf(initial));

    // The third tap is the first to find buttons, so a switch that started on goes off, with one
    // change.
    world.tap();
    EXPECT_EQ(world.toggle->selected(), !initial);
    EXPECT_EQ(world.changes, 1);
}

INSTANTIATE_TEST_SUITE_P(InitialStates, ToggleInitialStateTest, testing::Bool(), stateName);

TEST(ToggleTest, EachTapOnTheBuiltSwitchFlipsItShowsTheOtherPictureAndFiresOneChange) {
    ToggleWorld world(true);
    test::pumpFrames(Toggle::BUILD_DELAY_FRAMES);

    for (int tap = 1; tap <= 3; ++tap) {
        world.tap();
        // The switch starts on, so it is off after tap 1, on after tap 2 and off after tap 3.
        const bool expected = tap % 2 == 0;
        EXPECT_EQ(world.toggle->selected(), expected) << "tap " << tap;
        EXPECT_EQ(world.shown(), world.pictureOf(expected)) << "tap " << tap;
        EXPECT_EQ(world.changes, tap);
    }
}

TEST(ToggleTest, TapsFlipOnlyWhileItsEventsAreAttached) {
    ToggleWorld world(false);
    test::pumpFrames(Toggle::BUILD_DELAY_FRAMES);

    // Cleared only after the build, so the buttons exist and the detached events alone explain a
    // tap without effect.
    world.toggle->clearEvents();
    world.tap();
    EXPECT_FALSE(world.toggle->selected());
    EXPECT_EQ(world.changes, 0);

    world.toggle->iniEvents();
    world.tap();
    EXPECT_TRUE(world.toggle->selected());
    EXPECT_EQ(world.changes, 1);
}

namespace {

struct EndCase {
    const char* name;
    bool afterBuild;
    bool byRemoval;  // taken off its parent instead of disposed
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class ToggleEndTest : public testing::TestWithParam<EndCase> {};

}  // namespace

TEST_P(ToggleEndTest, AnEndedSwitchHoldsNoButtonsAndTakesNoTaps) {
    const EndCase& c = GetParam();
    ToggleWorld world(true);
    if (c.afterBuild) test::pumpFrames(Toggle::BUILD_DELAY_FRAMES);
    // Copied before the end, because the switch gives its buttons up; these pointers keep them
    // alive for the checks below. Before the build the list is empty and the loop checks nothing.
    std::vector<std::shared_ptr<pyrel::DisplayObject>> buttons = world.toggle->children();

    if (c.byRemoval) world.toggle->removeFromParent();
    else world.toggle->dispose();

    EXPECT_TRUE(world.toggle->disposed());
    // Waits out the full delay again, so a build still pending at the end would show up as
    // children.
    test::pumpFrames(Toggle::BUILD_DELAY_FRAMES);
    EXPECT_EQ(world.toggle->numChildren(), 0u);
    for (const auto& button : buttons) {
        EXPECT_TRUE(button->disposed());
        EXPECT_EQ(button->parent(), nullptr);
    }
    // A disposed switch goes back on the stage, so that the tap could reach it; a removed one
    // stays off.
    if (!c.byRemoval) ToggleWorld::stage().addChild(world.toggle);
    world.tap();
    EXPECT_TRUE(world.toggle->selected());
    EXPECT_EQ(world.changes, 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, ToggleEndTest,
                         testing::Values(EndCase{"disposedBeforeTheBuild", false, false},
                                         EndCase{"removedBeforeTheBuild", false, true},
                                         EndCase{"disposedWhenBuilt", true, false},
                                         EndCase{"removedWhenBuilt", true, true}),
                         [](const testing::TestParamInfo<EndCase>& info) { return test::caseName(info.param.name); });
