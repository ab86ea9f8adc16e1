/*
 * Checks that tweens booked on the shared Tweener step once per advanceFrame, run their callbacks
 * in a fixed order, and stop when killed, removed or left without a target. The fixture books
 * tweens on small sprites, advances by hand and compares the written values and a log of callback
 * names. Further tests compare the easing curves with known values and the conversion of seconds
 * with frame counts at several frame rates. The last test goes through the runtime loop instead,
 * to fix the pass in which a tween booked by a frame handler starts to count.
 */
#include "platform/tween/Tweener.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/Runtime.hpp"

namespace {

using tween::Options;
using tween::TweenHandle;
using tween::Tweener;

// The two members are reached in different ways: x as a plain field track, alpha through its
// getter and setter as a property track.
struct Sprite {
    double x = 0;
    double alpha = 1;
    double getAlpha() const { return alpha; }
    void setAlpha(double value) { alpha = value; }
};

// Not make_shared: its object would stay allocated while a weak_ptr holds the block, and
// ASan could not see a tween touching a dead target.
std::shared_ptr<Sprite> makeSprite() { return std::shared_ptr<Sprite>(new Sprite); }

// GoogleTest builds a new fixture for each test, so sprite and log start fresh, while tweener
// refers to the same instance each time. A test may end with a tween half done; its target then
// dies with the test and the tween is dropped instead of calling into a dead fixture. Targets must
// therefore not outlive the test that books on them.
class TweenerTest : public testing::Test {
protected:
    Tweener& tweener = Tweener::instance();
    std::shared_ptr<Sprite> sprite = makeSprite();
    std::vector<std::string> log;

    void advance(int frames) {
        for (int i = 0; i < frames; ++i) tweener.advanceFrame();
    }
    // The track is built from a reference into the target, while the shared pointer passed beside
    // it lets the tweener tell whether that target is still alive. Both must name the same object.
    TweenHandle moveX(const std::shared_ptr<Sprite>& target, double end, Options options) {
        return tweener.to(target, {tween::field(*target, &Sprite::x, end)}, std::move(options));
    }
    TweenHandle moveX(double end, Options options) { return moveX(sprite, end, std::move(options)); }
    // Options that log every callback under `name`.
    Options logged(Options options, const std::string& name = "") {
        // Each setter replaces the callback set before it. A test can thus chain its own onStart,
        // onUpdate or onComplete after logged() and keep the other two log entries.
        options.onStart([this, name] { log.push_back(name + "start"); })
            .onUpdate([this, name] { log.push_back(name + "update"); })
            .onComplete([this, name] { log.push_back(name + "complete"); });
        return options;
    }
};

TEST_F(TweenerTest, NFrameTweenUpdatesNTimesAndLandsExactlyOnItsEnd) {
    sprite->x = 0.3;
    std::vector<double> seen;
    // Linear steps of a third of the way: 0.3 + 0.6/3 = 0.5, then 0.7, then the end.
    moveX(0.9, Options::frames(3).ease("linear").onUpdate([&] { seen.push_back(sprite->x); }));
    // Two advances more than the tween needs, so that an update after the end would show up as a
    // fourth or fifth value.
    advance(5);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_DOUBLE_EQ(seen[0], 0.5);
    EXPECT_DOUBLE_EQ(seen[1], 0.7);
    // 0.3 + (0.9 - 0.3) * 1 is not 0.9 in doubles: the last update must write the end itself.
    EXPECT_EQ(seen[2], 0.9);
    EXPECT_EQ(tweener.activeCount(), 0u);
}

TEST_F(TweenerTest, CallbacksRunInOrderAndEveryTrackIsWritten) {
    sprite->alpha = 0;
    auto handle = tweener.to(sprite, {tween::field(*sprite, &Sprite::x, 8), tween::property(*sprite, &Sprite::getAlpha, &Sprite::setAlpha, 1)},
                             logged(Options::frames(2).ease("easeInQuad")));
    // Booking alone runs nothing when the tween has frames to go: onStart waits for the first
    // advance.
    EXPECT_TRUE(log.empty());
    advance(1);
    // Halfway through two frames easeInQuad gives 0.5 * 0.5 = 0.25, so x is 8 * 0.25 = 2 and alpha
    // is 0.25.
    EXPECT_EQ(sprite->x, 2);
    EXPECT_EQ(sprite->alpha, 0.25);
    advance(3);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "update", "complete"}));
    EXPECT_EQ(sprite->x, 8);
    EXPECT_EQ(sprite->alpha, 1);
    EXPECT_FALSE(handle.active());
}

