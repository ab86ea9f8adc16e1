/*
 * Exercises one row of piano tiles on its own: how it is dressed from an authored list or from
 * random draws, when it is done or wrong, and when it has left the screen. Done and wrong arrive
 * as events after taps, so those rows are put on the stage; leaving is the return value of
 * update(), so those rows are only moved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameEngine.hpp"
#include "game/games/GameEvents.hpp"
#include "game/games/piano/GameTilesLine.hpp"
#include "tests/game/piano/PlayFieldFixture.hpp"

using game::GameTilesLine;
namespace events = game::GameEvents;

namespace {

// The skin of each tile of the row, "" for an empty one.
std::vector<std::string> skins(const GameTilesLine& row) {
    std::vector<std::string> names;
    for (const auto& tile : row.tilesArray()) names.push_back(tile->skin());
    return names;
}

// at() throws when a kind has no skin, so the test fails instead of comparing with "", which
// stands for an empty tile.
std::string skinOf(const std::string& key) { return test::PlayFieldFixture::kind(key).at("skin").get<std::string>(); }

// The row's reports, in order.
struct RowEvents {
    // The listeners write through this, so the object must not be moved; the list is declared
    // first and outlives both subscriptions.
    explicit RowEvents(GameTilesLine& row)
        : done(row.addEventListener(events::GAME_PIANO_LINE_DONE, [this](const platform::Event&) { seen.push_back("done"); })),
          wrong(row.addEventListener(events::GAME_PIANO_LINE_WRONG, [this](const platform::Event&) { seen.push_back("wrong"); })) {}
    std::vector<std::string> seen;
    platform::Subscription done;
    platform::Subscription wrong;
};

}  // namespace

// The position in the list is the column. Missing entries leave their tiles empty, and entries
// past the fourth are dropped: of the five names, the last house_c goes nowhere.
TEST(GameTilesLine, AuthoredRowsNameKindsByColumnAndLeaveLooseFalseEntriesEmpty) {
    test::PlayFieldFixture field("1");
    const std::string a = skinOf("house_a"), b = skinOf("house_b"), c = skinOf("house_c"), crystals = skinOf("crystals");
    struct Case {
        const char* row;
        std::vector<std::string> skins;
    };
    for (const auto& k : {Case{R"(["", "house_a", 0, null])", {"", a, "", ""}}, Case{R"([false, "house_b"])", {"", b, "", ""}},
                          Case{R"([])", {"", "", "", ""}},
                          Case{R"(["house_c", "crystals", "house_a", "house_b", "house_c"])", {c, crystals, a, b}}}) {
        SCOPED_TRACE(k.row);
        auto row = GameTilesLine::create(0, -256, 1364, nlohmann::json::parse(k.row), true, false);
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->tilesArray().size(), 4u);
        EXPECT_EQ(skins(*row), k.skins);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(row->tilesArray()[i]->x(), 192.0 * static_cast<double>(i));
    }
    auto bonusOnly = GameTilesLine::create(0, -256, 1364, nlohmann::json::parse(R"([0, "crystals"])"), true, false);
    EXPECT_TRUE(bonusOnly->isLineEmpty()) << "a bonus never makes a row non-empty";
}

// A draw picks by its share of the choices: 0.99 of four columns is the last, 0.5 of three keys is
// house_b. At index 9, draws 0.0, 0.5, 0.99, 0.99 put house_b in column 0 and spin in column 2,
// the second of the two columns allowed. Index 0 counts as periodic too.
TEST(GameTilesLine, RandomRowsHoldOneTargetAndOnEveryPeriodicRowABonusBesideIt) {
    // Pack 1: four columns, targets house_a, house_b, house_c, bonuses crystals and spin
    // every 9th row. Draws: target column, target key, then bonus column and bonus key.
    test::PlayFieldFixture field("1");
    const std::string a = skinOf("house_a"), b = skinOf("house_b"), c = skinOf("house_c");
    const std::string crystals = skinOf("crystals"), spin = skinOf("spin");
    struct Case {
        double index;
        std::initializer_list<double> draws;
        std::vector<std::string> skins;
    };
    const Case cases[] = {
        {1, {0.0, 0.0}, {a, "", "", ""}},
        {10, {0.99, 0.5, 0.0, 0.0}, {"", "", "", b}},
        {9, {0.0, 0.0, 0.0, 0.0}, {a, crystals, "", ""}},
        {9, {0.0, 0.5, 0.99, 0.99}, {b, "", spin, ""}},  // with the target in column 0: column 1 or 2
        {18, {0.99, 0.99, 0.0, 0.0}, {crystals, "", "", c}},
        {27, {0.99, 0.0, 0.99, 0.5}, {"", spin, "", a}},  // with the target in column 3: column 0 or 1
        {36, {0.5, 0.0, 0.0, 0.0}, {"", "", a, crystals}},  // right of the target in column 2: the last column
        {0, {0.25, 0.0, 0.0, 0.0}, {"", a, crystals, ""}},
    };
    auto row = GameTilesLine::create(0, -256, 1364, nullptr, true, false);
    ASSERT_NE(row, nullptr);
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "bonus index " << k.index);
        // Index 10 gets four draws but has no bonus to spend the last two on; left queued, they
        // would shift the next case.
        field.world.random->clear();
        field.world.random->push(k.draws);
        row->correct(0, nullptr, k.index);
        EXPECT_EQ(skins(*row), k.skins);
    }
}

// Taps at x 96 and 480 take the targets in columns 0 and 2. The second one completes the row,
// which then deactivates itself and its tiles.
TEST(GameTilesLine, IsDoneOnceEveryFilledTileIsTappedAndWrongAtAnyWrongTap) {
    test::PlayFieldFixture field("2");  // arcade: every target on the field can be tapped
    auto row = GameTilesLine::create(0, -256, 1364, nlohmann::json::parse(R"(["car_a", "slow", "car_b", 0])"), true, false);
    auto other = GameTilesLine::create(256, -256, 1364, nlohmann::json::parse(R"([0, "car_a", 0, 0])"), true, false);
    field.stage->addChild(row);
    field.stage->addChild(other);
    row->setActivate(true);
    RowEvents seen(*row), otherSeen(*other);

    field.tap(96, 128);
    EXPECT_TRUE(seen.seen.empty());
    EXPECT_TRUE(row->activate());
    field.tap(480, 128);
    EXPECT_EQ(seen.seen, std::vector<std::string>{"done"}) << "the untapped bonus does not hold the row back";
    EXPECT_FALSE(row->activate());
    for (const auto& tile : row->tilesArray()) EXPECT_FALSE(tile->activate());

    field.tap(672, 256 + 128);
    EXPECT_EQ(otherSeen.seen, std::vector<std::string>{"wrong"}) << "an inactive row reports wrong taps too";
}

// The borders given to create() are -256 for a row moving up and 1364 for one moving down. From
// 1354, a move of 10 lands on 1364, still in view, and 0.5 more takes it out at 1364.5.
TEST(GameTilesLine, TheActiveRowReportsLeavingTheScreenOnceAndBlinksItsMissedTargets) {
    test::PlayFieldFixture field("2");
    struct Case {
        double y, first, second;  // start, a move that keeps the row in view, one that takes it out
    };
    for (const auto& k : {Case{1354, 10, 0.5}, Case{-246, -10, -0.5}}) {
        SCOPED_TRACE(k.first > 0 ? "down" : "up");
        auto row = GameTilesLine::create(k.y, -256, 1364, nlohmann::json::parse(R"(["car_a", "slow", "car_b", 0])"), k.first > 0,
                                         false);
        // Crosses the border in a single move while inactive; fix() then returns the row to its
        // start for the active run.
        EXPECT_FALSE(row->update(k.first + k.second)) << "an inactive row never reports";
        row->fix(k.y);
        row->setActivate(true);
        EXPECT_FALSE(row->update(k.first)) << "on the border it has not left";
        EXPECT_FALSE(row->update(0));
        EXPECT_TRUE(row->update(k.second));
        EXPECT_FALSE(row->activate());
        EXPECT_FALSE(row->update(k.second)) << "once";
        // No tap or direct call starts a blink here: leaving the screen does, and five frames are
        // enough for the alpha to fall below 1.
        test::pumpFrames(5);
        EXPECT_LT(row->tilesArray()[0]->animation()->alpha(), 1);
        EXPECT_DOUBLE_EQ(row->tilesArray()[1]->animation()->alpha(), 1) << "a bonus is no missed target";
        EXPECT_LT(row->tilesArray()[2]->animation()->alpha(), 1);
    }
}
