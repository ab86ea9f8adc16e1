/*
 * Drives animations with hand-fed time steps and checks the clock that advances its members and
 * the clip that turns time into frames. Clock tests use a scripted member that can change the
 * clock in the middle of an advance. Clip tests mostly share a three-frame clip on a stage,
 * advance it directly, and count its completions through a listener. Steps of 1/60 s against 12
 * frames a second make a frame last five steps, and the expected frames follow from that.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/MovieClip.hpp"
#include "tests/platform/pyrel/TextureFixtures.hpp"

namespace {

using pyrel::AnimationClock;
using pyrel::MovieClip;

constexpr double STEP = 1.0 / 60;

// Counts its advances and runs a script inside each.
struct Member : pyrel::Animatable {
    int advances = 0;
    // May be left empty, in which case an advance is only counted.
    std::function<void()> during;
    void advanceTime(double) override {
        ++advances;
        if (during) during();
    }
};

// Adding a member twice still gives one advance per call. Once the test drops its reference the
// size falls to 0 at once, without waiting for an advance, and advancing afterwards must cope with
// the dead entry.
TEST(AnimationClockTest, HoldsMembersWeaklyAndOnce) {
    AnimationClock clock;
    auto member = std::make_shared<Member>();
    clock.add(member);
    clock.add(member);
    clock.advanceTime(STEP);
    EXPECT_EQ(member->advances, 1);
    EXPECT_TRUE(clock.contains(member.get()));

    member.reset();
    EXPECT_EQ(clock.size(), 0u);
    clock.advanceTime(STEP);
}

TEST(AnimationClockTest, ChangesDuringAnAdvanceAreSafe) {
    AnimationClock clock;
    auto first = std::make_shared<Member>();
    auto second = std::make_shared<Member>();
    auto third = std::make_shared<Member>();
    auto late = std::make_shared<Member>();
    clock.add(first);
    clock.add(second);
    clock.add(third);
    // The first drops itself and the next one and brings in a newcomer.
    first->during = [&] {
        clock.remove(first.get());
        clock.remove(second.get());
        clock.add(late);
    };
    clock.advanceTime(STEP);
    EXPECT_EQ(first->advances, 1);
    // The second member was removed before its turn came, so it is skipped in the very call that
    // was already under way.
    EXPECT_EQ(second->advances, 0);
    EXPECT_EQ(third->advances, 1);
    EXPECT_EQ(late->advances, 0);  // first advanced by the next call

    // A member that dies inside its own advance is kept alive until it returns.
    std::weak_ptr<Member> watch = third;
    // The test's pointer is the member's only lasting owner, so this reset would destroy the
    // object, and the function being run, if the clock held nothing during the call.
    third->during = [&] { third.reset(); };
    clock.advanceTime(STEP);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(late->advances, 1);
    // Only the newcomer is left: two members were removed and the third has died.
    EXPECT_EQ(clock.size(), 1u);
}

class MovieClipTest : public testing::Test {
protected:
    MovieClipTest() {
        // The frames have different widths, so the clip's width shows which texture it has taken
        // on.
        for (int width : {2, 4, 6}) _frames.push_back(test::solidTexture(width, 2));
        _clip = std::make_shared<MovieClip>(_frames, 12);
        _stage->addChild(_clip);
        _completion = _clip->addEventListener(MovieClip::COMPLETE, [this](const platform::Event&) { ++_completes; });
    }

    void advance(int steps) {
        for (int i = 0; i < steps; ++i) _clip->advanceTime(STEP);
    }

    std::vector<std::shared_ptr<pyrel::Texture>> _frames;
    std::shared_ptr<pyrel::Stage> _stage = std::make_shared<pyrel::Stage>();
    std::shared_ptr<MovieClip> _clip;
    platform::Subscription _completion;
    int _completes = 0;
};

TEST_F(MovieClipTest, LoopingClipStepsEveryFrameTimeAndWraps) {
    // At 12 fps each frame lasts five steps of 1/60 s.
    struct Case {
        int steps;
        std::size_t frame;
    };
    // The cases run on from one another on one clip: the totals are 4, 5, 9, 10, 15 and 40 steps.
    // Forty steps are eight frame times, and 8 modulo 3 is frame 2.
    for (Case c : {Case{4, 0}, Case{1, 1}, Case{4, 1}, Case{1, 2}, Case{5, 0}, Case{25, 2}}) {
        std::size_t before = _clip->currentFrame();
        // Clears marks left by earlier cases, so the check below sees a redraw request only if
        // this case changed the frame.
        _stage->clearRedraw();
        advance(c.steps);
        EXPECT_EQ(_clip->currentFrame(), c.frame);
        EXPECT_EQ(_clip->texture(), _frames[c.frame]);
        EXPECT_DOUBLE_EQ(_clip->width(), _frames[c.frame]->width());
        EXPECT_EQ(_stage->requiresRedraw(), before != c.frame);
    }
    EXPECT_EQ(_completes, 0);
    EXPECT_TRUE(_clip->isPlaying());
}

// Sums of steps such as 1/60 can fall a hair short of a frame time in floating point. The change
// must still come on the step that completes it, not one later.
TEST_F(MovieClipTest, FrameChangesOnTheStepThatCompletesItsTime) {
    struct Case {
        double fps;
        double stepsPerSecond;
        int stepsPerFrame;
    };
    for (Case c : {Case{12, 60, 5}, Case{10, 60, 6}, Case{20, 60, 3}, Case{25, 50, 2}}) {
        SCOPED_TRACE(c.fps);
        _clip->setFps(c.fps);
        // Restarts the frame time as well, so nothing carries over from the previous rate.
        _clip->setCurrentFrame(0);
        // Six frame times make two full rounds of the three frames, long enough for rounding
        // errors to add up.
        for (int step = 1; step <= 6 * c.stepsPerFrame; ++step) {
            _clip->advanceTime(1 / c.stepsPerSecond);
            ASSERT_EQ(_clip->currentFrame(), static_cast<std::size_t>(step / c.stepsPerFrame % 3)) << step;
        }
    }
}

TEST_F(MovieClipTest, LongStepSkipsFramesAndCarriesTheRest) {
    // One and a half frame times move one frame on and leave half a frame banked, so the next half
    // is enough to reach frame 2.
    _clip->advanceTime(1.5 / 12);
    EXPECT_EQ(_clip->currentFrame(), 1u);
    _clip->advanceTime(0.5 / 12);
    EXPECT_EQ(_clip->currentFrame(), 2u);
    _clip->advanceTime(100 + 0.5 / 12);  // 400 whole rounds and half a frame
    EXPECT_EQ(_clip->currentFrame(), 2u);
    _clip->advanceTime(0.5 / 12);
    EXPECT_EQ(_clip->currentFrame(), 0u);
}

// Three frames of five steps make 15, so after 14 the last frame is still running; it gets its
// full time before completion.
TEST_F(MovieClipTest, ClipThatDoesNotLoopCompletesOnceAfterItsLastFrame) {
    _clip->setLoop(false);
    advance(14);
    EXPECT_EQ(_clip->currentFrame(), 2u);
    EXPECT_EQ(_completes, 0);
    advance(1);
    EXPECT_EQ(_completes, 1);
    EXPECT_TRUE(_clip->isComplete());
    EXPECT_FALSE(_clip->isPlaying());
    advance(30);
    EXPECT_EQ(_completes, 1);
    EXPECT_EQ(_clip->currentFrame(), 2u);

    _clip->play();  // plays again from the start
    EXPECT_EQ(_clip->currentFrame(), 0u);
    advance(15);
    EXPECT_EQ(_completes, 2);

    // One long step completes just once as well.
    _clip->play();
    // Ten seconds are 120 frame times, far beyond the three the clip has.
    _clip->advanceTime(10);
    EXPECT_EQ(_completes, 3);
}

TEST(MovieClipSingleFrameTest, CompletesAfterOneFrameTime) {
    MovieClip clip({test::solidTexture(2, 2)}, 12);
    clip.setLoop(false);
    int completes = 0;
    auto subscription = clip.addEventListener(MovieClip::COMPLETE, [&](const platform::Event&) { ++completes; });
    for (int i = 0; i < 4; ++i) clip.advanceTime(STEP);
    EXPECT_EQ(completes, 0);
    clip.advanceTime(STEP);
    EXPECT_EQ(completes, 1);
}

TEST_F(MovieClipTest, RateOfZeroOrNaNHoldsTheFrame) {
    // NaN needs its own case because it compares false with everything, so a plain test for zero
    // or less would let it through.
    for (double fps : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(fps);
        _clip->setFps(fps);
        advance(100);
        EXPECT_EQ(_clip->currentFrame(), 0u);
    }
    _clip->setFps(12);
    // Five steps reach frame 1 and no further, so the time spent at the unusable rates was not
    // saved up.
    advance(5);
    EXPECT_EQ(_clip->currentFrame(), 1u);
}

TEST_F(MovieClipTest, SetCurrentFrameClampsAndRestartsTheFrameTime) {
    advance(3);
    _clip->setCurrentFrame(1);
    // With the three earlier steps still counted this would make seven and pass the five-step
    // limit; staying on frame 1 shows that the count was restarted.
    advance(4);
    EXPECT_EQ(_clip->currentFrame(), 1u);
    advance(1);
    EXPECT_EQ(_clip->currentFrame(), 2u);

    _clip->setCurrentFrame(99);
    EXPECT_EQ(_clip->currentFrame(), 2u);
    EXPECT_EQ(_clip->texture(), _frames[2]);

    // Stopping rewinds to the first frame and ignores time until the clip is played again.
    _clip->stop();
    EXPECT_EQ(_clip->currentFrame(), 0u);
    advance(20);
    EXPECT_EQ(_clip->currentFrame(), 0u);
    _clip->play();
    advance(5);
    EXPECT_EQ(_clip->currentFrame(), 1u);
}

TEST_F(MovieClipTest, CompleteListenerMayRemoveAndDisposeTheClip) {
    AnimationClock clock;
    clock.add(_clip);
    _clip->setLoop(false);
    std::weak_ptr<MovieClip> watch = _clip;
    // The listener belongs to the clip, so capturing a shared pointer would make the clip own
    // itself and never expire.
    auto removal = _clip->addEventListener(MovieClip::COMPLETE, [&clock, watch](const platform::Event&) {
        auto clip = watch.lock();
        clock.remove(clip.get());
        clip->removeFromParent(true);
    });
    _clip.reset();  // only the stage holds the clip now

    for (int i = 0; i < 15; ++i) clock.advanceTime(STEP);
    EXPECT_EQ(clock.size(), 0u);
    EXPECT_EQ(_stage->numChildren(), 0u);
    // The fixture's own listener on the same event has still counted it, although another listener
    // takes the clip apart.
    EXPECT_EQ(_completes, 1);
    platform::Runtime::instance().runPass();  // drops what removal kept for the pass
    EXPECT_TRUE(watch.expired());
}

}  // namespace
