#include "game/forms/GameIntroSlidesForm.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/Image.hpp"
#include "platform/tween/Tweener.hpp"
#include "tests/game/forms/HelpIntroWorld.hpp"
#include "tests/support/QueuedRandom.hpp"

namespace {

using game::GameIntroSlidesForm;
namespace art = test::help_intro_art;

// The slides with the side draws queued: above 0.5 enters from the right.
class Intro : public test::HelpIntroWorld {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(HelpIntroWorld::SetUp());
        auto random = std::make_unique<test::QueuedRandom>();
        random->push({0.9, 0.1, 0.5});
        platform::Runtime::instance().setRandom(std::move(random));
    }
    static std::shared_ptr<GameIntroSlidesForm> open() {
        return PopupWorld::open<GameIntroSlidesForm>("intro_slides", std::nullopt);
    }
    static std::vector<std::shared_ptr<pyrel::Image>> pictures(const GameIntroSlidesForm& form) {
        return {form.getFormImageByName("i1"), form.getFormImageByName("i2"), form.getFormImageByName("i3")};
    }
};

}  // namespace

// Hidden at first; each picture enters 500 off its place, on the side its draw chose and
// one after another, lands exactly on its whole-number place, stays, fades out, and then
// the screen after the intro is asked for.
TEST_F(Intro, PicturesSlideInStayFadeOutAndTheMenuFollows) {
    auto form = open();
    ASSERT_NE(form, nullptr);
    auto images = pictures(*form);
    ASSERT_NE(images[0], nullptr);
    ASSERT_NE(images[1], nullptr);
    ASSERT_NE(images[2], nullptr);
    ASSERT_EQ(form->steps.size(), 1u);
    EXPECT_EQ(form->steps[0], images);
    for (const auto& image : images) EXPECT_EQ(image->alpha(), 0);

    test::pumpFrames(32);
    EXPECT_GT(images[0]->x(), art::I1_X + 400) << "the first enters from the right";
    EXPECT_GT(images[0]->alpha(), 0);
    EXPECT_EQ(images[1]->x(), art::I2_X - 500) << "the second waits on the left";
    EXPECT_EQ(images[1]->alpha(), 0);
    EXPECT_EQ(images[2]->x(), art::I3_X - 500) << "a draw of exactly 0.5 is the left";

    test::pumpFrames(125);  // past the last landing at 150
    for (std::size_t j = 0; j < images.size(); ++j) {
        EXPECT_EQ(images[j]->alpha(), 1) << j;
        EXPECT_FALSE(tween::Tweener::instance().isTweening(images[j].get())) << j;
    }
    EXPECT_EQ(images[0]->x(), art::I1_X);
    EXPECT_EQ(images[1]->x(), art::I2_X);
    EXPECT_EQ(images[2]->x(), art::I3_X);

    test::pumpFrames(110);  // still shown just before 270
    for (const auto& image : images) EXPECT_EQ(image->alpha(), 1);
    EXPECT_EQ(asksFor("main_menu"), 0u);

    test::pumpFrames(107);  // the fades end at 330, 360 and 390
    EXPECT_EQ(images[0]->alpha(), 0);
    EXPECT_EQ(images[1]->alpha(), 0);
    EXPECT_GT(images[2]->alpha(), 0);
    EXPECT_EQ(asksFor("main_menu"), 0u);
    test::pumpFrames(12);
    EXPECT_EQ(asksFor("main_menu"), 0u) << "not before the last fade has ended";
    test::pumpFrames(6);
    EXPECT_EQ(images[2]->alpha(), 0);
    EXPECT_EQ(asksFor("main_menu"), 1u);
}

// Both buttons ask at once, and neither closes the intro itself.
TEST_F(Intro, ButtonsAskForTheMenuAtOnce) {
    auto form = open();
    ASSERT_NE(form, nullptr);
    test::pumpFrames(40);
    press(*form, "next_btn");
    EXPECT_EQ(asksFor("main_menu"), 1u);
    press(*form, "back_btn");
    EXPECT_EQ(asksFor("main_menu"), 2u);
    EXPECT_FALSE(form->closing());
}

// Closed mid-slide, the intro leaves no animation of its pictures and no wait behind: the
// rest of the sequence never runs.
TEST_F(Intro, AClosedIntroLeavesNothingRunning) {
    auto form = open();
    ASSERT_NE(form, nullptr);
    auto images = pictures(*form);
    test::pumpFrames(70);
    ASSERT_TRUE(tween::Tweener::instance().isTweening(images[1].get()));
    form->close();
    test::pumpFrames(test::POPUP_CLOSE_RUN_FRAMES);
    ASSERT_TRUE(form->released());
    EXPECT_TRUE(form->steps.empty());
    for (const auto& image : images) EXPECT_FALSE(tween::Tweener::instance().isTweening(image.get()));
    EXPECT_FALSE(tween::Tweener::instance().isTweening(form.get()));
    const double x = images[1]->x();
    test::pumpFrames(400);
    EXPECT_EQ(images[1]->x(), x);
    EXPECT_EQ(asksFor("main_menu"), 0u);
}