TEST_F(TweenerTest, DefaultCurveIsEaseOutExpo) {
    moveX(32, Options::frames(2));
    advance(1);
    // At half time the curve 1 - 2^(-10t) is 1 - 1/32, which makes x 31.
    EXPECT_DOUBLE_EQ(sprite->x, 32 * (1 - std::pow(2, -5)));
}

TEST_F(TweenerTest, ZeroFramesCompletesInsideTo) {
    // With no frames and no delay the whole life of the tween runs before the call returns, so the
    // handle comes back already inactive. The replaced onUpdate logs x to show that the end value
    // is written before the callback runs.
    auto handle = moveX(5, logged(Options::frames(0)).onUpdate([&] { log.push_back("update at " + std::to_string(int(sprite->x))); }));
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update at 5", "complete"}));
    EXPECT_FALSE(handle.active());
    EXPECT_EQ(tweener.activeCount(), 0u);
    advance(2);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(TweenerTest, DelayCountsAdvancesAndStartValuesAreReadAfterOnStart) {
    moveX(20, logged(Options::frames(2).delay(2).ease("linear")).onStart([&] {
        log.push_back("start");
        sprite->x += 2;
    }));
    // These two advances are spent on the delay alone; the first of the two tween frames is the
    // third advance.
    advance(2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(sprite->x, 0);
    sprite->x = 10;  // moved during the delay, then by onStart: the tween starts from 12
    advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update"}));
    // Halfway from 12 to 20. Start values read at booking would give 10, and values read before
    // onStart would give 15.
    EXPECT_EQ(sprite->x, 16);
}

TEST_F(TweenerTest, ZeroFramesWithDelayCompletesOnTheAdvanceThatEndsTheDelay) {
    moveX(5, logged(Options::frames(0).delay(3)));
    advance(2);
    EXPECT_TRUE(log.empty());
    // A tween of zero frames needs no advance of its own after the delay: the third one both ends
    // the delay and completes it.
    advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "complete"}));
    EXPECT_EQ(sprite->x, 5);
}

TEST_F(TweenerTest, DelayedCallRunsAfterItsFrames) {
    int calls = 0;
    tweener.delayedCall(sprite, 3, [&] { ++calls; });
    advance(2);
    EXPECT_EQ(calls, 0);
    advance(5);
    EXPECT_EQ(calls, 1);
    // Zero frames runs the call inside delayedCall, with no advance in between.
    tweener.delayedCall(sprite, 0, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenerTest, TweenBookedDuringAnAdvanceWaitsForTheNextOne) {
    auto other = makeSprite();
    // Both bookings happen while the advance is still running. Stepping them in that same advance
    // would cut a frame off their length; in the next one they run in the order they were booked.
    moveX(1, Options::frames(1).onComplete([&] {
        moveX(other, 7, logged(Options::frames(1), "other "));
        tweener.delayedCall(other, 1, [&] { log.push_back("call"); });
    }));
    advance(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(other->x, 0);
    advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"other start", "other update", "other complete", "call"}));
    EXPECT_EQ(other->x, 7);
}

