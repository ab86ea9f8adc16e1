#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "game/games/GameEvents.hpp"
#include "game/games/piano/GameBgElements.hpp"
#include "game/games/piano/GameTiles.hpp"
#include "platform/core/Singletons.hpp"
#include "tests/game/piano/PlayFieldFixture.hpp"

using game::GameTiles;
using game::GameTilesLine;
namespace events = game::GameEvents;

namespace {

std::shared_ptr<GameTiles> makeTiles(bool direction) {
    auto tiles = GameTiles::create(direction);
    EXPECT_NE(tiles, nullptr);
    return tiles;
}

// The kind key of each tile of the row ("" for an empty tile), found by its skin.
std::vector<std::string> keys(const GameTilesLine& row) {
    std::vector<std::string> found;
    auto kinds = game::GameEngine::instance().getCurrentPack()->tilesSet();
    for (const auto& tile : row.tilesArray()) {
        std::string key;
        for (const auto& [name, kind] : kinds.items()) {
            if (!tile->skin().empty() && kind.value("skin", "") == tile->skin()) key = name;
        }
        found.push_back(key);
    }
    return found;
}

// The stack is one contiguous column in the list's order of arrival.
void expectContiguous(const GameTiles& tiles) {
    const auto& rows = tiles.tilesLineArray();
    for (std::size_t k = 1; k < rows.size(); ++k) {
        double step = tiles.direction() ? rows[k - 1]->y() - rows[k]->y() : rows[k]->y() - rows[k - 1]->y();
        EXPECT_NEAR(step, tiles.lineHeight(), 1e-9) << "row " << k;
    }
}

// The rows are drawn in the order of arrival, the nearest to the exit edge on top.
void expectDrawnInOrderOfArrival(const GameTiles& tiles) {
    const auto& rows = tiles.tilesLineArray();
    const auto& lines = *tiles.lines();
    ASSERT_EQ(lines.numChildren(), rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) EXPECT_EQ(lines.childAt(rows.size() - 1 - k), rows[k]) << "row " << k;
}

// Counts one event sent on the line manager, keeping the last `dy`.
struct Counter {
    Counter(GameTiles& tiles, const char* type)
        : subscription(tiles.addEventListener(type, [this](const platform::Event& e) {
              ++count;
              dy = e.record().number(events::DY).value_or(NAN);
          })) {}
    int count = 0;
    double dy = NAN;
    platform::Subscription subscription;
};

}  // namespace

TEST(GameTiles, BuildsTheStackOneRowInsideTheExitEdge) {
    test::PlayFieldFixture field("1");
    ASSERT_DOUBLE_EQ(ambrix::AmbrixGameFrameworkAddons::instance().top(), 0);
    ASSERT_DOUBLE_EQ(ambrix::AmbrixGameFrameworkAddons::instance().bottom(), 1364);
    for (bool down : {true, false}) {
        SCOPED_TRACE(down ? "down" : "up");
        auto tiles = makeTiles(down);
        ASSERT_NE(tiles, nullptr);
        EXPECT_DOUBLE_EQ(tiles->lineHeight(), 256);
        ASSERT_EQ(tiles->n(), 10u);
        EXPECT_EQ(tiles->amountLines(), 10u);
        const auto& rows = tiles->tilesLineArray();
        for (std::size_t k = 0; k < rows.size(); ++k) {
            EXPECT_DOUBLE_EQ(rows[k]->y(), down ? 852.0 - 256.0 * static_cast<double>(k) : 256.0 + 256.0 * static_cast<double>(k));
            EXPECT_EQ(rows[k]->activate(), k == 0);
        }
        // Sequence numbers follow the order of arrival: the pack's authored rows 0 to 3.
        EXPECT_EQ(keys(*rows[0]), (std::vector<std::string>{"", "house_a", "", ""}));
        EXPECT_EQ(keys(*rows[2]), (std::vector<std::string>{"house_c", "", "", ""}));
        EXPECT_EQ(keys(*rows[3]), (std::vector<std::string>{"", "", "", "house_a"}));
        EXPECT_EQ(tiles->acitivatedLine(), rows[0]);
        EXPECT_DOUBLE_EQ(rows[0]->tilesArray()[1]->animation()->rotation(), down ? 0 : std::numbers::pi);
        expectContiguous(*tiles);
        expectDrawnInOrderOfArrival(*tiles);
    }
}

TEST(GameTiles, RecyclesByTheStackHeightAndDressesRowsBySequenceNumber) {
    struct Case {
        const char* pack;
        std::uint64_t sequence;
        std::vector<std::string> keys;
    };
    // Every draw is 0.5: a random row holds the middle target key in column ⌊columns / 2⌋,
    // and pack 1's bonus rows (bonus index a multiple of 9) the spin in column 0.
    const Case cases[] = {
        {"1", 8, {"", "", "house_b", ""}},       // built at construction: bonus index 1
        {"1", 10, {"", "", "house_b", ""}},      // the first recycled row, no authored row "10"
        {"1", 17, {"spin", "", "house_b", ""}},  // bonus index 18
        {"6", 11, {"", "lab_b", ""}},
        {"6", 12, {"", "crystals", ""}},  // the authored row "12"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pack " << c.pack << ", row " << c.sequence);
        platform::Singletons::resetAll();
        test::PlayFieldFixture field(c.pack);
        auto tiles = makeTiles(true);
        ASSERT_NE(tiles, nullptr);
        if (c.sequence < tiles->n()) {
            EXPECT_EQ(keys(*tiles->tilesLineArray()[c.sequence]), c.keys);
            continue;
        }
        const double step = 0.75 * tiles->lineHeight();
        while (tiles->amountLines() <= c.sequence) {
            std::uint64_t before = tiles->amountLines();
            double farthest = tiles->tilesLineArray().back()->y();
            tiles->udpateSpeed(step, true);
            expectContiguous(*tiles);
            expectDrawnInOrderOfArrival(*tiles);
            if (tiles->amountLines() == before) continue;
            ASSERT_EQ(tiles->amountLines(), before + 1) << "one row per update at this speed";
            // The recycled row lands one row height beyond the far end of the stack.
            EXPECT_NEAR(tiles->tilesLineArray().back()->y(), farthest + step - tiles->lineHeight(), 1e-9);
        }
        EXPECT_EQ(keys(*tiles->tilesLineArray().back()), c.keys);
    }
}

TEST(GameTiles, RecyclesOnlyOnceARowIsOneRowHeightBeyondTheDesignArea) {
    test::PlayFieldFixture field("1");
    auto tiles = makeTiles(true);
    ASSERT_NE(tiles, nullptr);
    auto first = tiles->tilesLineArray().front();
    for (int i = 0; i < 4; ++i) tiles->udpateSpeed(192, true);
    EXPECT_DOUBLE_EQ(first->y(), 1620);
    EXPECT_EQ(tiles->amountLines(), 10u);
    tiles->udpateSpeed(0.5, false);
    EXPECT_EQ(tiles->amountLines(), 10u) << "no recycling without correct";
    tiles->udpateSpeed(0, true);
    EXPECT_EQ(tiles->amountLines(), 10u) << "nor with an amount of 0";
    tiles->udpateSpeed(-0.5, false);
    tiles->udpateSpeed(0.5, true);
    EXPECT_DOUBLE_EQ(first->y(), -939.5);
    EXPECT_EQ(tiles->amountLines(), 11u);
    EXPECT_EQ(tiles->tilesLineArray().back(), first);
}

TEST(GameTiles, TheActiveRowLeavingTheScreenReportsTheShiftThatBringsItBack) {
    struct Case {
        bool down;
        std::vector<double> inView;  // moves that keep the active row in view
        double out;                  // the move that takes it out
        double dy;
        double rest;  // where the pull-back leaves it
    };
    for (const auto& c : {Case{true, {254, 254}, 10, -262, 1108}, Case{false, {-256, -256}, -1, 257, 0}}) {
        SCOPED_TRACE(c.down ? "down" : "up");
        platform::Singletons::resetAll();
        test::PlayFieldFixture field("1");
        auto tiles = makeTiles(c.down);
        ASSERT_NE(tiles, nullptr);
        Counter out(*tiles, events::GAME_PIANO_LINE_OUT_OF_SCREEN);
        auto row = tiles->acitivatedLine();
        for (double move : c.inView) tiles->udpateSpeed(move, true);
        EXPECT_EQ(out.count, 0);
        tiles->udpateSpeed(c.out, true);
        EXPECT_EQ(out.count, 1);
        EXPECT_DOUBLE_EQ(out.dy, c.dy);
        tiles->udpateSpeed(c.out, true);
        EXPECT_EQ(out.count, 1) << "reported once";

        // The round's pull-back: ten equal parts, without recycling or re-ordering.
        auto order = tiles->lines()->children();
        for (int i = 0; i < 10; ++i) tiles->udpateSpeed((c.dy - c.out) / 10, false);
        EXPECT_NEAR(row->y(), c.rest, 1e-9);
        EXPECT_EQ(tiles->lines()->children(), order);
        EXPECT_EQ(tiles->amountLines(), 10u);
        EXPECT_EQ(out.count, 1);
    }
}

TEST(GameTiles, ADirectionChangeOnTheBusCrushesEveryTargetAndReordersTheStack) {
    test::PlayFieldFixture field("2");  // random rows: one target each
    auto tiles = makeTiles(true);
    ASSERT_NE(tiles, nullptr);
    Counter out(*tiles, events::GAME_PIANO_LINE_OUT_OF_SCREEN);

    ambrix::AmbrixGameFramework::instance().dispatchEventWith(events::GAME_CHANGE_PIANO_DIRECTION, false,
                                                              platform::EventData{{events::DIRECTION, false}});
    EXPECT_FALSE(tiles->direction());
    EXPECT_EQ(tiles->acitivatedLine(), nullptr);
    for (const auto& row : tiles->tilesLineArray()) {
        EXPECT_TRUE(row->isLineEmpty());
        EXPECT_FALSE(row->activate());
        for (const auto& tile : row->tilesArray()) EXPECT_FALSE(tile->touchable());
    }
    EXPECT_DOUBLE_EQ(tiles->tilesLineArray().front()->y(), 852 - 9 * 256) << "the highest row now arrives first";
    expectContiguous(*tiles);

    // Moving up, the four rows above -512 go to the far end, below the stack, dressed for
    // the new direction; the nearest of them becomes the active row.
    tiles->udpateSpeed(-1, true);
    EXPECT_EQ(tiles->amountLines(), 14u);
    expectContiguous(*tiles);
    expectDrawnInOrderOfArrival(*tiles);
    auto active = tiles->acitivatedLine();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active, tiles->tilesLineArray()[6]);
    EXPECT_DOUBLE_EQ(active->y(), -1452 - 1 + 2560);
    EXPECT_DOUBLE_EQ(active->tilesArray()[2]->animation()->rotation(), std::numbers::pi);
    EXPECT_EQ(out.count, 0) << "a stack of empty rows never ends a life";
}

TEST(GameTiles, OverlappingHitAreasGoToTheRowDrawnOnTopAlsoOnATurnedField) {
    // Rows 0 (y 852) and 1 (y 596) meet at y 852; a tile with a skin answers 51 beyond its cell.
    struct Case {
        double x, y;  // field coordinates
        const char* taken;
    };
    const Case cases[] = {
        {288, 830, "row 0 column 1"},  // row 1's cell, row 0's hit quad
        {288, 790, "row 1 column 1"},  // beyond row 0's hit quad
        {480, 830, "row 1 column 2"},  // row 0's tile there is empty: no hit quad
        {480, 880, "row 0 column 2"},  // row 0's cell, over row 1's hit quad
    };
    test::PlayFieldFixture field("2");  // arcade: every row takes taps
    auto stand = std::make_shared<pyrel::Sprite>();
    stand->setPivotX(384);
    stand->setPivotY(682);
    stand->setPosition(384, 682);
    field.stage->addChild(stand);
    auto tiles = makeTiles(true);
    ASSERT_NE(tiles, nullptr);
    stand->addChild(tiles);
    auto row0 = tiles->tilesLineArray()[0], row1 = tiles->tilesLineArray()[1];
    std::vector<std::string> taken;
    std::vector<platform::Subscription> listening;
    for (auto [name, row] : {std::pair{"row 0", row0}, std::pair{"row 1", row1}}) {
        for (std::size_t c = 0; c < 4; ++c) {
            std::string who = std::string(name) + " column " + std::to_string(c);
            for (const char* type : {events::GAME_PIANO_TILE_DONE, events::GAME_PIANO_TILE_WRONG}) {
                listening.push_back(row->tilesArray()[c]->addEventListener(
                    type, [&taken, who](const platform::Event&) { taken.push_back(who); }));
            }
        }
    }
    for (double angle : {0.0, std::numbers::pi}) {
        stand->setRotation(angle);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "angle " << angle << ", (" << c.x << ", " << c.y << ")");
            for (const auto& row : {row0, row1}) {
                for (const auto& tile : row->tilesArray()) tile->update(nlohmann::json::object());
            }
            row0->tilesArray()[1]->update(test::PlayFieldFixture::kind("car_a"));
            row1->tilesArray()[1]->update(test::PlayFieldFixture::kind("car_b"));
            row1->tilesArray()[2]->update(test::PlayFieldFixture::kind("car_a"));
            // Drawn the wrong way round, until a correcting update (even of 0) restores the order.
            tiles->lines()->moveToTop(row1.get());
            tiles->udpateSpeed(0, true);
            EXPECT_DOUBLE_EQ(row0->y(), 852);

            taken.clear();
            platform::Point stagePoint = angle == 0 ? platform::Point{c.x, c.y} : platform::Point{768 - c.x, 1364 - c.y};
            field.tap(stagePoint.x, stagePoint.y);
            EXPECT_EQ(taken, std::vector<std::string>{c.taken});
        }
    }
}

TEST(GameTiles, ReportsRowsDoneAndWrongAndChoosesTheNextActiveRow) {
    struct Case {
        const char* pack;
        double x, y;  // the tap, on an upright field
        const char* event;
        int active;  // index of the active row afterwards in the order of arrival, -1: none
    };
    const Case cases[] = {
        {"1", 288, 980, events::GAME_PIANO_LINE_DONE, 1},   // classic: the active row's target
        {"2", 480, 468, events::GAME_PIANO_LINE_DONE, 0},   // arcade: the target of row 2
        {"1", 96, 980, events::GAME_PIANO_LINE_WRONG, -1},  // the active row's empty cell
        {"1", 672, 468, events::GAME_PIANO_LINE_WRONG, 0},  // an empty cell of an inactive row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pack " << c.pack << ", (" << c.x << ", " << c.y << ")");
        platform::Singletons::resetAll();
        test::PlayFieldFixture field(c.pack);
        auto tiles = makeTiles(true);
        ASSERT_NE(tiles, nullptr);
        field.stage->addChild(tiles);
        Counter done(*tiles, events::GAME_PIANO_LINE_DONE), wrong(*tiles, events::GAME_PIANO_LINE_WRONG);
        field.tap(c.x, c.y);
        EXPECT_EQ(done.count, c.event == events::GAME_PIANO_LINE_DONE ? 1 : 0);
        EXPECT_EQ(wrong.count, c.event == events::GAME_PIANO_LINE_WRONG ? 1 : 0);
        const auto& rows = tiles->tilesLineArray();
        for (std::size_t k = 0; k < rows.size(); ++k) EXPECT_EQ(rows[k]->activate(), static_cast<int>(k) == c.active) << "row " << k;
    }
}

TEST(GameTiles, ACrushEmptiesEveryTileAndLeavesDebrisThroughTheRound) {
    test::PlayFieldFixture field("2");
    auto round = field.startRound();
    ASSERT_NE(round, nullptr);
    auto tiles = makeTiles(true);  // reports to the round made before it
    ASSERT_NE(tiles, nullptr);
    field.stage->addChild(tiles);
    tiles->tilesLineArray()[0]->tilesArray()[0]->update(test::PlayFieldFixture::kind("slow"));
    Counter wrong(*tiles, events::GAME_PIANO_LINE_WRONG);

    tiles->crash(true);
    EXPECT_EQ(round->bgElements()->hits().size(), tiles->n() + 1) << "one target per row and the bonus";
    EXPECT_EQ(round->currentSteps(), 0u);
    EXPECT_EQ(tiles->acitivatedLine(), nullptr);
    for (const auto& row : tiles->tilesLineArray()) {
        for (const auto& tile : row->tilesArray()) {
            EXPECT_TRUE(tile->isEmpty());
            EXPECT_EQ(tile->animation(), nullptr);
            EXPECT_FALSE(tile->touchable());
        }
    }
    field.tap(480, 980);
    EXPECT_EQ(wrong.count, 0) << "crushed tiles take no touches";

    // Resumed, a crushed target's cell is an empty cell.
    tiles->pause(false);
    field.tap(480, 980);
    EXPECT_EQ(wrong.count, 1);
    EXPECT_EQ(round->currentSteps(), 0u);
}
