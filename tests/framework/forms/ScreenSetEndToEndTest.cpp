/*
 * Runs a small set of screens through the real framework and compares the drawn pixels with the
 * expected colours. The single test goes from the title screen behind its gate to a popup, and
 * through the popup's answer to the play screen. A Screenshot reads the canvas when it is built,
 * so frames must be pumped before one is taken. The steps build on each other and cannot be
 * reordered.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/forms/AmbrixGameFrameworkFormManager.hpp"
#include "framework/gate/AmbrixGameFrameworkGatesManager.hpp"
#include "platform/images/Bitmap.hpp"
#include "platform/loop/Runtime.hpp"
#include "tests/support/CurtainGate.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/ScreenFixtures.hpp"
#include "tests/support/ScreenSet.hpp"

namespace screenset = test::screenset;
using ambrix::AmbrixGameFrameworkAbstractForm;

namespace {

// Half the design size, so one screen pixel is two design units.
constexpr int kWidth = 384;
constexpr int kHeight = 682;
// Largest difference allowed in one colour channel, which leaves room for rounding when colours
// are blended.
constexpr int kTolerance = 2;

// Shifts of 16, 8 and 0 pick red, green and blue: channel(0x123456, 8) is 0x34.
std::uint32_t channel(std::uint32_t rgb, int shift) { return (rgb >> shift) & 0xFF; }

// Scales a colour, as a black dim of that opacity draws over it.
std::uint32_t dimmed(std::uint32_t rgb, double alpha) {
    std::uint32_t out = 0;
    // Adding 0.5 before the cast rounds to the nearest value. With alpha 0.5, red 255 becomes 128.
    for (int shift : {16, 8, 0}) out |= static_cast<std::uint32_t>(channel(rgb, shift) * (1 - alpha) + 0.5) << shift;
    return out;
}

// The last picture drawn, read at design coordinates.
class Screenshot {
public:
    Screenshot() : _pixels(platform::Runtime::instance().screen()->canvas().readPixels()) {}
    bool taken() const { return _pixels.has_value(); }
    // Call this only when taken() is true, since it reads the optional without a check. Design
    // points run from 0 to 767 and 0 to 1363. The point (384, 682) becomes pixel (192, 341), and
    // the alpha byte is ignored.
    std::uint32_t at(int designX, int designY) const {
        const int x = designX * kWidth / 768;
        const int y = designY * kHeight / 1364;
        const auto* p = &_pixels->rgba[(static_cast<std::size_t>(y) * _pixels->width + x) * 4];
        return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
    }

private:
    std::optional<platform::Bitmap> _pixels;
};

std::string hex(std::uint32_t rgb) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%06X", rgb);
    return text;
}

testing::AssertionResult near(std::uint32_t actual, std::uint32_t expected) {
    for (int shift : {16, 8, 0}) {
        // The channels are cast to int first, because an unsigned difference would wrap instead of
        // going below zero.
        if (std::abs(static_cast<int>(channel(actual, shift)) - static_cast<int>(channel(expected, shift))) > kTolerance)
            return testing::AssertionFailure() << hex(actual) << " is not " << hex(expected);
    }
    return testing::AssertionSuccess();
}

// Joins the names in the order the manager lists its forms, for example "title,prize".
std::string openNames() {
    std::string names;
    for (const auto& form : ambrix::AmbrixGameFrameworkFormManager::instance().openForms())
        names += (names.empty() ? "" : ",") + form->formStructure()->name();
    return names;
}

}  // namespace

// Start-up to the start screen behind the animated gate, a popup over it answering
// "play", and the play screen that replaces them, each checked on the drawn picture.
TEST(ScreenSetEndToEnd, StartScreenPopupAnswerAndTheScreenThatReplacesThem) {
    ASSERT_TRUE(screenset::start(kWidth, kHeight));
    EXPECT_EQ(openNames(), screenset::TITLE);
    auto& gates = ambrix::AmbrixGameFrameworkGatesManager::instance();
    ASSERT_TRUE(gates.active());
    // One frame has to be drawn before the first picture can show the gate.
    test::pumpFrames(1);
    {
        Screenshot covered;
        ASSERT_TRUE(covered.taken());
        EXPECT_TRUE(near(covered.at(384, 682), test::CurtainGate::COLOR));
    }
    // With the frame above, the gate has now had one more than COVER_FRAMES.
    test::pumpFrames(test::CurtainGate::COVER_FRAMES);
    EXPECT_FALSE(gates.active());
    {
        Screenshot title;
        EXPECT_TRUE(near(title.at(20, 20), screenset::TITLE_COLOR));
        EXPECT_TRUE(near(title.at(384, 682), screenset::TITLE_COLOR));
    }

    ambrix::AmbrixGameFramework::instance().goToForm(screenset::PRIZE);
    EXPECT_EQ(openNames(), "title,prize");
    // Grown in, and its dim faded up after its delay.
    test::pumpFrames(AmbrixGameFrameworkAbstractForm::POPUP_DIM_DELAY + AmbrixGameFrameworkAbstractForm::POPUP_GROW_FRAMES + 1);
    {
        // The panel's left edge must lie between x 230 and 240, which holds only once the popup
        // has its full size. Outside it the title shows through at half brightness.
        Screenshot prize;
        EXPECT_TRUE(near(prize.at(20, 20), dimmed(screenset::TITLE_COLOR, 0.5)));
        EXPECT_TRUE(near(prize.at(384, 682), screenset::PANEL_COLOR));
        EXPECT_TRUE(near(prize.at(240, 440), screenset::PANEL_COLOR));
        EXPECT_TRUE(near(prize.at(230, 682), dimmed(screenset::TITLE_COLOR, 0.5)));
    }

    auto popup = std::dynamic_pointer_cast<screenset::PrizePopup>(test::openForm(screenset::PRIZE));
    ASSERT_TRUE(popup);
    popup->answer(screenset::PLAY_ANSWER);
    test::pumpFrames(test::POPUP_CLOSE_RUN_FRAMES);
    // The answer sent the title on through the curtain.
    EXPECT_TRUE(gates.active());
    test::pumpFrames(test::CurtainGate::RUN_FRAMES + 1);
    EXPECT_FALSE(gates.active());
    EXPECT_EQ(openNames(), screenset::PLAY);
    // One child means that the title, the popup and its dim have all left the layer.
    EXPECT_EQ(ambrix::AmbrixGameFrameworkFormManager::instance().formLayer()->numChildren(), 1u);
    {
        Screenshot play;
        for (auto [x, y] : {std::pair{20, 20}, {384, 682}, {748, 1344}}) EXPECT_TRUE(near(play.at(x, y), screenset::PLAY_COLOR));
    }
}
