/*
 * Runs the confetti effect on a real hub and stage, frame by frame, and checks when pieces appear,
 * where they travel, how they turn and what is left afterwards. Two things make the exact numbers
 * possible: the visible band is fixed by the hub's screen height, and the random values come from
 * a queue that a test fills before it starts the effect. Pieces are fetched as shared pointers
 * while they are still children, so their final state can be read after the effect has removed
 * them.
 */
#include "framework/effects/AmbrixGameFrameworkEffectConfetti.hpp"

#include <gtest/gtest.h>

#include <map>
#include <numbers>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/Renderer.hpp"
#include "platform/tween/Tweener.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/HubStart.hpp"
#include "tests/support/QueuedRandom.hpp"

using Confetti = ambrix::AmbrixGameFrameworkEffectConfetti;

namespace {

// The visible band of a 768 x 1364 game on a 768 x 1024 screen that it covers.
constexpr double kTop = 170;
// Of the game's height 1364 - 1024 = 340 does not fit and is cut evenly, so the band runs from 170
// to 170 + 1024.
constexpr double kBottom = 1194;

// A hub whose visible band is narrower than the design area, so the band's edges and
// the design's differ; random numbers as the test queues them (0.5 once none are left).
class ConfettiWorld {
public:
    ConfettiWorld() {
        auto random = std::make_unique<test::QueuedRandom>();
        // The plain pointer is taken before ownership moves to the runtime. It stays usable as
        // long as the runtime keeps this source.
        this->random = random.get();
        platform::Runtime::instance().setRandom(std::move(random));
        test::HubEdition edition;
        edition.screenHeight = 1024;
        test::startPortraitHub(edition);
        const auto& hub = ambrix::AmbrixGameFrameworkAddons::instance();
        // Confirms the band that the expected coordinates rest on, so a change in the hub's layout
        // shows up here first.
        EXPECT_EQ(hub.top(), kTop);
        EXPECT_EQ(hub.bottom(), kBottom);
        EXPECT_EQ(hub.left(), 0);
        EXPECT_EQ(hub.right(), 768);
    }

    std::shared_ptr<Confetti> onStage(std::shared_ptr<Confetti> effect) {
        ambrix::AmbrixGameFrameworkAddons::instance().pyrel()->stage().addChild(effect);
        return effect;
    }

    test::QueuedRandom* random = nullptr;
};

// The pass in which each followed piece first showed and the one that removed it.
struct Timeline {
    std::map<std::size_t, std::uint64_t> shown;
    std::map<std::size_t, std::uint64_t> removed;
    // Lets a test compare the whole timeline at once, including pieces that never showed or were
    // never removed.
    bool operator==(const Timeline&) const = default;
};

Timeline follow(const Confetti& effect, const std::vector<std::size_t>& pieces, std::uint64_t passes) {
    std::map<std::size_t, std::shared_ptr<pyrel::DisplayObject>> followed;
    // Pieces are looked up before any frame runs, because removals shift the indices of the
    // children behind them.
    for (std::size_t index : pieces) followed[index] = effect.childAt(index);
    Timeline timeline;
    for (std::uint64_t pass = 1; pass <= passes; ++pass) {
        test::pumpFrames(1);
        for (auto& [index, piece] : followed) {
            if (piece->visible() && !timeline.shown.contains(index)) timeline.shown[index] = pass;
            // Having no parent is the sign of removal. The pass is stored once, as the piece stays
            // without a parent in later passes.
            if (!piece->parent() && !timeline.removed.contains(index)) {
                timeline.removed[index] = pass;
                EXPECT_EQ(piece->alpha(), 0) << "piece " << index << " removed before it faded out";
            }
        }
    }
    return timeline;
}

// Gives a failed comparison readable passes for each piece in place of raw contents.
std::ostream& operator<<(std::ostream& out, const Timeline& timeline) {
    for (const auto& [index, pass] : timeline.shown) out << "piece " << index << " shown at " << pass << "; ";
    for (const auto& [index, pass] : timeline.removed) out << "piece " << index << " removed at " << pass << "; ";
    return out;
}

}  // namespace