TEST_F(TweenerTest, TweenKilledDuringAnAdvanceIsNotUpdatedInIt) {
    auto other = makeSprite();
    TweenHandle second;
    // Tweens step in booking order, so this one kills the second before its turn. The handle is
    // captured by reference because it is assigned only on the next line. The empty log shows that
    // not even onStart ran.
    moveX(1, Options::frames(4).onUpdate([&] { second.kill(); }));
    second = moveX(other, 1, logged(Options::frames(4)));
    advance(2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(other->x, 0);
}

TEST_F(TweenerTest, CallbackMayKillOrCompleteItsOwnTween) {
    TweenHandle self;
    for (int killAt : {2, 5}) {  // mid-way, and in the last update, before onComplete
        SCOPED_TRACE(killAt);
        int updates = 0;
        bool completed = false;
        // With killAt 5 the kill comes in the update that has already reached the end, and it must
        // still hold back onComplete.
        self = moveX(10, Options::frames(5).onUpdate([&] {
                                              if (++updates == killAt) self.kill();
                                          }).onComplete([&] { completed = true; }));
        advance(6);
        EXPECT_EQ(updates, killAt);
        EXPECT_FALSE(completed);
    }

    int completions = 0;
    // complete() runs an update of its own on the way to the end, so calling it from onUpdate must
    // neither loop nor finish the tween twice.
    self = moveX(10, Options::frames(5).onUpdate([&] { self.complete(); }).onComplete([&] { ++completions; }));
    advance(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(sprite->x, 10);
}

TEST_F(TweenerTest, CompleteJumpsToTheEndAtOnce) {
    auto handle = moveX(9, logged(Options::frames(10).delay(4)));
    // The tween is still in its delay, yet onStart runs first: completing early skips frames, not
    // callbacks.
    handle.complete();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "complete"}));
    EXPECT_EQ(sprite->x, 9);
    EXPECT_FALSE(handle.active());
    // On a finished tween complete() does nothing, so the log stays at three entries.
    handle.complete();
    advance(20);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(TweenerTest, RemoveAllFromACallbackOutsideAnAdvanceLeavesTheStateAlive) {
    // The callback's own state leaves the list while the callback runs; the text lives in
    // the callback, so ASan sees a state freed under its own call.
    auto removing = [this] {
        return Options::frames(0).onComplete([this, text = std::string("after removeAll")] {
            tweener.removeAll();
            log.push_back(text);
        });
    };
    moveX(9, removing());  // completes inside `to`
    // The delay keeps this tween in the list until complete() ends it, so the callback also runs
    // from the handle and not only from inside `to`.
    moveX(9, removing().delay(5)).complete();
    EXPECT_EQ(log, (std::vector<std::string>{"after removeAll", "after removeAll"}));
    EXPECT_EQ(tweener.activeCount(), 0u);
}

TEST_F(TweenerTest, PauseResumeAndKillPerTargetAndPerHandle) {
    auto other = makeSprite();
    auto mine = moveX(10, Options::frames(10).ease("linear"));
    moveX(other, 10, logged(Options::frames(10).ease("linear")));

    tweener.pauseTweensOf(sprite.get());
    // Each running tween moves 1 per advance, so the values below count the advances a tween was
    // not paused for.
    advance(2);
    EXPECT_EQ(sprite->x, 0);
    EXPECT_EQ(other->x, 2);
    EXPECT_TRUE(mine.paused());
    EXPECT_TRUE(tweener.isTweening(sprite.get()));
    EXPECT_EQ(tweener.activeCount(), 2u);

    tweener.resumeTweensOf(sprite.get());
    advance(1);
    EXPECT_EQ(sprite->x, 1);

    mine.pause();
    advance(1);
    EXPECT_EQ(sprite->x, 1);
    mine.resume();
    advance(1);
    EXPECT_EQ(sprite->x, 2);

    tweener.killTweensOf(other.get());
    EXPECT_FALSE(tweener.isTweening(other.get()));
    EXPECT_EQ(tweener.activeCount(), 1u);
    // The first tween has made 2 of its 10 steps, so the remaining 8 fit in and it ends. The
    // killed one stays at 5, from the five advances before the kill.
    advance(10);
    EXPECT_EQ(other->x, 5);
    EXPECT_EQ(std::count(log.begin(), log.end(), "complete"), 0);

    mine = moveX(-50, Options::frames(10));
    mine.kill();
    EXPECT_FALSE(mine.active());
    // Resuming a killed tween must not bring it back.
    mine.resume();
    advance(10);
    EXPECT_EQ(sprite->x, 10);  // the first tween's end: the killed one never wrote
}

// pauseAll remembers which tweens it paused itself. A pause or resume by hand afterwards takes
// that tween out of the set, so resumeAll leaves the later choice alone.
TEST_F(TweenerTest, ResumeAllResumesOnlyWhatPauseAllPaused) {
    // Each tween gets its own target so the per-target calls cannot hide a mistake.
    std::vector<std::shared_ptr<Sprite>> targets;
    auto book = [&] {
        targets.push_back(makeSprite());
        return moveX(targets.back(), 10, Options::frames(10));
    };
    auto pausedBefore = book();
    auto running = book();
    auto resumedByHand = book();
    auto repausedByHand = book();
    pausedBefore.pause();
    tweener.pauseAll();
    EXPECT_TRUE(running.paused());
    resumedByHand.resume();
    // Already paused by pauseAll; the second pause changes only who owns it, and so it stays
    // paused after resumeAll.
    repausedByHand.pause();
    // pauseAll acts on the tweens present at the time; one booked later runs.
    auto bookedAfter = book();
    auto pausedAfter = book();
    pausedAfter.pause();

    tweener.resumeAll();
    EXPECT_TRUE(pausedBefore.paused());
    EXPECT_FALSE(running.paused());
    EXPECT_FALSE(resumedByHand.paused());
    EXPECT_TRUE(repausedByHand.paused());
    EXPECT_FALSE(bookedAfter.paused());
    EXPECT_TRUE(pausedAfter.paused());

    resumedByHand.pause();
    tweener.resumeAll();  // the set was emptied by the first resumeAll
    EXPECT_TRUE(resumedByHand.paused());
}

