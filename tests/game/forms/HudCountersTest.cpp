#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/depositary/VirtualDisplayObject.hpp"
#include "framework/forms/AmbrixGameFrameworkFormManager.hpp"
#include "game/GameEngine.hpp"
#include "game/GameLifes.hpp"
#include "platform/display/Screen.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/render/Canvas.hpp"
#include "tests/support/DrawnBounds.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/GameStart.hpp"
#include "tests/support/ScreenFixtures.hpp"

namespace {

// How far, in design units, a counter's lines may sit off the middle of their pill.
constexpr double kCentring = 4;

// One counter of the top bar: its pill (a well of the bar, named by the bar's marker, or
// the element whose own art is the pill), its icon (none when the pill's art holds it)
// and its texts, top line first. The texts that show stand centred in the pill together,
// so a count whose companion text is empty (the life timer with every life held) is
// centred on its own.
struct Counter {
    const char* pillMarker;
    const char* pillElement;
    const char* icon;
    std::vector<const char*> texts;
};

struct HudCase {
    const char* name;
    const char* screen;
    const char* pack;  // the level's pack; none for the main menu
    bool lifeMissing;  // a life is regenerating, so the life timer shows
    std::vector<Counter> counters;
    std::vector<const char*> hidden;  // elements the screen hides in this case
};

void PrintTo(const HudCase& c, std::ostream* out) { *out << c.name; }

const Counter LEVEL_LIFE{"pill_1", nullptr, "icon_life", {"txt_life", "txt_life_time"}};
const Counter LEVEL_CLOCK{nullptr, "icon_clock", nullptr, {"txt_clock"}};
const Counter LEVEL_COINS{"pill_2", nullptr, "icon_coints", {"txt_coints", "txt_total_coints"}};
const Counter LEVEL_CRYSTAL{"pill_3", nullptr, "icon_crystal", {"txt_crystal"}};
const Counter MENU_LIFE{"pill_1", nullptr, "icon_life", {"txt_life", "txt_life_time"}};
const Counter MENU_COINS{"pill_2", nullptr, "icon_coints", {"txt_total_coints"}};
const Counter MENU_CRYSTAL{"pill_3", nullptr, "icon_crystal", {"txt_crystal"}};

// The game started headless at the design size; each case opens its screen once the
// main menu has arrived, a life spent first when the case wants the timer running.
class HudWorld : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::startGameHeadless(768, 1364));
        ASSERT_TRUE(test::waitForTheGate());
    }

    static std::shared_ptr<ambrix::AmbrixGameFrameworkAbstractForm> open(const HudCase& c) {
        if (c.lifeMissing) {
            EXPECT_TRUE(game::GameLifes::instance().getOneLife());
        }
        if (c.pack != nullptr) {
            auto& engine = game::GameEngine::instance();
            engine.setCurrentPackID(c.pack);
            engine.setCurrentModeID("easy");
            ambrix::AmbrixGameFramework::instance().goToForm(c.screen);
            for (int pass = 0; pass < 600 && !test::openForm(c.screen); ++pass) test::pumpFrames(1);
            EXPECT_TRUE(test::waitForTheGate());
        }
        test::pumpFrames(2);
        return test::openForm(c.screen);
    }

    static platform::Bitmap picture() {
        auto pixels = platform::Runtime::instance().screen()->canvas().readPixels();
        return pixels.value_or(platform::Bitmap{});
    }
};

class HudCounters : public HudWorld, public testing::WithParamInterface<HudCase> {};

platform::Rect pillOf(const ambrix::AmbrixGameFrameworkAbstractForm& form, const Counter& counter,
                      const pyrel::DisplayObject& stage) {
    if (counter.pillElement != nullptr) return form.getFormImageByName(counter.pillElement)->getBounds(&stage);
    auto bar = form.getFormImageByName("header_bg");
    auto marker = form.virtualTemplate()->getChildrenByName("header_bg")->getChildrenByName(counter.pillMarker);
    EXPECT_TRUE(marker) << counter.pillMarker;
    if (!marker) return {};
    return bar->getTransformationMatrix(&stage).bounds({marker->x(), marker->y(), marker->width(), marker->height()});
}

