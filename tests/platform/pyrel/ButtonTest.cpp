#include <gtest/gtest.h>

#include "platform/pyrel/Button.hpp"
#include "platform/pyrel/Touch.hpp"
#include "tests/platform/pyrel/TextureFixtures.hpp"

namespace {

using platform::Rect;
using pyrel::Button;
using pyrel::TouchPhase;

// A 100 x 50 button at (100, 200) on a stage, with taps fed through a touch processor.
class ButtonTest : public testing::Test {
protected:
    void build(std::shared_ptr<pyrel::Texture> downState = nullptr) {
        _button = std::make_shared<Button>(_up, "", std::move(downState));
        _button->setPosition(100, 200);
        _stage->addChild(_button);
        _triggered = _button->addEventListener(Button::TRIGGERED, [this](const platform::Event&) { ++_triggers; });
        _heardAbove =
            _stage->addEventListener(Button::TRIGGERED, [this](const platform::Event&) { ++_triggersAbove; });
    }

    void touch(TouchPhase phase, double x, double y) {
        _touches.enqueue(0, phase, x, y);
        _touches.process(*_stage);
    }

    Rect bounds() const { return _button->getBounds(_stage.get()); }

    // The texture the button's picture is drawn from.
    const platform::GpuImage* drawnImage() {
        test::RecordingCanvas canvas;
        pyrel::RenderState state{canvas, {}, 1};
        _stage->render(state);
        return canvas.draws.empty() ? nullptr : canvas.draws.front().image;
    }

    std::shared_ptr<pyrel::Texture> _up = test::solidTexture(100, 50);
    std::shared_ptr<pyrel::Stage> _stage = std::make_shared<pyrel::Stage>();
    std::shared_ptr<Button> _button;
    pyrel::TouchProcessor _touches;
    platform::Subscription _triggered;
    platform::Subscription _heardAbove;
    int _triggers = 0;
    int _triggersAbove = 0;
};

void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.width, expected.width, 1e-9);
    EXPECT_NEAR(actual.height, expected.height, 1e-9);
}

TEST_F(ButtonTest, SingleTextureShrinksAboutItsCentreAndTriggersOnRelease) {
    build();
    expectRect(bounds(), {100, 200, 100, 50});

    touch(TouchPhase::BEGAN, 150, 225);
    EXPECT_TRUE(_button->isDown());
    expectRect(bounds(), {105, 202.5, 90, 45});
    EXPECT_EQ(_triggers, 0);

    touch(TouchPhase::ENDED, 190, 240);
    EXPECT_FALSE(_button->isDown());
    expectRect(bounds(), {100, 200, 100, 50});
    EXPECT_EQ(_triggers, 1);
    EXPECT_EQ(_triggersAbove, 1);  // it bubbles
}

TEST_F(ButtonTest, TouchThatLeavesLetsGoAndReleaseOutsideDoesNotTrigger) {
    build();
    touch(TouchPhase::BEGAN, 150, 225);
    touch(TouchPhase::MOVED, 400, 600);
    EXPECT_FALSE(_button->isDown());
    expectRect(bounds(), {100, 200, 100, 50});
    touch(TouchPhase::MOVED, 120, 210);
    EXPECT_TRUE(_button->isDown());
    touch(TouchPhase::ENDED, 400, 600);
    EXPECT_FALSE(_button->isDown());

    // Released far away with no move in between.
    touch(TouchPhase::BEGAN, 150, 225);
    touch(TouchPhase::ENDED, 700, 1000);
    EXPECT_EQ(_triggers, 0);

    // A touch that began elsewhere does nothing when it ends over the button.
    touch(TouchPhase::BEGAN, 20, 20);
    touch(TouchPhase::ENDED, 150, 225);
    EXPECT_EQ(_triggers, 0);
}

TEST_F(ButtonTest, DownTextureReplacesThePictureWhilePressed) {
    auto down = test::solidTexture(100, 50);
    build(down);
    EXPECT_EQ(drawnImage(), _up->image().get());

    touch(TouchPhase::BEGAN, 150, 225);
    EXPECT_EQ(drawnImage(), down->image().get());
    expectRect(bounds(), {100, 200, 100, 50});  // no shrinking with a down texture

    touch(TouchPhase::ENDED, 150, 225);
    EXPECT_EQ(drawnImage(), _up->image().get());
    EXPECT_EQ(_triggers, 1);
}

// A picture swapped in while pressed: the press goes on with the new pictures, and the
// button's area and centre follow the new size.
TEST_F(ButtonTest, SwappedPicturesTakeOverTheAreaAndAPressInProgress) {
    build();
    touch(TouchPhase::BEGAN, 150, 225);
    auto bigger = test::solidTexture(200, 80);
    _button->setStates(bigger, bigger);
    EXPECT_EQ(drawnImage(), bigger->image().get());
    expectRect(bounds(), {100, 200, 200, 80});  // showing the down picture: no shrink

    touch(TouchPhase::ENDED, 280, 270);  // inside the new area only
    EXPECT_EQ(_triggers, 1);

    _button->setStates(_up);
    touch(TouchPhase::BEGAN, 150, 225);
    expectRect(bounds(), {105, 202.5, 90, 45});
}

TEST_F(ButtonTest, DisabledButtonIgnoresTouches) {
    build();
    touch(TouchPhase::BEGAN, 150, 225);
    _button->setEnabled(false);
    EXPECT_FALSE(_button->isDown());
    expectRect(bounds(), {100, 200, 100, 50});
    touch(TouchPhase::ENDED, 150, 225);

    touch(TouchPhase::BEGAN, 150, 225);
    EXPECT_FALSE(_button->isDown());
    touch(TouchPhase::ENDED, 150, 225);
    EXPECT_EQ(_triggers, 0);

    // Disabling cancels a press for good, even once the button is enabled again.
    _button->setEnabled(true);
    touch(TouchPhase::BEGAN, 150, 225);
    _button->setEnabled(false);
    _button->setEnabled(true);
    touch(TouchPhase::MOVED, 160, 225);
    EXPECT_FALSE(_button->isDown());
    touch(TouchPhase::ENDED, 150, 225);
    EXPECT_EQ(_triggers, 0);

    touch(TouchPhase::BEGAN, 150, 225);
    touch(TouchPhase::ENDED, 150, 225);
    EXPECT_EQ(_triggers, 1);
}

TEST_F(ButtonTest, TriggeredListenerMayRemoveTheButton) {
    build();
    std::weak_ptr<Button> watch = _button;
    auto removal = _button->addEventListener(Button::TRIGGERED, [watch](const platform::Event&) {
        if (auto button = watch.lock()) button->removeFromParent(true);
    });
    _button.reset();

    touch(TouchPhase::BEGAN, 150, 225);
    touch(TouchPhase::ENDED, 150, 225);
    EXPECT_EQ(_triggers, 1);
    EXPECT_EQ(_stage->numChildren(), 0u);
    // Removed from the stage, it no longer hears the stage's touches.
    touch(TouchPhase::BEGAN, 150, 225);
    touch(TouchPhase::ENDED, 150, 225);
    EXPECT_EQ(_triggers, 1);
}

}  // namespace
