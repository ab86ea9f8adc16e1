#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "framework/depositary/VirtualDisplayObject.hpp"
#include "game/depositary/GameFormDepositary.hpp"
#include "game/depositary/ScreenLayouts.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/Image.hpp"
#include "platform/pyrel/Renderer.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/GameStart.hpp"
#include "tools/assetgen/ScreenArt.hpp"
#include "tools/assetgen/ScreenAtlas.hpp"

namespace {

using Manager = ambrix::AmbrixGameFrameworkDepositaryManager;
using ambrix::VirtualDisplayObject;

std::vector<assetgen::ScreenSymbol> screenSymbols() {
    std::string error;
    auto symbols = assetgen::ScreenAtlas::symbols(game::ScreenLayouts::embedded().value().dump(), error);
    EXPECT_TRUE(symbols) << error;
    return symbols.value_or(std::vector<assetgen::ScreenSymbol>{});
}

// The whole game on the generated tree, once for the suite: the store is what start-up made.
class ScreenArtStore : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(test::startGameHeadless(768, 1364)); }
};

}  // namespace

// Every symbol the layouts name (and each transition panel) answers, from the screen-art
// store, as many pictures as its kind needs, each at the size its records give, and a
// button with an icon that icon after them: a prefix that caught a neighbour's pictures
// would show as a wrong count.
TEST_F(ScreenArtStore, EverySymbolHasItsPicturesAtTheLayoutsSize) {
    const auto symbols = screenSymbols();
    ASSERT_FALSE(symbols.empty());
    Manager& manager = Manager::instance();
    int icons = 0;
    for (const assetgen::ScreenSymbol& symbol : symbols) {
        SCOPED_TRACE(symbol.name);
        auto textures = manager.getTextures(game::GameFormDepositary::NAME, symbol.name);
        const auto icon = symbol.kind == assetgen::ScreenSymbol::Kind::Button
                              ? assetgen::ScreenArt::iconOf(symbol.name, symbol.height)
                              : std::nullopt;
        ASSERT_EQ(textures.size(), static_cast<std::size_t>(symbol.frames) + (icon ? 1 : 0));
        if (icon) {
            ++icons;
            EXPECT_EQ(textures.back()->width(), icon->side);
            EXPECT_EQ(textures.back()->height(), icon->side);
            textures.pop_back();
        }
        for (const auto& texture : textures) {
            EXPECT_EQ(texture->width(), symbol.width);
            EXPECT_EQ(texture->height(), symbol.height);
        }
    }
    EXPECT_GT(icons, 0);
}

// The two gate halves show one shared picture; a button's pressed state is a picture of its own.
TEST_F(ScreenArtStore, GateHalvesShareAPictureAndButtonsHaveTwoStates) {
    Manager& manager = Manager::instance();
    const auto first = manager.getTextures(game::GameFormDepositary::NAME, "AssetVorota1Part1");
    const auto second = manager.getTextures(game::GameFormDepositary::NAME, "AssetVorota1Part2");
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(first[0]->region().x, second[0]->region().x);
    EXPECT_EQ(first[0]->region().y, second[0]->region().y);
    const auto close = manager.getTextures(game::GameFormDepositary::NAME, "AssetGameCloseBtn");
    ASSERT_EQ(close.size(), 2u);
    EXPECT_TRUE(close[0]->region().x != close[1]->region().x || close[0]->region().y != close[1]->region().y);
}

namespace {

// Colour families a probe may expect, loose enough for anti-aliasing and gloss.
enum class Hue { Violet, Blue, Green, Red, Gold, Orange };

struct Probe {
    int x, y;
    Hue hue;
};

struct ScreenPicture {
    const char* asset;
    std::vector<Probe> probes;  // design units
};

void PrintTo(const ScreenPicture& row, std::ostream* out) { *out << row.asset; }

const char* hueName(Hue hue) {
    constexpr const char* NAMES[] = {"violet", "blue", "green", "red", "gold", "orange"};
    return NAMES[static_cast<int>(hue)];
}

// Violet leans red over green, blue green over red; gold is the yellower of the warm two.
bool isHue(int r, int g, int b, Hue hue) {
    switch (hue) {
        case Hue::Violet: return b > g + 40 && r >= g;
        case Hue::Blue: return b > r + 50 && b > g + 10 && g > r;
        case Hue::Green: return g > r + 40 && g > b + 30;
        case Hue::Red: return r > g + 70 && r > b + 60;
        case Hue::Gold: return r > 180 && g >= 0.8 * r && b < g - 50;
        case Hue::Orange: return r > 180 && g < 0.8 * r && g > 80 && b < g - 20;
    }
    return false;
}

// The asset's elements as the screen base places them, from the store's records and first
// textures: images, buttons (up) and clips (first frame) at their dxX, dyY; texts and
// markers draw nothing.
std::shared_ptr<pyrel::Sprite> compose(const std::string& asset) {
    Manager& manager = Manager::instance();
    auto root = manager.getVirtualDisplayObjectByName(asset);
    if (!root) return nullptr;
    auto elements = root->getChildrenByName("form") ? root->getChildrenByName("form") : root;
    auto picture = std::make_shared<pyrel::Sprite>();
    for (const auto& element : elements->childrens()) {
        if (element->type() == VirtualDisplayObject::KIND_TEXT || element->className() == assetgen::ScreenSymbols::MARKER_CLASS) continue;
        const auto textures = manager.getTextures("", element->className());
        if (textures.empty()) continue;
        auto image = std::make_shared<pyrel::Image>(textures.front());
        image->setPosition(std::floor(element->dxX() + 0.5), std::floor(element->dyY() + 0.5));
        picture->addChild(image);
    }
    return picture;
}

class ScreenPictureTest : public testing::TestWithParam<ScreenPicture> {};

const std::vector<ScreenPicture> kPictures = {
    {"AssetFormMainMenu", {{384, 50, Hue::Violet}, {384, 160, Hue::Blue}, {44, 105, Hue::Blue}, {640, 216, Hue::Gold},
                           {350, 340, Hue::Violet}, {100, 1100, Hue::Red}}},
    {"AssetFormGame", {{700, 8, Hue::Violet}, {58, 45, Hue::Red}}},
    {"AssetFormSelectMode", {{70, 700, Hue::Violet}, {300, 470, Hue::Green}, {300, 1030, Hue::Red}, {662, 128, Hue::Red},
                             {90, 1160, Hue::Gold}, {400, 1150, Hue::Blue}}},
    {"AssetFormResult", {{662, 128, Hue::Red}, {120, 727, Hue::Green}, {640, 727, Hue::Orange}, {90, 1160, Hue::Gold},
                         {384, 420, Hue::Red}}},
    {"AssetFormLiveUpgrate", {{230, 765, Hue::Orange}, {330, 290, Hue::Red}, {450, 1050, Hue::Blue}}},
    {"AssetFormCrystalUpgrate", {{560, 440, Hue::Green}, {640, 1140, Hue::Violet}, {300, 1150, Hue::Blue}}},
    {"AssetFormFartune", {{384, 660, Hue::Gold}, {384, 420, Hue::Red}, {230, 1035, Hue::Orange}, {384, 345, Hue::Gold}}},
    {"AssetFormSettings", {{400, 570, Hue::Violet}, {490, 574, Hue::Green}, {230, 735, Hue::Orange}, {215, 450, Hue::Orange},
                           {384, 200, Hue::Blue}}},
    {"AssetFormCredits", {{384, 280, Hue::Gold}, {300, 800, Hue::Violet}}},
    {"AssetFormFacebookFriendsScore", {{384, 640, Hue::Violet}, {450, 1050, Hue::Blue}}},
    {"AssetFaceBookUserItem", {{400, 60, Hue::Blue}, {80, 80, Hue::Violet}}},
};

}  // namespace