TEST_F(TweenerTest, RemoveAllKillsEverythingWithoutCallbacks) {
    auto other = makeSprite();
    moveX(10, logged(Options::frames(3)));
    moveX(other, 10, logged(Options::frames(3)));
    // Lets both tweens start first, so that removal meets tweens in progress.
    advance(1);
    log.clear();
    ASSERT_EQ(tweener.activeCount(), 2u);
    tweener.removeAll();
    EXPECT_EQ(tweener.activeCount(), 0u);
    advance(5);
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenerTest, RemoveAllLandsTweensThatAskForItAndDropsTheirFollowUps) {
    auto other = makeSprite();
    auto followUp = makeSprite();
    // completeOnRemoveAll makes removeAll finish this tween, with its last update and onComplete,
    // instead of dropping it. The tween booked from that onComplete falls to the same removeAll,
    // which is why the count ends at 0.
    moveX(10, logged(Options::frames(30).completeOnRemoveAll()).onComplete([&] {
        log.push_back("landed");
        moveX(followUp, 5, Options::frames(3));
    }));
    moveX(other, 10, logged(Options::frames(30)));
    advance(2);
    log.clear();
    tweener.removeAll();
    EXPECT_EQ(sprite->x, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"update", "landed"}));
    // Without the option the tween stops where two of its thirty frames had brought it.
    EXPECT_LT(other->x, 10);
    EXPECT_EQ(tweener.activeCount(), 0u);
    advance(5);
    EXPECT_EQ(followUp->x, 0);
}

