/*
 * Checks the page that lays the listed games out as a grid of tiles over a centred background. The
 * world feeds the module a list, the page builds its tiles from it, and the tests read back the
 * tiles' ids, marks and positions. A page made before the list arrives has its frame at once and
 * fills the grid a single time when the list comes, unless it was disposed first. Closing goes the
 * other way, from the button through the module's seen marks to the page's own event.
 */
#include "framework/view/AmbrixMoreGamesSprite.hpp"

#include <gtest/gtest.h>

#include "tests/framework/view/MoreGamesViewWorld.hpp"
#include "tests/support/CaseName.hpp"

namespace {

using ambrix::AmbrixMoreGamesSprite;
using test::MoreGamesViewWorld;
namespace Art = test::Art;

// Lists the tiles in the page's order, with "^" after the id of an update, so one comparison
// checks order, selection and mark together: {"com.test.game^", "b", "a"}.
std::vector<std::string> tileIds(const AmbrixMoreGamesSprite& page) {
    std::vector<std::string> ids;
    for (const auto& tile : page.items()) ids.push_back(tile->game().id() + (tile->update() ? "^" : ""));
    return ids;
}

class MoreGamesPage : public testing::Test {
protected:
    MoreGamesViewWorld world;
};

struct GridCase {
    const char* name;
    bool landscape;
    // The grid's capacity, rows times columns: 4 * 6 = 24 in landscape, 5 * 4 = 20 in portrait.
    std::size_t shown;
    std::size_t columns;
    // The origin is the first tile's offset from the background's corner; the steps are the
    // distances from one tile to the next.
    double originX, originY, columnStep, rowStep;
    double backgroundWidth, backgroundHeight;
};

class MoreGamesPageGrid : public MoreGamesPage, public testing::WithParamInterface<GridCase> {};

// 30 games fill the grid up to its size; each tile sits on its column and row from the
// background's corner, 3 below the layout's rows.
TEST_P(MoreGamesPageGrid, ShowsTheFirstGamesInRowsFromTheBackgroundsCorner) {
    const GridCase& grid = GetParam();
    // More games than either grid holds, so the limit is what decides the number of tiles.
    world.loadGames(MoreGamesViewWorld::numberedGames(30));
    auto page = std::make_shared<AmbrixMoreGamesSprite>(grid.landscape);

    ASSERT_EQ(page->items().size(), grid.shown);
    ASSERT_TRUE(page->background());
    // Centred in the 768 x 1364 hub: the portrait background of 624 x 1000 starts at 72, 182.
    const double left = (768 - grid.backgroundWidth) / 2;
    const double top = (1364 - grid.backgroundHeight) / 2;
    EXPECT_DOUBLE_EQ(page->background()->x(), left);
    EXPECT_DOUBLE_EQ(page->background()->y(), top);
    // The list comes last game first.
    EXPECT_EQ(page->items().front()->game().id(), "game29");
    // The ends of the first row, the start of the second and the last tile, where a wrong wrap
    // would show. In portrait these are 0, 3, 4 and 19; tile 19 is in column 3, row 4, so x = 72 +
    // 72 + 3 * 160 = 624 and y = 3 + 182 + 76 + 4 * 192 = 1029.
    for (std::size_t i : {std::size_t{0}, grid.columns - 1, grid.columns, grid.shown - 1}) {
        SCOPED_TRACE(i);
        const auto& tile = *page->items()[i];
        EXPECT_DOUBLE_EQ(tile.x(), left + grid.originX + static_cast<double>(i % grid.columns) * grid.columnStep);
        EXPECT_DOUBLE_EQ(tile.y(), 3 + top + grid.originY + static_cast<double>(i / grid.columns) * grid.rowStep);
        EXPECT_EQ(tile.parent(), page.get());
        EXPECT_TRUE(tile.button());  // ini() has built it
    }
    EXPECT_EQ(page->items().back()->y(), page->items()[grid.shown - grid.columns]->y());  // a full last row
    page->dispose();
}

INSTANTIATE_TEST_SUITE_P(Orientations, MoreGamesPageGrid,
                         testing::Values(GridCase{"Landscape24In4RowsOf6", true, 24, 6, 48, 65, 156, 176, Art::BG1_W,
                                                  Art::BG1_H},
                                         GridCase{"Portrait20In5RowsOf4", false, 20, 4, 72, 76, 160, 192, Art::BG2_W,
                                                  Art::BG2_H}),
                         [](const auto& info) { return test::caseName(info.param.name); });

struct OwnRowCase {
    const char* name;
    const char* listedVersion;
    // Expected tiles in the form tileIds() gives.
    std::vector<std::string> tiles;
};

class MoreGamesPageOwnRow : public MoreGamesPage, public testing::WithParamInterface<OwnRowCase> {};

// This game's own entry shows only as an update, and then first with the update mark.
TEST_P(MoreGamesPageOwnRow, ShowsThisGameOnlyAsAnUpdateAndThenFirst) {
    const OwnRowCase& c = GetParam();
    // This game stands in the middle of the list, so reversing the list alone would not bring it
    // to the front.
    world.loadGames({{"a"}, {MoreGamesViewWorld::appName(), c.listedVersion}, {"b"}});
    auto page = std::make_shared<AmbrixMoreGamesSprite>();
    EXPECT_EQ(tileIds(*page), c.tiles);
    page->dispose();
}

INSTANTIATE_TEST_SUITE_P(
    Versions, MoreGamesPageOwnRow,
    testing::Values(OwnRowCase{"SameVersionIsLeftOut", "1.0", {"b", "a"}},
                    OwnRowCase{"OlderVersionIsLeftOut", "0.9", {"b", "a"}},
                    OwnRowCase{"NewerVersionComesFirstMarked", "1.1", {"com.test.game^", "b", "a"}}),
    [](const auto& info) { return test::caseName(info.param.name); });

TEST_F(MoreGamesPage, ShowsItsFrameAtOnceAndFillsTheGridWhenTheModuleHasItsList) {
    world.holdList({{"a"}, {"b"}});
    // With a list already there the page would fill at once, and the wait would go untested.
    ASSERT_FALSE(MoreGamesViewWorld::module().initialized());
    auto page = std::make_shared<AmbrixMoreGamesSprite>(false);

    EXPECT_TRUE(page->items().empty());
    ASSERT_TRUE(page->background() && page->closeButton());
    // Child 0 is the lowest layer, so the dimming lies behind the rest of the page.
    auto* dim = dynamic_cast<pyrel::Quad*>(page->childAt(0).get());
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->color(), AmbrixMoreGamesSprite::DIM_COLOR);
    EXPECT_DOUBLE_EQ(dim->width(), 768);
    EXPECT_DOUBLE_EQ(dim->height(), 1364);
    auto& hub = MoreGamesViewWorld::hub();
    // Placed by the hub's edges and not by the background's: 50 wide and 10 in from the right
    // makes x the right edge less 60.
    EXPECT_DOUBLE_EQ(page->closeButton()->x(), hub.right() - Art::CLOSE_W - 10);
    EXPECT_DOUBLE_EQ(page->closeButton()->y(), hub.top() + 10);
    EXPECT_EQ(world.analytics.back(), "moregames_show");

