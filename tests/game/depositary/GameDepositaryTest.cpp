/*
 * Loads the game's stores from the built asset tree through the manager and checks what they
 * serve, for three combinations of screen size and platform. The fixture does the loading in SetUp
 * and records progress and ready events, so the test body starts with everything loaded or with
 * `ready` still at zero. Expected sizes are in design units and stay the same for each edition;
 * the texture scale and the rebuild flag are what differ. The order in which the stores are handed
 * over matters and has a test of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "framework/depositary/AmbrixGameFrameworkAbstractAtlasDepositary.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "framework/depositary/VirtualDisplayObject.hpp"
#include "game/GameData.hpp"
#include "game/depositary/GameDepositary.hpp"
#include "game/depositary/GameFormDepositary.hpp"
#include "game/depositary/GameMediaDepositary.hpp"
#include "platform/files/FileSource.hpp"
#include "platform/loop/Runtime.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/HubStart.hpp"

namespace {

namespace fs = std::filesystem;
using Manager = ambrix::AmbrixGameFrameworkDepositaryManager;
using Kind = ambrix::AmbrixGameFrameworkDepositary::Kind;

// The hub to start and the outcome expected on it. A scale of 0.5 has two causes, a small screen
// or a rebuild, and `rebuilt` tells them apart.
struct Edition {
    const char* label;
    test::HubEdition hub;
    double scale;  // of the textures the play-field store ends up with
    bool rebuilt;  // from the half-size set, after the full-size set could not be made
};

void PrintTo(const Edition& edition, std::ostream* out) { *out << edition.label; }

// The game's own stores, loading the asset tree the build wrote beside the executable
// through the manager, as the start-up does, on a headless hub.
class GameStoresTest : public testing::TestWithParam<Edition> {
protected:
    // The order counts: the file source is set before the hub starts, and the listeners are
    // attached before the first store is added, or early progress events would be missed.
    void SetUp() override {
        platform::Runtime::instance().setFiles(
            std::make_unique<platform::DiskFileSource>(fs::path(HULVENOR_EXECUTABLE).parent_path() / "assets"));
        test::startPortraitHub(GetParam().hub);
        Manager& manager = Manager::instance();
        onProgress = manager.addEventListener(Manager::DEPOSITARY_PROGRESS, [this](const platform::Event& e) {
            // An event without a number is recorded as -1, which makes the comparison of the
            // progress list fail instead of passing unnoticed.
            progress.push_back(e.record().number("progress").value_or(-1));
        });
        onReady = manager.addEventListener(Manager::DEPOSITARY_READY, [this](const platform::Event&) { ++ready; });
        for (const ambrix::DepositaryClass& store : game::GameData::depositaries()) manager.add(store);
        // Stops at the first ready event and gives up after 200 frames, so a load that hangs ends
        // in a failed check on `ready` rather than an endless loop.
        for (int pass = 0; pass < 200 && ready == 0; ++pass) test::pumpFrames(1);
    }

    std::vector<double> progress;
    int ready = 0;
    platform::Subscription onProgress;
    platform::Subscription onReady;
};

TEST(GameData, HandsOverTheStoresInLoadingOrder) {
    std::vector<std::string> names;
    for (const ambrix::DepositaryClass& store : game::GameData::depositaries()) names.push_back(store.name);
    EXPECT_EQ(names, (std::vector<std::string>{"GameFormDepositary", "GameMediaDepositary", "GameFontDepositary",
                                              "GameDepositary"}));
}

TEST_P(GameStoresTest, LoadTheBuiltTreeAndServeThePlayFieldTheLayoutsAndTheSounds) {
    // Exactly one ready event; fatal, since the rest reads from loaded stores.
    ASSERT_EQ(ready, 1);
    // Four stores give steps of a quarter: the 0 at the start, then one value after each store.
    EXPECT_EQ(progress, (std::vector<double>{0, 0.25, 0.5, 0.75, 1}));

    Manager& manager = Manager::instance();
    // Fatal because front() and back() are used below; they are the screen art and the play-field
    // art, in loading order.
    ASSERT_EQ(manager.stores(Kind::Atlas).size(), 2u);
    const auto& screens = static_cast<const ambrix::AmbrixGameFrameworkAbstractAtlasDepositary&>(*manager.stores(Kind::Atlas).front());
    EXPECT_EQ(screens.name(), game::GameFormDepositary::NAME);
    EXPECT_EQ(screens.getAtlases().size(), 3u);
    EXPECT_EQ(screens.isRebuild(), GetParam().rebuilt);
    const auto close = manager.getTextures(game::GameFormDepositary::NAME, "AssetGameCloseBtn");
    ASSERT_EQ(close.size(), 2u);
    EXPECT_EQ(close.front()->width(), 96) << "design size whichever set loaded";
    EXPECT_EQ(close.front()->scale(), GetParam().scale);
    const auto& art = static_cast<const ambrix::AmbrixGameFrameworkAbstractAtlasDepositary&>(*manager.stores(Kind::Atlas).back());
    EXPECT_EQ(art.name(), game::GameDepositary::NAME);
    EXPECT_EQ(art.getAtlases().size(), 3u);
    EXPECT_EQ(art.isRebuild(), GetParam().rebuilt);
    EXPECT_NE(manager.store(Kind::Media, game::GameMediaDepositary::NAME), nullptr);
    EXPECT_TRUE(manager.stores(Kind::Other).empty()) << "the font store works in its constructor and is not kept";

    // A name prefix, the number of frames it should find and how many tiles fit across the 768
    // wide field.
    struct Sequence {
        const char* name;
        std::size_t frames;
        double columns;
    };
    // The last entry has tiles at 0.75 of the four-column size: 4 / 0.75 is 5.33 columns, so 768 /
    // 5.33 gives a width of 144 instead of 192.
    const Sequence sequences[] = {{"p1_skin_house_a_", 1, 4}, {"p1_skin_house_c_", 4, 4}, {"p4_skin_boat_b_", 1, 5},
                                  {"p6_skin_lab_b_", 4, 3},   {"bonus_skin_bomb_", 4, 4}, {"p5_die_rocket_a_", 7, 4 / 0.75}};
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        const auto textures = manager.getTextures(game::GameDepositary::NAME, sequence.name);
        ASSERT_EQ(textures.size(), sequence.frames);
        for (const auto& texture : textures) {
            // Design size is the tile cell's whichever set loaded.
            EXPECT_NEAR(texture->width(), 768 / sequence.columns, 1.01);
            // The tolerance covers whole-pixel rounding: five columns make a cell of 153.6 by
            // 204.8, which no whole-pixel texture matches exactly.
            EXPECT_NEAR(texture->height(), 1024 / sequence.columns, 1.01);
            EXPECT_EQ(texture->scale(), GetParam().scale);
            // The region is measured in pixels of the loaded page, the width in design units: a
            // 192 wide tile covers 192 pixels at scale 1 and 96 at scale 0.5.
            EXPECT_DOUBLE_EQ(texture->region().width, texture->width() * GetParam().scale);
        }
    }
    const auto marker = manager.getTexture(game::GameDepositary::NAME, "p1_tile_no");
    ASSERT_NE(marker, nullptr);
    // One cell of the four-column grid, 768 / 4.
    EXPECT_EQ(marker->width(), 192);
    const auto strip = manager.getTextures(game::GameDepositary::NAME, "p2_bg_");
    ASSERT_EQ(strip.size(), 1u);
    // A background strip spans the full design width.
    EXPECT_EQ(strip.front()->width(), 768);

    // Layout records come from the screen-art store alone; a name no asset bears answers nothing.
    const auto menu = manager.getVirtualDisplayObjectByName("AssetFormMainMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->className(), "AssetFormMainMenu");
    EXPECT_NE(menu->getChildrenByName("form"), nullptr);
    EXPECT_EQ(manager.getVirtualDisplayObjectByName("AssetFormHelp"), nullptr);

    const auto boom = manager.getMedia(game::GameMediaDepositary::NAME, "AssetBoom");
    ASSERT_NE(boom, nullptr);
    EXPECT_FALSE(boom->buffer->empty());
}

// A full-size screen loads the full-size PNG set; a half-size one the half-size set.
// iOS asks for the compressed full-size files, which this platform cannot make into
// textures, so the store rebuilds from the half-size PNG set.
INSTANTIATE_TEST_SUITE_P(Editions, GameStoresTest,
                         testing::Values(Edition{"desktop", {"no_border", 768, 1364}, 1, false},
                                         Edition{"small_screen", {"no_border", 384, 682}, 0.5, false},
                                         Edition{"ios", {"no_border", 768, 1364, "Desktop", "IOS 1,0,0,0", "iPhone OS"}, 0.5, true}),
                         [](const testing::TestParamInfo<Edition>& info) { return std::string(info.param.label); });

}  // namespace