TEST_F(TweenerTest, RemoveAllDuringAnAdvanceStopsTheRestButKeepsLaterBookings) {
    auto other = makeSprite();
    auto third = makeSprite();
    // The callback removes its own tween too and then books another. That booking comes after the
    // removal, so it survives, waits for the next advance and lands there in its single frame.
    moveX(10, Options::frames(3).onUpdate([&] {
        tweener.removeAll();
        moveX(other, 4, Options::frames(1));
    }));
    auto second = moveX(third, 10, logged(Options::frames(3)));
    advance(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(third->x, 0);
    EXPECT_FALSE(second.active());
    EXPECT_EQ(tweener.activeCount(), 1u);
    advance(1);
    EXPECT_EQ(other->x, 4);
}

TEST_F(TweenerTest, TweenOfADestroyedTargetIsDroppedSilently) {
    auto handle = moveX(10, logged(Options::frames(4)));
    advance(1);
    log.clear();
    // The address outlives the sprite and serves only as a lookup key; nothing may be read through
    // it.
    const void* key = sprite.get();
    sprite.reset();  // the track still points into the freed sprite; ASan watches
    // The handle turns inactive as soon as the target dies, before any advance has dropped the
    // tween.
    EXPECT_FALSE(handle.active());
    EXPECT_FALSE(tweener.isTweening(key));
    advance(5);
    handle.complete();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(tweener.activeCount(), 0u);
}

// Whatever it was doing, a tween whose target has gone is dropped on the next advance,
// and with it its callbacks and what they hold: a paused one too, which no advance steps.
TEST_F(TweenerTest, TweenOfAReleasedTargetIsDroppedWithItsCallbacksInAnyState) {
    struct Case {
        const char* state;
        // Brings the tween into the tested state after one advance; the two empty ones need
        // nothing, as the delay alone decides between them.
        std::function<void(const void* target)> enter;
        std::uint32_t delay;
    };
    const Case cases[] = {
        {"running", [](const void*) {}, 0},
        {"in its delay", [](const void*) {}, 5},
        {"paused", [this](const void* target) { tweener.pauseTweensOf(target); }, 0},
        {"paused with all", [this](const void*) { tweener.pauseAll(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        auto target = makeSprite();
        auto held = std::make_shared<int>(0);
        std::weak_ptr<int> watch = held;
        moveX(target, 10, logged(Options::frames(10).delay(c.delay)).onComplete([held] { ++*held; }));
        // Leaves the copy inside onComplete as the sole owner, so `watch` expires exactly when the
        // tween lets go of its callbacks.
        held.reset();
        advance(1);
        c.enter(target.get());
        log.clear();
        target.reset();
        advance(1);
        EXPECT_TRUE(watch.expired());
        EXPECT_TRUE(log.empty());
        // Undoes the pauseAll of the last case, and would set going a paused tween that had
        // wrongly been kept.
        tweener.resumeAll();
        advance(12);
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(tweener.activeCount(), 0u);
    }
}

TEST_F(TweenerTest, TargetDestroyedByAnotherTweenInTheSameAdvanceIsNotTouched) {
    auto victim = makeSprite();
    std::weak_ptr<Sprite> watch = victim;
    // Drops the only owner of the second target before that tween's turn, so whether the target is
    // alive must be checked per step, not once at the start of the advance.
    moveX(10, Options::frames(4).onUpdate([&] { victim.reset(); }));
    moveX(victim, 10, logged(Options::frames(4)));
    advance(2);
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenerTest, TargetReleasedByItsOwnCallbackLivesUntilTheStepEnds) {
    // onStart drops the last owner; the step still reads and writes the sprite after it.
    std::weak_ptr<Sprite> watch = sprite;
    // The step holds its own reference to the target, so onUpdate still finds the sprite alive.
    // Once the step ends the sprite is freed, and the following advances add no update.
    moveX(10, Options::frames(4)
                  .onStart([&] { sprite.reset(); })
                  .onUpdate([&] { log.push_back(watch.expired() ? "update after free" : "update"); }));
    advance(3);
    EXPECT_EQ(log, (std::vector<std::string>{"update"}));
    EXPECT_TRUE(watch.expired());
}

TEST(TweenEasing, EveryStandardCurveIsKnownAndEndsExactly) {
    const char* names[] = {
        "linear",          "easeNone",         "easeInQuad",     "easeOutQuad",    "easeInOutQuad",
        "easeInCubic",     "easeOutCubic",     "easeInOutCubic", "easeInQuart",    "easeOutQuart",
        "easeInOutQuart",  "easeInQuint",      "easeOutQuint",   "easeInOutQuint", "easeInSine",
        "easeOutSine",     "easeInOutSine",    "easeInExpo",     "easeOutExpo",    "easeInOutExpo",
        "easeInCirc",      "easeOutCirc",      "easeInOutCirc",  "easeInElastic",  "easeOutElastic",
        "easeInOutElastic", "easeInBack",      "easeOutBack",    "easeInOutBack",  "easeInBounce",
        "easeOutBounce",   "easeInOutBounce",
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Tweener::knowsEasing(name));
        const auto curve = Tweener::easing(name);
        // Exact equality on purpose: the bare formula 1 - 2^(-10t) of easeOutExpo gives about
        // 0.999 at 1, so such curves need their ends handled apart.
        EXPECT_EQ(curve(0), 0);
        EXPECT_EQ(curve(1), 1);
    }
}

// The inputs are picked so that the results are short numbers. For example, easeOutCirc at 0.4 is
// sqrt(1 - 0.6 * 0.6) = 0.8, and easeInBounce at 0.5 mirrors easeOutBounce: 1 - 0.765625 =
// 0.234375.
TEST(TweenEasing, ReferenceValues) {
    struct Case {
        const char* name;
        double t;
        double value;
    } cases[] = {
        {"linear", 0.25, 0.25},           {"easeInQuad", 0.5, 0.25},
        {"easeOutQuad", 0.5, 0.75},       {"easeInOutQuad", 0.25, 0.125},
        {"easeInCubic", 0.5, 0.125},      {"easeInOutCubic", 0.5, 0.5},
        {"easeOutQuart", 0.5, 0.9375},    {"easeInQuint", 0.5, 0.03125},
        {"easeOutSine", 1.0 / 3, 0.5},    {"easeInOutSine", 0.5, 0.5},
        {"easeInExpo", 0.5, 0.03125},     {"easeOutExpo", 0.5, 0.96875},
        {"easeInOutExpo", 0.25, 0.015625}, {"easeOutCirc", 0.4, 0.8},
        {"easeInCirc", 0.6, 0.2},         {"easeOutBounce", 0.5, 0.765625},
        {"easeInBounce", 0.5, 0.234375},  {"easeOutElastic", 0.5, 1.015625},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(Tweener::easing(c.name)(c.t), c.value, 1e-12);
    }
}

TEST(TweenEasing, BackAndElasticOvershoot) {
    auto extremes = [](const char* name) {
        // Starting from 0 and 1 means that only values outside the normal range can move the
        // extremes.
        double low = 0, high = 1;
        for (int i = 1; i < 100; ++i) {
            const double v = Tweener::easing(name)(i / 100.0);
            low = std::min(low, v);
            high = std::max(high, v);
        }
        return std::pair{low, high};
    };
    EXPECT_NEAR(extremes("easeOutBack").second, 1.1, 0.01);  // the 1.70158 overshoot is 10 %
    EXPECT_NEAR(extremes("easeInBack").first, -0.1, 0.01);
    EXPECT_NEAR(extremes("easeInOutBack").second, 1.1, 0.01);
    EXPECT_GT(extremes("easeOutElastic").second, 1.3);
    EXPECT_LT(extremes("easeInElastic").first, -0.3);
}

TEST(TweenEasing, UnknownOrEmptyNamesFallBackToEaseOutExpo) {
    for (const char* name : {"", "easeOutWobble", "EASEOUTBACK"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Tweener::knowsEasing(name));
        // Compares the curves themselves, not sampled values. Names are case-sensitive:
        // EASEOUTBACK is unknown although easeOutBack exists.
        EXPECT_EQ(Tweener::easing(name), Tweener::easing("easeOutExpo"));
    }
}

// Frames are seconds times rate, rounded to the nearest: 30 * 0.05 = 1.5 gives 2, and 30 * 0.049 =
// 1.47 gives 1. A rate of 0 counts as 60, and negative or NaN seconds give 0 frames.
TEST(TweenOptions, SecondsConvertAtTheNativeFrameRate) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double rate;
        double seconds;
        std::uint32_t frames;
    } cases[] = {
        {60, 1, 60}, {60, 0.5, 30}, {30, 0.5, 15}, {30, 0.05, 2}, {30, 0.049, 1},
        {0, 1, 60},  {0, 0.25, 15}, {60, -1, 0},   {60, nan, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rate) + " fps, " + std::to_string(c.seconds) + " s");
        // The rate must be set before the options are built, because the conversion takes it from
        // this shared stage. The last case leaves it at 60.
        platform::Runtime::instance().nativeStage().setFrameRate(c.rate);
        EXPECT_EQ(Options::seconds(c.seconds).frameCount(), c.frames);
        EXPECT_EQ(Options::frames(1).delaySeconds(c.seconds).delayFrames(), c.frames);
    }
}

}  // namespace

