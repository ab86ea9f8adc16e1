#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/forms/AmbrixGameFrameworkFormManager.hpp"
#include "game/GameEngine.hpp"
#include "game/forms/GameLevelForm.hpp"
#include "game/forms/GameSelectTypeForm.hpp"
#include "game/games/Game.hpp"
#include "game/games/GameEvents.hpp"
#include "game/games/structure/PackStructure.hpp"
#include "platform/loop/Runtime.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/GameStart.hpp"
#include "tests/support/RoundFinger.hpp"

namespace {

// Half the design size: the turn's geometry is the same, and the frames are cheaper.
constexpr int kWidth = 384;
constexpr int kHeight = 682;
// The level's heads-up display covers the top of the screen, in design units.
constexpr double kDisplayBottom = 104;
// Frames the finger plays before a bonus turn, so the strip has left its starting place;
// also the time the automatic turn is given beyond its interval for the first step.
constexpr int kFramesOfPlay = 90;
// A turn lasts 60 frames; the frames after it show the field settled upside down.
constexpr int kFramesWatched = 80;
constexpr int kFramesBetweenLooks = 4;
// A patch this many pixels square, all of it pure black, is the empty stage showing.
constexpr int kBlockSide = 4;

enum class Trigger { Timer, Bonus };

struct Turn {
    const char* pack;
    Trigger trigger;
};

std::string nameOf(const Turn& turn) {
    return test::caseName(std::string("pack") + turn.pack + (turn.trigger == Trigger::Timer ? "_timer" : "_turn_bonus"));
}

void PrintTo(const Turn& turn, std::ostream* out) { *out << nameOf(turn); }

// The top-left pixel of the first all-black block below the display, if there is one.
std::optional<std::pair<int, int>> firstBlackBlock(const platform::Bitmap& pixels) {
    const int top = static_cast<int>(kDisplayBottom * pixels.height / 1364.0);
    auto black = [&pixels](int x, int y) {
        const std::size_t at = (static_cast<std::size_t>(y) * pixels.width + x) * 4;
        return pixels.rgba[at] == 0 && pixels.rgba[at + 1] == 0 && pixels.rgba[at + 2] == 0;
    };
    for (int y = top; y + kBlockSide <= pixels.height; y += kBlockSide)
        for (int x = 0; x + kBlockSide <= pixels.width; x += kBlockSide) {
            bool all = true;
            for (int dy = 0; dy < kBlockSide && all; ++dy)
                for (int dx = 0; dx < kBlockSide && all; ++dx) all = black(x + dx, y + dy);
            if (all) return std::make_pair(x, y);
        }
    return std::nullopt;
}

// The level screen of `pack` in its easy mode, reached as a mode tap reaches it, its
// gate run. None when it did not open.
std::shared_ptr<game::GameLevelForm> openLevel(const std::string& pack) {
    if (!test::waitForTheGate()) return nullptr;
    auto& engine = game::GameEngine::instance();
    engine.setCurrentPackID(pack);
    engine.setCurrentModeID("easy");
    ambrix::AmbrixGameFramework::instance().goToForm(game::GameSelectTypeForm::LEVEL_FORM);
    if (!test::waitForTheGate()) return nullptr;
    for (const auto& form : ambrix::AmbrixGameFrameworkFormManager::instance().openForms())
        if (auto level = std::dynamic_pointer_cast<game::GameLevelForm>(form)) return level;
    return nullptr;
}

class TurningFieldTest : public testing::TestWithParam<Turn> {};

}  // namespace

// However far the field has turned, the level shows ground, targets and decorations below
// its display, never the empty stage behind the field. A finger keeps up with the rows, so
// the round lives on to its automatic turn.
TEST_P(TurningFieldTest, ShowsNoBlackAtAnyAngleOfTheTurn) {
    const Turn& turn = GetParam();
    ASSERT_TRUE(test::startGameHeadless(kWidth, kHeight));
    const auto level = openLevel(turn.pack);
    ASSERT_TRUE(level && level->game());
    const auto round = level->game();
    bool turning = false;
    bool over = false;
    auto started = ambrix::AmbrixGameFramework::instance().addEventListener(
        game::GameEvents::GAME_PIANO_ROTATION_START, [&turning](const platform::Event&) { turning = true; });
    auto lost = round->addEventListener(game::GameEvents::GAME_CHANGE_PIANO_GAME_OVER,
                                        [&over](const platform::Event&) { over = true; });
    test::Finger finger(*ambrix::AmbrixGameFramework::instance().pyrel());
    auto play = [&](int frames) {
        for (int frame = 0; frame < frames && !over; ++frame) {
            finger.tap(test::nextTarget(*round, kDisplayBottom));
            test::pumpFrames(1);
        }
    };
    if (turn.trigger == Trigger::Bonus) {
        play(kFramesOfPlay);
        ASSERT_TRUE(round->activated() && !turning);
        round->handlerPianoBonusDone(game::Game::BONUS_ROTATE);
    } else {
        // The automatic turn comes after the pack's interval of play, counted in frames.
        const auto interval = static_cast<int>(game::GameEngine::instance().getCurrentPack()->rotation() * 60);
        ASSERT_GT(interval, 0);
        for (int frame = 0; frame < interval + kFramesOfPlay && !turning && !over; ++frame) play(1);
    }
    ASSERT_FALSE(over) << "the finger let a row get away";
    ASSERT_TRUE(turning);
    for (int frame = 0; frame < kFramesWatched; frame += kFramesBetweenLooks) {
        play(kFramesBetweenLooks);
        const auto pixels = platform::Runtime::instance().screen()->canvas().readPixels();
        ASSERT_TRUE(pixels);
        const auto block = firstBlackBlock(*pixels);
        EXPECT_FALSE(block) << "frame " << frame + kFramesBetweenLooks << " of the turn: black from pixel ("
                            << block->first << ", " << block->second << ")";
    }
    ASSERT_FALSE(over) << "the finger let a row get away";
}

INSTANTIATE_TEST_SUITE_P(TurningPacks, TurningFieldTest,
                         testing::Values(Turn{"3", Trigger::Timer}, Turn{"5", Trigger::Timer}, Turn{"6", Trigger::Timer},
                                         Turn{"3", Trigger::Bonus}, Turn{"4", Trigger::Bonus}, Turn{"5", Trigger::Bonus}),
                         [](const testing::TestParamInfo<Turn>& info) { return nameOf(info.param); });
