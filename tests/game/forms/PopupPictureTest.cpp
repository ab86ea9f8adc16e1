#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/GameLifes.hpp"
#include "game/GameStore.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/render/Canvas.hpp"
#include "tests/game/forms/PopupWorld.hpp"
#include "tests/support/QueuedRandom.hpp"

namespace {

using test::Rgb;

// A point of the design-size frame and the colour the popup shows there.
struct Probe {
    const char* what;
    int x, y;
    Rgb rgb;
};

struct PictureCase {
    const char* name;
    const char* form;
    ambrix::FormParams params;
    std::vector<Probe> probes;
    // The wheel's "Every Day Bonus" header: white letters in its band, or none.
    bool header;
};

void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.name; }

// A menu pixel the popups do not cover: dimmed by half once a popup has faded in.
constexpr int kMenuX = 20;
constexpr int kMenuY = 1300;
// The header's band in the wheel's layout.
constexpr int kHeaderLeft = 84, kHeaderTop = 228, kHeaderRight = 684, kHeaderBottom = 298;
constexpr int kTolerance = 12;

// Each popup opened over the main menu, headless at the design size with no life left,
// 3 free spins and the wheel unturned (random draws 0), once it has grown in and the menu
// behind it has dimmed. HULVENOR_TEST_SHOTS names a folder to keep the frames in.
class PopupPicture : public test::PopupWorld, public testing::WithParamInterface<PictureCase> {
protected:
    PopupPicture() : PopupWorld(768, 1364) {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PopupWorld::SetUp());
        auto random = std::make_unique<test::QueuedRandom>();
        random->setFallback(0);
        platform::Runtime::instance().setRandom(std::move(random));
        while (game::GameLifes::instance().getOneLife()) {
        }
        game::GameStore::instance().setWheelOfFortune(3);
        test::pumpFrames(2);
    }

    static bool near(const Rgb& seen, const Rgb& expected) {
        for (std::size_t c = 0; c < 3; ++c) {
            if (std::abs(seen[c] - expected[c]) > kTolerance) return false;
        }
        return true;
    }
};

std::string text(const Rgb& rgb) {
    return std::to_string(rgb[0]) + "," + std::to_string(rgb[1]) + "," + std::to_string(rgb[2]);
}

}  // namespace

TEST_P(PopupPicture, ShowsItsArtOverTheDimmedMenu) {
    const PictureCase& c = GetParam();
    const Rgb menu = at(frame(), kMenuX, kMenuY);
    ambrix::AmbrixGameFramework::instance().goToForm(c.form, c.params);
    test::pumpFrames(60);
    const platform::Bitmap shot = frame();
    ASSERT_FALSE(shot.rgba.empty());
    if (const char* folder = std::getenv("HULVENOR_TEST_SHOTS")) {
        platform::savePng(shot, std::string(folder) + "/" + c.name + ".png");
    }

    for (const Probe& probe : c.probes) {
        const Rgb seen = at(shot, probe.x, probe.y);
        EXPECT_TRUE(near(seen, probe.rgb)) << probe.what << " at (" << probe.x << ", " << probe.y << "): saw "
                                           << text(seen) << ", expected " << text(probe.rgb);
    }
    const Rgb dimmed = at(shot, kMenuX, kMenuY);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(dimmed[i], menu[i] / 2.0, 3) << "the menu behind is dimmed by half";

    int white = 0;
    for (int y = kHeaderTop; y < kHeaderBottom; ++y) {
        for (int x = kHeaderLeft; x < kHeaderRight; ++x) {
            const Rgb rgb = at(shot, x, y);
            white += rgb[0] > 230 && rgb[1] > 230 && rgb[2] > 230 ? 1 : 0;
        }
    }
    if (c.header) {
        EXPECT_GT(white, 2000) << "the header's letters";
    } else {
        EXPECT_EQ(white, 0) << "no header";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Popups, PopupPicture,
    testing::Values(
        PictureCase{"BuyLife",
                    "buy_life",
                    {nlohmann::json{{"action", "play"}}},
                    {{"the offer's button", 230, 765, {243, 189, 125}},
                     {"the broken heart", 330, 290, {211, 73, 86}},
                     {"the connect button", 450, 1050, {78, 142, 204}},
                     {"the wheel button", 120, 1150, {247, 217, 139}}},
                    false},
        PictureCase{"WheelOfTheDailyBonus",
                    "fartune",
                    {true, true},
                    {{"the wheel's hub", 384, 660, {216, 180, 90}},
                     {"the pointer", 384, 345, {239, 204, 118}},
                     {"the sector left of the pointer (25 crystals)", 354, 507, {124, 101, 186}},
                     {"the spin button", 230, 1035, {243, 189, 125}}},
                    true},
        PictureCase{"WheelFromAButton",
                    "fartune",
                    {false},
                    {{"the wheel's hub", 384, 660, {216, 180, 90}}, {"the spin button", 230, 1035, {243, 189, 125}}},
                    false}),
    [](const testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });
