#include "game/forms/GameFartuneForm.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/forms/AmbrixGameFrameworkFormManager.hpp"
#include "framework/ui/AmbrixGameMultilanguageButton.hpp"
#include "game/GameStore.hpp"
#include "game/forms/FartunePrizes.hpp"
#include "platform/pyrel/Button.hpp"
#include "platform/pyrel/Image.hpp"
#include "platform/pyrel/TextField.hpp"
#include "tests/game/PlayWorld.hpp"
#include "tests/game/forms/PopupWorld.hpp"
#include "tests/support/CaseName.hpp"

namespace {

using game::GameFartuneForm;
using test::Closed;
namespace Prizes = game::FartunePrizes;

// ---- The prize under the pointer --------------------------------------------------------

struct AngleCase {
    double degrees;
    double prize;
};

class PrizeByAngle : public testing::TestWithParam<AngleCase> {};

// The wheel's angle, normalised, picks the sector: the round angles the players see, the
// sector edges (the lower edge belongs to the sector above it), and angles of many turns.
TEST_P(PrizeByAngle, IsTheSectorUnderThePointer) {
    EXPECT_EQ(Prizes::prizeAt(GetParam().degrees), GetParam().prize);
}

INSTANTIATE_TEST_SUITE_P(
    Angles, PrizeByAngle,
    testing::Values(AngleCase{0, 25}, AngleCase{-100, 250}, AngleCase{80, 0}, AngleCase{180, 15}, AngleCase{-180, 15},
                    // -180 + 22.5: the second sector starts; just below it the first.
                    AngleCase{-157.5, 10}, AngleCase{-157.5000001, 15},
                    // 0 + 22.5 / 2 either side of the sector that holds 0.
                    AngleCase{-0.0000001, 75}, AngleCase{22.4999999, 25}, AngleCase{22.5, 30},
                    AngleCase{157.4999999, 25}, AngleCase{157.5, 75}, AngleCase{179.9999999, 75},
                    // Many turns read as their angle from -180 to 180.
                    AngleCase{360, 25}, AngleCase{540, 15}, AngleCase{-460, 250}, AngleCase{3680, 0},
                    AngleCase{-3700, 250}, AngleCase{2 * 360 + 179.9999999, 75}),
    [](const testing::TestParamInfo<AngleCase>& info) {
        std::string angle = info.param.degrees < 0 ? "Minus" : "";
        angle += test::caseName(std::to_string(std::fabs(info.param.degrees)));
        return angle + "Gives" + std::to_string(static_cast<int>(info.param.prize));
    });

TEST(FartunePrizes, EverySectorOfTheTableIsReachedOnce) {
    std::array<int, Prizes::PRIZES.size()> hits{};
    for (double a = -180; a < 180; a += Prizes::SECTOR_DEGREES) ++hits[Prizes::sectorAt(a + 1)];
    for (int hit : hits) EXPECT_EQ(hit, 1);
}

// ---- The wheel on screen ----------------------------------------------------------------

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr int kMostSpinFrames = 400;

class Wheel : public test::PopupWorld {
protected:
    static game::GameStore& store() { return game::GameStore::instance(); }
    static std::shared_ptr<GameFartuneForm> open(ambrix::FormParams params) {
        return PopupWorld::open<GameFartuneForm>("fartune", std::move(params));
    }
    static std::string pinValue(const GameFartuneForm& form) { return form.getFormMultilanguageButtonByName("pin_btn")->value(); }
    static bool hintShown(const GameFartuneForm& form) { return form.getFormTextFieldByName("pin_hint_txt")->visible(); }
    // Lets the wheel run out, holding it at `degrees` on every frame when asked; the
    // prize it credited.
    static double runOut(GameFartuneForm& form, std::optional<double> degrees = std::nullopt) {
        const double before = store().getCrystals();
        for (int frame = 0; frame < kMostSpinFrames && form.spinning(); ++frame) {
            if (degrees) form.getFormImageByName("wheel")->setRotation(*degrees * kRadiansPerDegree);
            test::pumpFrames(1);
        }
        EXPECT_FALSE(form.spinning()) << "the wheel never stopped";
        return store().getCrystals() - before;
    }
};

// The daily bonus's wheel with 3 free spins: the button counts them down, each spin
// credits the sector it stops on, and the third closes the wheel with "true".
TEST_F(Wheel, BonusSpinsCountDownAndTheLastClosesTheWheel) {
    store().setWheelOfFortune(3);
    store().setCrystals(0);
    auto form = open({true, true});
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->getFormTextFieldByName("header_txt")->visible());
    EXPECT_FALSE(hintShown(*form));
    for (const char* expected : {"3", "2", " "}) {
        EXPECT_EQ(pinValue(*form), expected);
        const double crystals = store().getCrystals();
        press(*form, "pin_btn");
        EXPECT_TRUE(form->spinning());
        const double prize = runOut(*form);
        EXPECT_EQ(prize, Prizes::prizeAt(form->wheelDegrees()));
        EXPECT_GT(std::fabs(form->wheelDegrees()), 360) << "a spin turns the wheel several times";
        EXPECT_EQ(store().getCrystals(), crystals + prize);
    }
    EXPECT_EQ(store().getWheelOfFortune(), 0u);
    EXPECT_TRUE(form->closing());
    EXPECT_EQ(closedWith("fartune"), Closed(std::optional<std::string>("true")));
}

// Free spins go before crystals; without them a spin costs 100 crystals, and the price
// shows; 99 crystals ask the shop, whose "spin" answer spins at once.
TEST_F(Wheel, SpinsAreUsedBeforeCrystalsThenASpinCostsThePrice) {
    store().setWheelOfFortune(2);
    store().setCrystals(500);
    auto form = open({false});
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->getFormTextFieldByName("header_txt")->visible());
    press(*form, "pin_btn");
    EXPECT_EQ(store().getWheelOfFortune(), 1u);
    EXPECT_EQ(store().getCrystals(), 500);
    runOut(*form);

    store().setWheelOfFortune(0);
    store().setCrystals(100);
    press(*form, "pin_btn");
    EXPECT_EQ(store().getCrystals(), 0);
    runOut(*form);
    EXPECT_TRUE(hintShown(*form));
    EXPECT_EQ(form->getFormTextFieldByName("pin_hint_txt")->text(), "cost: 100 crystals");
    EXPECT_FALSE(form->closing()) << "a wheel without a close value stays";

    store().setCrystals(99);
    press(*form, "pin_btn");
    EXPECT_FALSE(form->spinning());
    ASSERT_TRUE(shop());
    EXPECT_EQ(shop()->request(), (nlohmann::json{{"crystal", 100}, {"action", "spin"}}));
    EXPECT_EQ(store().getCrystals(), 99);
    store().setCrystals(250);
    shop()->close(std::string(GameFartuneForm::SPIN));
    test::pumpFrames(test::POPUP_CLOSE_RUN_FRAMES);
    EXPECT_TRUE(form->spinning());
    EXPECT_EQ(store().getCrystals(), 150);
}

// While the wheel turns neither button acts; once it stops, back closes with the close value.
TEST_F(Wheel, BackIsDisabledWhileTheWheelSpins) {
    store().setWheelOfFortune(5);
    auto form = open({false, std::string("result")});
    ASSERT_TRUE(form);
    press(*form, "pin_btn");
    EXPECT_FALSE(form->getFormButtonByName("back_btn")->enabled());
    EXPECT_FALSE(form->getFormButtonByName("pin_btn")->enabled());
    press(*form, "back_btn");
    press(*form, "pin_btn");
    EXPECT_FALSE(form->closing());
    EXPECT_EQ(store().getWheelOfFortune(), 4u);
    runOut(*form);
    EXPECT_TRUE(form->getFormButtonByName("back_btn")->enabled());
    press(*form, "back_btn");
    EXPECT_EQ(closedWith("fartune"), Closed(std::optional<std::string>("result")));
}