TEST(ConfettiTest, MakesItsHundredPiecesHiddenOnlyWhenStarted) {
    ConfettiWorld world;
    auto effect = world.onStage(std::make_shared<Confetti>());
    test::pumpFrames(3);
    EXPECT_EQ(effect->numChildren(), 0u);

    effect->start();

    ASSERT_EQ(effect->numChildren(), 100u);
    for (const auto& piece : effect->children()) EXPECT_FALSE(piece->visible());
}

TEST(ConfettiTest, OfAmountZeroShowsNothing) {
    ConfettiWorld world;
    auto effect = world.onStage(std::make_shared<Confetti>(Confetti::TOP, 0));
    effect->start();
    test::pumpFrames(5);
    EXPECT_EQ(effect->numChildren(), 0u);
    // Without pieces no tween may be left behind either.
    EXPECT_EQ(tween::Tweener::instance().activeCount(), 0u);
}

namespace {

struct RateCase {
    const char* name;
    double frameRate;
    Timeline expected;
};

// Makes the test framework print the case by its name.
void PrintTo(const RateCase& c, std::ostream* out) { *out << c.name; }

class ConfettiTimingTest : public testing::TestWithParam<RateCase> {};

}  // namespace

// Piece i shows getNewFrames(i) frames after the first and fades for getNewFrames(100).
TEST_P(ConfettiTimingTest, PiecesShowOneAfterAnotherAndGoOnceFadedOut) {
    const RateCase& c = GetParam();
    ConfettiWorld world;
    // The rate is set before start(), so the frame counts for delays and fading are worked out
    // from it.
    platform::Runtime::instance().nativeStage().setFrameRate(c.frameRate);
    auto effect = world.onStage(std::make_shared<Confetti>());
    effect->start();

    // At 60 frames a second the last piece goes in pass 199, so 210 passes see the whole run.
    // Pieces 1 and 2 are both followed because rounding makes them coincide at 30.
    const Timeline timeline = follow(*effect, {0, 1, 2, 99}, 210);

    EXPECT_EQ(timeline, c.expected);
    EXPECT_EQ(effect->numChildren(), 0u);
    EXPECT_EQ(effect->parent(), &ambrix::AmbrixGameFrameworkAddons::instance().pyrel()->stage())
        << "the empty effect stays until its owner removes it";
}

// At 60 frames, piece 99 shows in pass 1 + 99 = 100 and goes in pass 100 + 99 = 199, its first
// pass counting as one of the 100. At 30, its delay of 49.5 rounds up to 50, hence pass 51, and
// the 50 passes of fading end in pass 100. Piece 1 waits 0.5 rounded up to 1, the same as piece 2.
INSTANTIATE_TEST_SUITE_P(
    FrameRates, ConfettiTimingTest,
    testing::Values(RateCase{"at60fps", 60, {{{0, 1}, {1, 2}, {2, 3}, {99, 100}}, {{0, 100}, {1, 101}, {2, 102}, {99, 199}}}},
                    RateCase{"at30fpsHalvedAndRoundedHalfUp",
                             30,
                             {{{0, 1}, {1, 2}, {2, 2}, {99, 51}}, {{0, 50}, {1, 51}, {2, 51}, {99, 100}}}}),
    [](const testing::TestParamInfo<RateCase>& info) { return test::caseName(info.param.name); });

namespace {

struct PathCase {
    const char* position;
    platform::Point from;
    platform::Point to;
};

void PrintTo(const PathCase& c, std::ostream* out) { *out << c.position; }

class ConfettiPathTest : public testing::TestWithParam<PathCase> {};

}  // namespace