    world.releaseList();
    EXPECT_EQ(tileIds(*page), (std::vector<std::string>{"b", "a"}));
    // Only once: a later list leaves the grid alone.
    world.loadGames({{"c"}});
    EXPECT_EQ(page->items().size(), 2u);
    page->dispose();
}

TEST_F(MoreGamesPage, DisposedPageNoLongerWaitsForTheList) {
    world.holdList({{"a"}});
    auto page = std::make_shared<AmbrixMoreGamesSprite>();
    page->dispose();
    world.releaseList();
    EXPECT_TRUE(page->items().empty());
    EXPECT_EQ(page->numChildren(), 0u);
}

TEST_F(MoreGamesPage, ClosingMarksEveryGameSeenAndSendsClose) {
    world.loadGames({{"a"}, {"b"}});
    // Both games must start as unseen, or the zero after closing would prove nothing.
    ASSERT_EQ(MoreGamesViewWorld::module().amount_notifications(), 2u);
    auto page = std::make_shared<AmbrixMoreGamesSprite>();
    int closes = 0;
    auto onClose = page->addEventListener(AmbrixMoreGamesSprite::CLOSE, [&](const platform::Event&) {
        // Seen before the owner hears of the close.
        EXPECT_EQ(MoreGamesViewWorld::module().amount_notifications(), 0u);
        ++closes;
    });

    // Sends the button's event directly, so no touch has to be played.
    page->closeButton()->dispatchEventWith(pyrel::Button::TRIGGERED);
    EXPECT_EQ(closes, 1);
    // active() is the seen mark of a single game, checked here besides the module's count.
    for (const auto& game : MoreGamesViewWorld::module().games()) EXPECT_TRUE(game.active()) << game.id();
    page->dispose();
}

}  // namespace