TEST_P(HudCounters, EachCounterStandsInItsPillBesideItsIcon) {
    const HudCase& c = GetParam();
    auto form = open(c);
    ASSERT_TRUE(form) << c.screen;
    const auto& stage = *ambrix::AmbrixGameFramework::instance().pyrel()->root();
    for (const char* name : c.hidden) {
        auto image = form->getFormImageByName(name);
        auto field = form->getFormTextFieldByName(name);
        EXPECT_FALSE((image && image->visible()) || (field && field->visible())) << name << " is shown";
    }
    for (const Counter& counter : c.counters) {
        const platform::Rect pill = pillOf(*form, counter, stage);
        ASSERT_FALSE(pill.empty());
        std::optional<platform::Rect> lines;
        for (const char* name : counter.texts) {
            auto field = form->getFormTextFieldByName(name);
            ASSERT_TRUE(field && field->visible()) << name;
            if (field->text().empty()) continue;
            const platform::Rect drawn = test::drawnText(*field, stage);
            EXPECT_TRUE(test::inside(drawn, pill)) << name << " \"" << field->text() << "\" drawn at "
                                                   << testing::PrintToString(drawn) << ", pill "
                                                   << testing::PrintToString(pill);
            lines = lines ? lines->united(drawn) : drawn;
            if (counter.icon != nullptr) {
                EXPECT_FALSE(test::meets(drawn, form->getFormImageByName(counter.icon)->getBounds(&stage))) << name;
            }
        }
        ASSERT_TRUE(lines) << counter.texts.front() << " shows nothing";
        EXPECT_NEAR(test::middleY(*lines), test::middleY(pill), kCentring)
            << counter.texts.front() << " shows at " << testing::PrintToString(*lines) << ", pill "
            << testing::PrintToString(pill);
        if (counter.icon != nullptr) {
            const platform::Rect icon = form->getFormImageByName(counter.icon)->getBounds(&stage);
            EXPECT_TRUE(test::inside(icon, pill)) << counter.icon << " at " << testing::PrintToString(icon);
            EXPECT_NEAR(test::middleY(icon), test::middleY(pill), kCentring) << counter.icon;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, HudCounters,
    testing::Values(HudCase{"LevelOfATimedPack", "level", "1", true,
                            {LEVEL_LIFE, LEVEL_CLOCK, LEVEL_COINS, LEVEL_CRYSTAL}, {}},
                    HudCase{"LevelOfAnUntimedPack", "level", "2", true,
                            {LEVEL_LIFE, LEVEL_COINS, LEVEL_CRYSTAL}, {"icon_clock", "txt_clock"}},
                    HudCase{"LevelWithAllLives", "level", "1", false,
                            {LEVEL_LIFE, LEVEL_CLOCK, LEVEL_COINS, LEVEL_CRYSTAL}, {}},
                    HudCase{"MainMenuWithTheLifeTimer", "main_menu", nullptr, true,
                            {MENU_LIFE, MENU_COINS, MENU_CRYSTAL}, {}},
                    HudCase{"MainMenuWithAllLives", "main_menu", nullptr, false,
                            {MENU_LIFE, MENU_COINS, MENU_CRYSTAL}, {}}),
    [](const testing::TestParamInfo<HudCase>& info) { return std::string(info.param.name); });

using Rgb = std::array<int, 3>;
Rgb at(const platform::Bitmap& bitmap, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * bitmap.width + x) * 4;
    return {bitmap.rgba[i], bitmap.rgba[i + 1], bitmap.rgba[i + 2]};
}
bool same(const Rgb& a, const Rgb& b, int tolerance = 6) {
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::abs(a[i] - b[i]) > tolerance) return false;
    }
    return true;
}
// Pixels of the band [top, bottom) between left and right that differ from the bare bar
// at `bareX` on the same row (the bar's colours change only from row to row).
int marked(const platform::Bitmap& bitmap, int left, int right, int top, int bottom, int bareX) {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) count += same(at(bitmap, x, y), at(bitmap, bareX, y)) ? 0 : 1;
    }
    return count;
}

// A point inside the level's clock pill, below its icon and text, and the bare bar
// between the lives' pill and the clock's, on the same row.
constexpr int kClockPillX = 310, kLevelBareX = 216, kBelowTheTextsY = 84;

class ClockPill : public HudWorld, public testing::WithParamInterface<const char*> {};

TEST_P(ClockPill, ShowsOnlyWithTheClock) {
    const std::string pack = GetParam();
    ASSERT_TRUE(open(HudCase{"", "level", GetParam(), false, {}, {}}));
    const platform::Bitmap shot = picture();
    ASSERT_EQ(shot.width, 768);
    const bool timed = pack == "1";
    EXPECT_EQ(same(at(shot, kClockPillX, kBelowTheTextsY), at(shot, kLevelBareX, kBelowTheTextsY)), !timed);
}

INSTANTIATE_TEST_SUITE_P(Packs, ClockPill, testing::Values("1", "2"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "1" ? "TimedPack" : "UntimedPack";
                         });

// The menu's lives pill (x 8 to 212, y 6 to 65 at this size, its middle row 35) holds the
// count (from x 68) and the life timer (from x 127) on one line. A point of the pill clear
// of them, bare bar beside the pill, and the straight part of the timer's stretch (the
// pill's right end is round).
constexpr int kLivesLeft = 68, kLivesRight = 210, kTimerLeft = 128, kTimerRight = 170;
constexpr int kCountRight = 126, kPillTop = 8, kPillMiddle = 35, kPillBottom = 63;
constexpr int kPlainPillX = 65, kMenuBareX = 300;

TEST_F(HudWorld, TheMenusLifeCountersKeepWithinTheirPill) {
    test::pumpFrames(2);
    const platform::Bitmap full = picture();
    ASSERT_TRUE(game::GameLifes::instance().getOneLife());
    test::pumpFrames(2);
    const platform::Bitmap regenerating = picture();
    ASSERT_EQ(full.width, 768);
    ASSERT_EQ(regenerating.width, 768);
    for (const platform::Bitmap* shot : {&full, &regenerating}) {
        EXPECT_EQ(marked(*shot, kLivesLeft, kLivesRight, 0, 5, kMenuBareX), 0) << "the lives count reaches over its pill";
        EXPECT_EQ(marked(*shot, kLivesLeft, kLivesRight, 67, 72, kMenuBareX), 0) << "the life timer spills over the bar";
        EXPECT_GT(marked(*shot, kLivesLeft, kCountRight, kPillTop, kPillMiddle, kPlainPillX), 50) << "the count";
        EXPECT_GT(marked(*shot, kLivesLeft, kCountRight, kPillMiddle, kPillBottom, kPlainPillX), 50)
            << "the count sits high";
    }
    EXPECT_EQ(marked(full, kTimerLeft, kTimerRight, kPillTop, kPillBottom, kPlainPillX), 0)
        << "no timer with every life held";
    EXPECT_GT(marked(regenerating, kTimerLeft, kTimerRight, kPillTop, kPillBottom, kPlainPillX), 50)
        << "the life timer beside the count";
}

}  // namespace