// Each screen asset, composed from the store as the screen base will build it, shows its
// art where the layout puts it; checked at a few chosen points of the headless frame.
TEST_P(ScreenPictureTest, ShowsTheArtWhereTheLayoutPutsIt) {
    ASSERT_TRUE(test::startGameHeadless(768, 1364));
    auto picture = compose(GetParam().asset);
    ASSERT_NE(picture, nullptr);
    auto root = std::dynamic_pointer_cast<pyrel::DisplayObjectContainer>(ambrix::AmbrixGameFramework::instance().pyrel()->root());
    ASSERT_NE(root, nullptr);
    root->addChild(picture);
    test::pumpFrames(2);
    const auto pixels = platform::Runtime::instance().screen()->canvas().readPixels();
    ASSERT_TRUE(pixels);
    ASSERT_EQ(pixels->width, 768);
    for (const Probe& probe : GetParam().probes) {
        const std::size_t at = (static_cast<std::size_t>(probe.y) * pixels->width + probe.x) * 4;
        const int r = pixels->rgba[at], g = pixels->rgba[at + 1], b = pixels->rgba[at + 2];
        EXPECT_TRUE(isHue(r, g, b, probe.hue)) << "at (" << probe.x << ", " << probe.y << ") expected " << hueName(probe.hue)
                                               << ", saw " << r << "," << g << "," << b;
    }
    picture->removeFromParent(true);
}

INSTANTIATE_TEST_SUITE_P(Assets, ScreenPictureTest, testing::ValuesIn(kPictures),
                         [](const testing::TestParamInfo<ScreenPicture>& info) { return std::string(info.param.asset); });

// The settings take the toggle's first picture as "on" and its second as "off": a green
// track, then a grey one.
TEST_F(ScreenArtStore, ToggleShowsOnFirstAndOffSecond) {
    const auto toggle = Manager::instance().getTextures(game::GameFormDepositary::NAME, "AssetToggleSwitch");
    ASSERT_EQ(toggle.size(), 2u);
    auto root = std::dynamic_pointer_cast<pyrel::DisplayObjectContainer>(ambrix::AmbrixGameFramework::instance().pyrel()->root());
    ASSERT_NE(root, nullptr);
    auto on = std::make_shared<pyrel::Image>(toggle[0]);
    auto off = std::make_shared<pyrel::Image>(toggle[1]);
    off->setPosition(0, 100);
    root->addChild(on);
    root->addChild(off);
    test::pumpFrames(2);
    const auto pixels = platform::Runtime::instance().screen()->canvas().readPixels();
    ASSERT_TRUE(pixels);
    auto colourAt = [&pixels](int x, int y) {
        const std::size_t at = (static_cast<std::size_t>(y) * pixels->width + x) * 4;
        return std::array<int, 3>{pixels->rgba[at], pixels->rgba[at + 1], pixels->rgba[at + 2]};
    };
    // The track beside the knob: the knob stands right when on, left when off.
    const auto [onR, onG, onB] = colourAt(20, 30);
    const auto [offR, offG, offB] = colourAt(94, 130);
    EXPECT_TRUE(isHue(onR, onG, onB, Hue::Green)) << onR << "," << onG << "," << onB;
    EXPECT_LT(std::abs(offR - offG), 20) << "grey, not green: " << offR << "," << offG << "," << offB;
    EXPECT_FALSE(isHue(offR, offG, offB, Hue::Green));
    on->removeFromParent(true);
    off->removeFromParent(true);
}