// The random coordinate is a quarter of the band's width or height, measured from 0.
TEST_P(ConfettiPathTest, FallsFromItsEdgeOfTheBandToHalfTheOppositeEdge) {
    const PathCase& c = GetParam();
    ConfettiWorld world;
    // The two middle values give the 15 x 25 size and the last one the place along the edge: 768 *
    // 0.25 = 192 across, or 1024 * 0.25 = 256 down. The latter is not shifted by the band's top of
    // 170.
    world.random->push({0, 0.5, 0.5, 0.25});
    auto effect = world.onStage(std::make_shared<Confetti>(c.position, 1));
    effect->start();
    auto piece = effect->childAt(0);
    EXPECT_EQ(piece->x(), c.from.x);
    EXPECT_EQ(piece->y(), c.from.y);
    EXPECT_EQ(piece->width(), 15);
    EXPECT_EQ(piece->height(), 25);

    // The single piece has no delay, so exactly this many passes bring it to its end point and
    // remove it.
    test::pumpFrames(Confetti::PIECE_FRAMES);

    EXPECT_EQ(piece->parent(), nullptr);
    EXPECT_EQ(piece->x(), c.to.x);
    EXPECT_EQ(piece->y(), c.to.y);
}

// The end is half the opposite edge's coordinate, not half the distance: 597 for the top, 85 for
// the bottom, 384 for the left, and 0 for the right because the left edge is itself 0.
INSTANTIATE_TEST_SUITE_P(Positions, ConfettiPathTest,
                         testing::Values(PathCase{Confetti::TOP, {192, kTop}, {192, kBottom / 2}},
                                         PathCase{Confetti::BOTTOM, {192, kBottom}, {192, kTop / 2}},
                                         PathCase{Confetti::LEFT, {0, 256}, {384, 256}},
                                         PathCase{Confetti::RIGHT, {768, 256}, {0, 256}}),
                         [](const testing::TestParamInfo<PathCase>& info) { return test::caseName(info.param.position); });

TEST(ConfettiTest, APieceSpinsAndFluttersAndTurnsWhiteWhenSeenEdgeOn) {
    ConfettiWorld world;
    // Magenta, no matter the size or place; 5 degrees of spin and 6 of flutter per update,
    // no offset between the axes.
    world.random->push({0, 0.5, 0.5, 0.5, 0.75, 0.5, 0});
    auto effect = world.onStage(std::make_shared<Confetti>(Confetti::TOP, 1));
    effect->start();
    // The colour belongs to the quad and not to the general display object, hence the cast.
    auto piece = std::dynamic_pointer_cast<pyrel::Quad>(effect->childAt(0));
    ASSERT_NE(piece, nullptr);

    test::pumpFrames(15);  // flutter 90 degrees: face-on
    EXPECT_DOUBLE_EQ(piece->scaleX(), 1);
    EXPECT_NEAR(piece->scaleY(), 0, 1e-12);
    EXPECT_EQ(piece->color(), 0xFF00FFu);
    // 29 updates of 6 degrees make 174, one step short of edge-on, so the piece must not be white
    // yet.
    test::pumpFrames(14);
    EXPECT_NE(piece->color(), 0xFFFFFFu);
    test::pumpFrames(1);  // flutter 180 degrees: edge-on
    EXPECT_NEAR(piece->scaleX(), 0, 1e-12);
    EXPECT_EQ(piece->color(), 0xFFFFFFu);
    // Spin adds up separately from flutter: 30 updates of 5 degrees are 150 degrees, compared in
    // radians.
    EXPECT_NEAR(piece->rotation(), 30 * 5 * std::numbers::pi / 180, 1e-12);
}

TEST(ConfettiTest, DisposedMidBurstItRemovesEveryPieceAndStopsTheirTweens) {
    ConfettiWorld world;
    auto effect = world.onStage(std::make_shared<Confetti>());
    effect->start();
    test::pumpFrames(50);
    // A copy of the list, because dispose() empties the effect's own while the tweens still have
    // to be checked piece by piece.
    const auto pieces = effect->children();

    effect->dispose();

    EXPECT_TRUE(effect->disposed());
    EXPECT_EQ(effect->numChildren(), 0u);
    for (const auto& piece : pieces) EXPECT_FALSE(tween::Tweener::instance().isTweening(piece.get()));
}
