#include "game/HubSymbols.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/depositary/AddonsDepositary.hpp"
#include "platform/native/NativeTextField.hpp"
#include "platform/native/Symbols.hpp"
#include "tests/support/GameStart.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

struct HubSymbol {
    const char* name;
    std::size_t textures;  // what the hub's store makes of it
    int width;
    int height;
};

void PrintTo(const HubSymbol& row, std::ostream* out) { *out << row.name; }

class HubSymbolTest : public testing::TestWithParam<HubSymbol> {};

}  // namespace

// The hub's store finds each symbol in the application and makes its textures from it, as
// the framework's views ask for them.
TEST_P(HubSymbolTest, TheHubStoreMakesItsTexturesFromTheGeneratedPage) {
    ASSERT_TRUE(test::startGameHeadless(768, 1364));
    const HubSymbol& symbol = GetParam();
    auto store = ambrix::AmbrixGameFrameworkAddons::instance().depositary();
    ASSERT_NE(store, nullptr);
    const auto textures = store->getTexturesByDisplayObject(symbol.name);
    ASSERT_EQ(textures.size(), symbol.textures);
    // A capture is trimmed to what shows: a soft edge may lose a few pixels, never gain any.
    EXPECT_LE(textures.front()->width(), symbol.width);
    EXPECT_GE(textures.front()->width(), symbol.width - 12);
    EXPECT_LE(textures.front()->height(), symbol.height);
    EXPECT_GE(textures.front()->height(), symbol.height - 12);
}

INSTANTIATE_TEST_SUITE_P(Symbols, HubSymbolTest,
                         testing::Values(HubSymbol{"AssetPreloader", 8, 96, 96}, HubSymbol{"AssetCloseButton", 2, 88, 88},
                                         HubSymbol{"AssetBg1", 1, 1000, 780}, HubSymbol{"AssetBg2", 1, 720, 1040},
                                         HubSymbol{"AssetItem", 1, 150, 150}, HubSymbol{"AssetShadow", 1, 158, 158},
                                         HubSymbol{"AssetUpdateGameButton", 1, 40, 40}, HubSymbol{"AssetNew", 1, 56, 56}),
                         [](const testing::TestParamInfo<HubSymbol>& info) { return std::string(info.param.name); });

// The badge and the icon frame carry the named places their views write into.
TEST(HubSymbols, BadgeAndIconFrameHaveTheirNamedPlaces) {
    ASSERT_TRUE(test::startGameHeadless(768, 1364));
    auto badge = native::Symbols::instance().create("AssetNotification");
    ASSERT_NE(badge, nullptr);
    // The count is a text field over the whole badge, drawn once the view writes it.
    auto count = std::dynamic_pointer_cast<native::NativeTextField>(badge->getChildByName(game::HubSymbols::BADGE_TEXT));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->bitmapData(), nullptr);
    count->setText("7");
    EXPECT_NE(count->bitmapData(), nullptr);
    EXPECT_EQ(badge->width(), 48);
    auto frame = native::Symbols::instance().create("AssetItemFoo");
    ASSERT_NE(frame, nullptr);
    auto place = frame->getChildByName(game::HubSymbols::ITEM_IMAGE);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->x(), 5);
    EXPECT_EQ(frame->width(), 150);
}

// Without the generated page the symbols make nothing, and the store answers no textures.
TEST(HubSymbols, WithoutThePageMakeNothing) {
    test::TempFolder empty("hub-symbols");
    game::HubSymbols::registerAll(empty.path());
    EXPECT_EQ(native::Symbols::instance().create("AssetItem"), nullptr);
    EXPECT_EQ(native::Symbols::instance().create("AssetNotification"), nullptr);
}
