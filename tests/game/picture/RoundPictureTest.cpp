#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "game/games/Game.hpp"
#include "platform/loop/Runtime.hpp"
#include "tests/game/picture/RoundPictureReference.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/GameStart.hpp"

namespace {

// Frames into the round of the reference: its first rows of targets and a decoration's
// glow are on the field, and the background has scrolled off its starting place.
constexpr int kFramesIntoRound = 300;
// SDL's copy and its triangles round a blend of the glows differently by up to this much.
constexpr int kBlendRounding = 2;

struct Screen {
    const char* name;
    int width;
    int height;
    const test::ProbeTable* reference;
};

int channel(std::uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }

void PrintTo(const Screen& row, std::ostream* out) { *out << row.name; }

class RoundPictureTest : public testing::TestWithParam<Screen> {};

}  // namespace

// Each probe must show the reference's colour, within blend rounding; where the reference
// had an edge or a gradient around the probe, the value may lie anywhere between the
// neighbours' values, because stretched targets and the background copies are now
// resampled at whole-pixel edges (a copy one pixel taller or shorter than before).
TEST_P(RoundPictureTest, MatchesTheFrameDrawnBeforeCopiesAndCulling) {
    const Screen& screen = GetParam();
    ASSERT_TRUE(test::startGameHeadless(screen.width, screen.height));
    platform::Subscription continueOnGameOver;
    auto round = test::startScrollingRound("2", "hard", continueOnGameOver);
    test::pumpFrames(kFramesIntoRound);
    const auto pixels = platform::Runtime::instance().screen()->canvas().readPixels();
    ASSERT_TRUE(pixels);
    ASSERT_EQ(pixels->width, screen.width);
    const double scale = screen.width / 768.0;
    for (int row = 0; row < test::kProbeRows; ++row) {
        for (std::size_t column = 0; column < test::kProbeColumns.size(); ++column) {
            const int x = static_cast<int>(test::kProbeColumns[column] * scale);
            const int y = static_cast<int>(test::probeRow(row) * scale);
            const test::ProbeRange& range = (*screen.reference)[row * test::kProbeColumns.size() + column];
            const std::size_t at = (static_cast<std::size_t>(y) * pixels->width + x) * 4;
            for (int c = 0; c < 3; ++c) {
                const int seen = pixels->rgba[at + c];
                const int shift = 16 - 8 * c;
                if (seen >= channel(range.low, shift) - kBlendRounding && seen <= channel(range.high, shift) + kBlendRounding)
                    continue;
                ADD_FAILURE() << "at (" << x << ", " << y << ") channel " << c << " is " << seen << ", expected "
                              << channel(range.low, shift) << ".." << channel(range.high, shift);
                break;
            }
        }
    }
    round->removeFromParent(true);
}

INSTANTIATE_TEST_SUITE_P(Screens, RoundPictureTest,
                         testing::Values(Screen{"design_size_768x1364", 768, 1364, &test::kRoundAt768x1364},
                                         Screen{"half_size_384x682", 384, 682, &test::kRoundAt384x682}),
                         [](const testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });
