/*
 * Taps single piano tiles, or whole rounds where a tap reaches further, and pumps frames, then
 * reads back events, steps, crystals, debris and tween state. A tile is dressed by update() with a
 * kind from the fixture, or with an empty JSON object for an empty cell, and is then tapped at
 * stage coordinates. The store and the tweener are shared instances, so loops that build several
 * fields reset the singletons first. Checks on alpha and height depend on the exact number of
 * frames pumped before them.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "framework/core/AmbrixGameFramework.hpp"
#include "game/GameEngine.hpp"
#include "game/GameStore.hpp"
#include "game/games/Game.hpp"
#include "game/games/GameEvents.hpp"
#include "game/games/piano/GameBgElements.hpp"
#include "game/games/piano/GamePiano.hpp"
#include "game/games/piano/GameTile.hpp"
#include "game/games/piano/GameTiles.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/tween/Tweener.hpp"
#include "tests/game/piano/PlayFieldFixture.hpp"

using game::GameTile;
namespace events = game::GameEvents;

namespace {

// Tiles of four columns: 192 by 256.
constexpr double W = 192;
constexpr double H = 256;

// The tile stands at x 0, so a tap at (96, 128) meets its centre. A failed creation is recorded
// without ending the test, and the null pointer is returned.
std::shared_ptr<GameTile> makeTile(test::PlayFieldFixture& field, bool classic, bool direction = true, bool animate = false) {
    auto tile = GameTile::create(0, W, H, classic, direction, animate);
    EXPECT_NE(tile, nullptr);
    if (tile) field.stage->addChild(tile);
    return tile;
}

// The events a tile sends on itself, in order.
struct TileEvents {
    // Both listeners write through this, so the object has to stay where it was constructed.
    explicit TileEvents(GameTile& tile)
        : done(tile.addEventListener(events::GAME_PIANO_TILE_DONE, [this](const platform::Event&) { seen.push_back("done"); })),
          wrong(tile.addEventListener(events::GAME_PIANO_TILE_WRONG, [this](const platform::Event&) { seen.push_back("wrong"); })) {}
    // Declared ahead of the subscriptions: members are destroyed in reverse order, so the list
    // outlives both of them.
    std::vector<std::string> seen;
    platform::Subscription done;
    platform::Subscription wrong;
};

bool tweening(const std::shared_ptr<pyrel::DisplayObject>& node) { return tween::Tweener::instance().isTweening(node.get()); }

}  // namespace

// The hit quad starts at -51 and is 358 high, so it ends at 307: (358 - 256) / 2 = 51 beyond the
// cell at either end. The points lie one unit inside and outside these limits.
TEST(GameTile, AnswersOnItsCellAndThroughItsHitQuadOnlyWhileItHasASkin) {
    test::PlayFieldFixture field;
    auto tile = makeTile(field, false);
    ASSERT_NE(tile, nullptr);
    EXPECT_DOUBLE_EQ(tile->back()->height(), 358);
    EXPECT_DOUBLE_EQ(tile->back()->y(), -51);
    struct Case {
        double x, y;
        bool empty, filled;  // whether the tile answers the point
    };
    const auto filledKind = test::PlayFieldFixture::kind("house_a");
    // At (96, -50) the point is above the cell but inside the quad: the empty tile ignores it, the
    // filled one answers. At (193, 128) neither does, as the quad is no wider than the cell.
    for (const auto& c : {Case{96, -52, false, false}, Case{96, -50, false, true}, Case{96, 1, true, true},
                          Case{96, 255, true, true}, Case{96, 306, false, true}, Case{96, 308, false, false},
                          Case{193, 128, false, false}}) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        tile->update(nlohmann::json::object());
        EXPECT_EQ(tile->hitTest({c.x, c.y}) != nullptr, c.empty);
        tile->update(filledKind);
        EXPECT_EQ(tile->hitTest({c.x, c.y}) != nullptr, c.filled);
    }
}

// An empty cell is wrong in either kind of round, active row or not. Targets and bonuses are taken
// from both rows in an arcade round, but only from the active one in a classic round. A taken
// bonus counts a step and leaves debris like a target, yet sends no event.
TEST(GameTile, JudgesATapByRoundKindCellAndRow) {
    struct Case {
        const char* pack;  // "1" is a classic pack, "2" an arcade one; both have the crystal bonus
        const char* cell;  // "", a target, or "crystals"
        bool active;
        std::vector<std::string> events;
        std::uint32_t steps;
        double crystals;
        std::size_t debris;
        bool touchable;  // afterwards
        bool marker;     // the wrong-tap marker blinks
    };
    const std::vector<std::string> none, done{"done"}, wrong{"wrong"};
    const Case cases[] = {
        {"2", "", true, wrong, 0, 0, 0, false, true},
        {"2", "", false, wrong, 0, 0, 0, false, true},
        {"2", "car_a", true, done, 1, 0, 1, false, false},
        {"2", "car_a", false, done, 1, 0, 1, false, false},
        {"2", "crystals", true, none, 1, 25, 1, false, false},
        {"2", "crystals", false, none, 1, 25, 1, false, false},
        {"1", "", true, wrong, 0, 0, 0, false, true},
        {"1", "", false, wrong, 0, 0, 0, false, true},
        {"1", "house_a", true, done, 1, 0, 1, false, false},
        {"1", "house_a", false, none, 0, 0, 0, true, false},
        {"1", "crystals", true, none, 1, 25, 1, false, false},
        {"1", "crystals", false, none, 0, 0, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pack " << c.pack << ", cell '" << c.cell << "', " << (c.active ? "active" : "other") << " row");
        // Comes before the fixture, so that the field and the round are built on fresh singletons
        // and nothing carries over from the previous case.
        platform::Singletons::resetAll();
        test::PlayFieldFixture field(c.pack);
        auto round = field.startRound();
        ASSERT_NE(round, nullptr);
        ASSERT_NE(round->bgElements(), nullptr);
        auto tile = makeTile(field, round->classic());
        ASSERT_NE(tile, nullptr);
        tile->update(*c.cell ? test::PlayFieldFixture::kind(c.cell) : nlohmann::json::object());
        tile->setActivate(c.active);
        TileEvents seen(*tile);
        double crystals = game::GameStore::instance().getCrystals();

        field.tap(96, 128);
        EXPECT_EQ(seen.seen, c.events);
        EXPECT_EQ(round->currentSteps(), c.steps);
        EXPECT_EQ(game::GameStore::instance().getCrystals() - crystals, c.crystals);
        EXPECT_EQ(round->bgElements()->hits().size(), c.debris);
        EXPECT_EQ(tile->touchable(), c.touchable);
        // A taken tile gives up its clip for debris and an empty cell never had one; a target
        // refused in an inactive classic row keeps it.
        EXPECT_EQ(tile->animation() == nullptr, *c.cell == '\0' || c.debris == 1);

        // A second tap on a tile that has judged does nothing until it takes touches again.
        field.tap(96, 128);
        // Refused classic tiles are still touchable, so for them the second tap shows that the
        // refusal repeats.
        EXPECT_EQ(seen.seen, c.events);
        EXPECT_EQ(round->currentSteps(), c.steps);
        test::pumpFrames(20);
        EXPECT_DOUBLE_EQ(tile->substrate()->alpha(), c.marker ? 1 : 0) << "shows up after 10 frames, full after 20";
    }
}

// Row 0 spans y 852 to 1108 and row 1 y 596 to 852, so y 980 and y 700 hit one each. The first
// tap, in column 0, misses the target in column 1; after it both counters must stay at 1.
TEST(GameTile, ASecondWrongTapInTheSameLifeReportsNothing) {
    test::PlayFieldFixture field("1");
    auto round = field.startRound();
    ASSERT_NE(round, nullptr);
    field.stage->addChild(round);
    auto piano = std::dynamic_pointer_cast<game::GamePiano>(round->childAt(0));
    ASSERT_NE(piano, nullptr);
    ASSERT_NE(piano->tiles(), nullptr);
    int gameOvers = 0, wrongRows = 0;
    auto onOver = round->addEventListener(events::GAME_CHANGE_PIANO_GAME_OVER, [&](const platform::Event&) { ++gameOvers; });
    auto onWrong = piano->tiles()->addEventListener(events::GAME_PIANO_LINE_WRONG, [&](const platform::Event&) { ++wrongRows; });

    // Row 0 (y 852) holds its target in column 1; row 1 (y 596) in column 2.
    field.tap(96, 980);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_EQ(wrongRows, 1);
    field.tap(96, 980);   // the same cell
    field.tap(672, 700);  // an empty cell of the next row
    field.tap(288, 980);  // even the target: the round paused the field
    EXPECT_EQ(gameOvers, 1);
    EXPECT_EQ(wrongRows, 1);
    EXPECT_EQ(round->currentSteps(), 0u);
}

TEST(GameTile, ABombTapLeavesItsDebrisTwiceAndCrushesTheField) {
    test::PlayFieldFixture field("2");
    auto round = field.startRound();
    ASSERT_NE(round, nullptr);
    field.stage->addChild(round);
    auto tiles = std::dynamic_pointer_cast<game::GamePiano>(round->childAt(0))->tiles();
    ASSERT_NE(tiles, nullptr);
    // Random rows: with every draw 0.5 each row holds one target, in column 2.
    auto bomb = tiles->acitivatedLine()->tilesArray()[0];
    // The target is in column 2, so the bomb in column 0 replaces none and the debris total stays
    // predictable.
    bomb->update(test::PlayFieldFixture::kind("bomb"));

    field.tap(96, 980);
    const auto hits = round->bgElements()->hits();
    std::size_t onCell = 0;
    // The bomb's cell has its centre at x 96 and y 852 + 128 = 980; the row's target leaves its
    // debris in another column, so the position singles out the bomb's clips.
    for (const auto& clip : hits) onCell += clip->x() == 96 && clip->y() == 980 ? 1 : 0;
    EXPECT_EQ(onCell, 2u);
    EXPECT_EQ(hits.size(), tiles->n() + 2) << "every target of the field, and the bomb twice";
    // Only the tap itself is a step; the targets crushed along with the bomb add none.
    EXPECT_EQ(round->currentSteps(), 1u);
    for (const auto& row : tiles->tilesLineArray()) EXPECT_TRUE(row->isLineEmpty());
}

// Two empty cells, one classic and one arcade, blink after a wrong tap, while a classic target is
// set blinking directly and so needs no place on the stage.
TEST(GameTile, ContinueStopsTheBlinksOfAClassicTile) {
    test::PlayFieldFixture field("1");
    auto classic = makeTile(field, true);
    auto arcade = GameTile::create(W, W, H, false, true, false);
    field.stage->addChild(arcade);
    classic->update(nlohmann::json::object());
    arcade->update(nlohmann::json::object());
    auto target = GameTile::create(0, W, H, true, true, false);
    target->update(test::PlayFieldFixture::kind("house_a"));

    field.tap(96, 128);
    field.tap(W + 96, 128);
    target->blick2();
    // The marker is hidden for 10 frames and full at 20, so 15 frames stop in the middle of its
    // fade-in.
    test::pumpFrames(15);
    EXPECT_GT(classic->substrate()->alpha(), 0);
    EXPECT_LT(target->animation()->alpha(), 1);

    ambrix::AmbrixGameFramework::instance().dispatchEventWith(events::GAME_CONTINUE);
    test::pumpFrames(12);
    EXPECT_DOUBLE_EQ(classic->substrate()->alpha(), 0);
    EXPECT_FALSE(tweening(classic->substrate()));
    EXPECT_TRUE(classic->touchable());
    EXPECT_DOUBLE_EQ(target->animation()->alpha(), 1);
    EXPECT_FALSE(tweening(target->animation()));
    EXPECT_TRUE(tweening(arcade->substrate())) << "only classic tiles hear the continue";
    EXPECT_FALSE(arcade->touchable());
}

// One cycle takes 3 + 10 + 10 = 23 frames and peaks at 1.05 * 256 = 268.8. A blink ends one pulse
// and disposal another, while an untouched tile serves as the control.
TEST(GameTile, APulseEndsForGoodWithItsClipOrItsTile) {
    test::PlayFieldFixture field("1");  // a pack that pulses
    auto pulsing = GameTile::create(0, W, H, true, true, true);
    auto blinking = GameTile::create(W, W, H, true, true, true);
    auto dropped = GameTile::create(2 * W, W, H, true, true, true);
    // Every draw is 0.5: each cycle waits round(2.5) = 3 frames, swells over 10, shrinks over 10.
    for (const auto& tile : {pulsing, blinking, dropped}) tile->update(test::PlayFieldFixture::kind("house_a"));
    auto bonus = GameTile::create(3 * W, W, H, true, true, true);
    bonus->update(test::PlayFieldFixture::kind("crystals"));

    double highest = 0;
    for (int frame = 0; frame < 23; ++frame) {
        test::pumpFrames(1);
        highest = std::max(highest, pulsing->animation()->height());
    }
    EXPECT_DOUBLE_EQ(highest, 1.05 * H);
    EXPECT_DOUBLE_EQ(pulsing->animation()->height(), H);
    EXPECT_FALSE(tweening(bonus->animation())) << "bonus tiles never pulse";

    // The next cycle waits on the frame delay now: stopping it there must hold.
    blinking->blick2();
    // A pulse callback that held a shared pointer would keep the tile alive after the reset, and
    // the weak pointer would show it.
    std::weak_ptr<GameTile> gone = dropped;
    dropped->dispose();
    dropped.reset();
    EXPECT_TRUE(gone.expired());
    double blinkingHeight = blinking->animation()->height();
    highest = 0;
    double faintest = 1;
    // 40 frames outlast a full cycle of 23, so a pulse that survived its wait would show as a
    // change of height.
    for (int frame = 0; frame < 40; ++frame) {
        test::pumpFrames(1);
        highest = std::max(highest, pulsing->animation()->height());
        faintest = std::min(faintest, blinking->animation()->alpha());
        EXPECT_DOUBLE_EQ(blinking->animation()->height(), blinkingHeight);
    }
    EXPECT_DOUBLE_EQ(highest, 1.05 * H) << "the untouched tile goes on pulsing";
    EXPECT_DOUBLE_EQ(faintest, 0) << "the stopped one blinks";
}

// The clip is turned about the cell's centre, (96, 128), and keeps the cell's size. A change of
// direction leaves the present clip alone and takes effect at the next update().
TEST(GameTile, TargetsOfRowsRunningUpAreTurnedAndKeepTheirTurn) {
    test::PlayFieldFixture field("1");
    auto tile = makeTile(field, false, false);
    tile->update(test::PlayFieldFixture::kind("house_a"));
    EXPECT_DOUBLE_EQ(tile->animation()->rotation(), std::numbers::pi);
    EXPECT_DOUBLE_EQ(tile->animation()->x(), W / 2);
    EXPECT_DOUBLE_EQ(tile->animation()->y(), H / 2);
    EXPECT_DOUBLE_EQ(tile->animation()->width(), W);
    EXPECT_DOUBLE_EQ(tile->animation()->height(), H);
    EXPECT_TRUE(tile->animation()->isPlaying());
    tile->setDirection(true);
    EXPECT_DOUBLE_EQ(tile->animation()->rotation(), std::numbers::pi);
    tile->update(test::PlayFieldFixture::kind("house_b"));
    EXPECT_DOUBLE_EQ(tile->animation()->rotation(), 0);
}

// The tile is never activated, so in this classic pack the tap leaves house_a and crystals in
// place. The crush thus meets either a filled tile or an empty one whose marker is fading in.
TEST(GameTile, ACrushEmptiesTheTileWithoutAStep) {
    struct Case {
        const char* cell;
        std::size_t debris;
    };
    for (const auto& c : {Case{"", 0}, Case{"house_a", 1}, Case{"crystals", 1}}) {
        SCOPED_TRACE(c.cell);
        platform::Singletons::resetAll();
        test::PlayFieldFixture field("1");
        auto round = field.startRound();
        auto tile = makeTile(field, true);
        tile->update(*c.cell ? test::PlayFieldFixture::kind(c.cell) : nlohmann::json::object());
        TileEvents seen(*tile);
        field.tap(96, 128);  // the empty cell blinks its marker; the inactive row's targets stay
        test::pumpFrames(12);

        tile->crash(true);
        EXPECT_TRUE(tile->isEmpty());
        EXPECT_EQ(tile->bonus(), 0);
        EXPECT_EQ(tile->animation(), nullptr);
        EXPECT_FALSE(tile->touchable());
        EXPECT_DOUBLE_EQ(tile->substrate()->alpha(), 0);
        EXPECT_FALSE(tweening(tile->substrate()));
        EXPECT_EQ(round->bgElements()->hits().size(), c.debris);
        EXPECT_EQ(round->currentSteps(), 0u);
        // One "wrong" for the empty cell, from the tap, and an empty list for the others: the
        // crush sends neither event.
        EXPECT_EQ(seen.seen, std::vector<std::string>(*c.cell ? 0 : 1, "wrong"));
        tile->crash();
        EXPECT_EQ(round->bgElements()->hits().size(), c.debris) << "a crushed tile leaves nothing more";

        // Taking touches again, a crushed cell is an empty one.
        tile->pause(false);
        field.tap(96, 128);
        EXPECT_EQ(seen.seen.back(), "wrong");
    }
}