struct LandingCase {
    const char* name;
    double degrees;
    double prize;
    const char* sound;
    // A prize sounds twice: the store's own gain and the wheel's.
    std::size_t sounds;
    bool jackpot;
};

class WheelLanding : public Wheel, public testing::WithParamInterface<LandingCase> {};

// Wherever the wheel stops, that sector's prize lands in the store, with its sound.
TEST_P(WheelLanding, CreditsTheSectorItStopsOn) {
    const LandingCase& c = GetParam();
    store().setWheelOfFortune(2);
    store().setCrystals(10);
    auto form = open({false});
    ASSERT_TRUE(form);
    const auto soundsBefore = test::PlayWorld::count(c.sound);
    press(*form, "pin_btn");
    EXPECT_EQ(runOut(*form, c.degrees), c.prize);
    EXPECT_EQ(store().getCrystals(), 10 + c.prize);
    EXPECT_EQ(test::PlayWorld::count(c.sound) - soundsBefore, c.sounds);
    EXPECT_EQ(form->confetti() != nullptr, c.jackpot);
    form->close();
    test::pumpFrames(test::POPUP_CLOSE_RUN_FRAMES);
    EXPECT_EQ(form->confetti(), nullptr) << "the confetti goes with the wheel";
}

INSTANTIATE_TEST_SUITE_P(Landings, WheelLanding,
                         testing::Values(LandingCase{"AtZero", 0, 25, GameFartuneForm::PRIZE_SOUND, 2, false},
                                         LandingCase{"AtMinus100TheJackpot", -100, 250, GameFartuneForm::PRIZE_SOUND, 2,
                                                     true},
                                         LandingCase{"At80Nothing", 80, 0, GameFartuneForm::NO_PRIZE_SOUND, 1, false}),
                         [](const testing::TestParamInfo<LandingCase>& info) { return std::string(info.param.name); });

// A wheel closed while it turns credits nothing and gives back neither the spin nor the
// crystals; its speed tween goes with it.
TEST_F(Wheel, ClosedWhileSpinningCreditsNothing) {
    store().setWheelOfFortune(0);
    store().setCrystals(100);
    auto form = open({false});
    ASSERT_TRUE(form);
    press(*form, "pin_btn");
    test::pumpFrames(20);
    form->close();
    test::pumpFrames(kMostSpinFrames);
    EXPECT_TRUE(form->released());
    EXPECT_EQ(store().getCrystals(), 0);
    EXPECT_EQ(store().getWheelOfFortune(), 0u);
}

// With one wheel up, asking for another (here from the crystal shop above it) opens
// nothing, so the shop's "spin" answer pays exactly one spin.
TEST_F(Wheel, ASecondWheelIsNeverOpenedAndOneAnswerSpinsOnce) {
    store().setWheelOfFortune(0);
    store().setCrystals(99);
    auto form = open({false});
    ASSERT_TRUE(form);
    press(*form, "pin_btn");
    ASSERT_TRUE(shop());
    ambrix::AmbrixGameFramework::instance().goToForm("fartune", ambrix::FormParams{false});
    std::size_t wheels = 0;
    for (const auto& open : ambrix::AmbrixGameFrameworkFormManager::instance().openForms()) {
        wheels += std::dynamic_pointer_cast<GameFartuneForm>(open) ? 1 : 0;
    }
    EXPECT_EQ(wheels, 1u);
    store().setCrystals(300);
    shop()->close(std::string(GameFartuneForm::SPIN));
    test::pumpFrames(test::POPUP_CLOSE_RUN_FRAMES);
    EXPECT_EQ(store().getCrystals(), 200);
}

}  // namespace