// A tween booked by a frame handler of a pass first updates in the next pass, whether it
// was booked before or after the tweens advanced in that pass.
TEST(TweenerInTheLoop, ATweenBookedDuringAPassFirstCountsInTheNext) {
    auto& runtime = platform::Runtime::instance();
    struct Value {
        double value = 0;
    };
    auto target = std::make_shared<Value>();
    std::vector<std::uint64_t> updatePasses;
    bool booked = false;
    platform::Subscription booking =
        runtime.nativeStage().addEventListener(native::NativeDisplayObject::ENTER_FRAME, [&](const platform::Event&) {
            // ENTER_FRAME comes again in later passes; the flag keeps it to one booking.
            if (booked) return;
            booked = true;
            tween::Tweener::instance().to(target, {tween::field(*target, &Value::value, 1)},
                                          tween::Options::frames(2).ease("linear").onUpdate(
                                              [&] { updatePasses.push_back(runtime.passes()); }));
        });
    runtime.runPass();
    // Read after the pass has run, this is the number of the pass that made the booking, so the
    // two updates must carry the next two numbers.
    std::uint64_t bookedIn = runtime.passes();
    runtime.runPass();
    runtime.runPass();
    EXPECT_EQ(updatePasses, (std::vector<std::uint64_t>{bookedIn + 1, bookedIn + 2}));
    EXPECT_EQ(target->value, 1);
}
