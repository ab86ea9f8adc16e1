#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "game/GameEngine.hpp"
#include "game/games/piano/GameBg.hpp"
#include "game/games/piano/GamePiano.hpp"
#include "platform/pyrel/Image.hpp"
#include "tests/game/piano/FieldLayersWorld.hpp"
#include "tests/support/TraceCapture.hpp"

using game::GameBg;

namespace {

class GameBgTest : public testing::Test {
protected:
    test::FieldLayersWorld world;
};

}  // namespace

namespace {

struct Page {
    const char* name;
    std::vector<test::FieldRegion> extra;  // regions beside the background on its page
    bool rowBelow;                         // the page has a texel row under the background
};

void PrintTo(const Page& row, std::ostream* out) { *out << row.name; }

class GameBgCopies : public testing::TestWithParam<Page> {};

}  // namespace

// Each copy reaches one texel row into the next: drawn at its own size from the row the
// atlas repeats under the picture, or, where the page has no row there, stretched by one.
TEST_P(GameBgCopies, StackOneCopyMoreThanTheScreenNeedsEachOverlappingTheNextByARow) {
    test::FieldLayersWorld world(GetParam().extra);
    auto bg = GameBg::create();
    ASSERT_NE(bg, nullptr);
    const double item = bg->itemHeight();
    ASSERT_EQ(item, test::FieldLayersWorld::BG_HEIGHT);
    EXPECT_EQ(bg->n(), static_cast<std::uint32_t>(std::ceil(1364 / item)) + 1);
    const auto& copies = bg->strip();
    ASSERT_EQ(copies.numChildren(), bg->n());
    for (std::size_t i = 0; i < copies.numChildren(); ++i) {
        const auto& copy = static_cast<const pyrel::Image&>(*copies.childAt(i));
        EXPECT_DOUBLE_EQ(copy.y(), item * static_cast<double>(i));
        EXPECT_DOUBLE_EQ(copy.height(), item + 1);
        EXPECT_EQ(copy.texture()->region().height, GetParam().rowBelow ? item + 1 : item);
        EXPECT_EQ(copy.scaleY(), GetParam().rowBelow ? 1 : (item + 1) / item);
    }
    const double height = bg->n() * item + 1;
    EXPECT_DOUBLE_EQ(copies.getBounds(bg.get()).height, height);
    EXPECT_DOUBLE_EQ(bg->dy(), height - 1364);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, GameBgCopies,
    testing::Values(Page{"alone_on_its_page", {}, false},
                    Page{"above_a_texel_row", {{"tall_neighbour", 4, test::FieldLayersWorld::BG_HEIGHT + 2}}, true}),
    [](const testing::TestParamInfo<Page>& info) { return std::string(info.param.name); });

TEST_F(GameBgTest, FollowsHalfTheShiftAndWrapsByExactlyOneCopy) {
    // The first pack follows half of every shift.
    auto bg = GameBg::create();
    ASSERT_NE(bg, nullptr);
    const double item = bg->itemHeight();
    bg->udpateSpeed(0, true);
    EXPECT_EQ(bg->currentY(), 0);
    bg->udpateSpeed(-1);  // -0.5 rounds half up to 0
    EXPECT_EQ(bg->currentY(), -0.5);
    EXPECT_EQ(bg->strip().y(), 0);
    bg->udpateSpeed(-19);
    EXPECT_EQ(bg->currentY(), -10);
    EXPECT_EQ(bg->strip().y(), -10);
    bg->udpateSpeed(30);  // to +5: one copy up
    EXPECT_EQ(bg->currentY(), 5 - item);
    // Down to just past -dy: one copy down.
    while (bg->currentY() - item / 4 >= -bg->dy()) bg->udpateSpeed(-item / 2);
    const double before = bg->currentY();
    bg->udpateSpeed(-item / 2);
    EXPECT_DOUBLE_EQ(bg->currentY(), before - item / 4 + item);
}

TEST_F(GameBgTest, KeepsTheScreenCoveredOverALongRunOfShiftsBothWays) {
    auto bg = GameBg::create();
    ASSERT_NE(bg, nullptr);
    // Shifts of the field just under two copies (one copy of the strip at half speed),
    // in bursts down and up, with fractions so that rounding is exercised.
    const double largest = 2 * bg->itemHeight() - 0.01;
    const double steps[] = {largest, 37.3, 1.5, 250.25, largest / 3, 0.49};
    for (int burst = 0; burst < 40; ++burst) {
        const double sign = burst % 2 == 0 ? 1 : -1;
        for (int i = 0; i < 25 + burst; ++i) {
            bg->udpateSpeed(sign * steps[(i + burst) % 6]);
            ASSERT_GE(bg->currentY(), -bg->dy()) << "burst " << burst << " step " << i;
            ASSERT_LE(bg->currentY(), 0) << "burst " << burst << " step " << i;
            const pyrel::Rect covered = bg->strip().getBounds(bg.get());
            ASSERT_LE(covered.y, 0);
            ASSERT_GE(covered.y + covered.height, 1364);
            ASSERT_EQ(bg->strip().y(), std::floor(bg->currentY() + 0.5));
        }
    }
}

// Wherever a turn and a shake of the field take a corner of the screen, ground lies under
// it: the strip's, or a copy of the backdrop, which stays where it was put. The test
// ground is far narrower than the screen, so the backdrop fills beside the strip too.
TEST_F(GameBgTest, GroundLiesUnderEveryCornerOfTheScreenAtEveryAngleAndShake) {
    auto bg = GameBg::create();
    ASSERT_NE(bg, nullptr);
    bg->udpateSpeed(-137);
    std::vector<pyrel::Rect> ground{bg->strip().getBounds(bg.get())};
    for (std::size_t i = 0; i < bg->backdrop().numChildren(); ++i) {
        const auto& copy = *bg->backdrop().childAt(i);
        EXPECT_EQ(copy.y(), std::floor(copy.y() / bg->itemHeight()) * bg->itemHeight()) << "in step with the strip";
        ground.push_back(copy.getBounds(bg.get()));
    }
    auto covered = [&ground](double x, double y) {
        return std::any_of(ground.begin(), ground.end(), [x, y](const pyrel::Rect& r) { return r.contains(x, y); });
    };
    const double shake = game::GamePiano::SHAKE;
    for (int degree = 0; degree < 360; degree += 3) {
        const double angle = degree * std::numbers::pi / 180;
        for (double shakeX : {-shake, shake})
            for (double shakeY : {-shake, shake})
                for (double cornerX : {0.0, 768.0})
                    for (double cornerY : {0.0, 1364.0}) {
                        // The corner in the field's coordinates: turned back about the
                        // shaken centre.
                        const double dx = cornerX - 384 - shakeX;
                        const double dy = cornerY - 682 - shakeY;
                        const double x = 384 + dx * std::cos(angle) + dy * std::sin(angle);
                        const double y = 682 - dx * std::sin(angle) + dy * std::cos(angle);
                        ASSERT_TRUE(covered(x, y)) << degree << " degrees, corner (" << cornerX << ", " << cornerY
                                                   << "), shake (" << shakeX << ", " << shakeY << ")";
                    }
    }
}

TEST_F(GameBgTest, WithoutItsTextureTheStripIsNotMade) {
    test::TraceCapture trace;
    for (const char* pack : {"2", "0"}) {  // pack 2's art is not in the test atlas; pack 0 does not exist
        SCOPED_TRACE(pack);
        game::GameEngine::instance().setCurrentPackID(pack);
        EXPECT_EQ(GameBg::create(), nullptr);
    }
    EXPECT_TRUE(trace.contains("GameBg: no background texture 'p2_bg_'"));
    EXPECT_TRUE(trace.contains("GameBg: no current pack"));
}
