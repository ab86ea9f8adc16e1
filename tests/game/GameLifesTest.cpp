#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "game/GameLifes.hpp"
#include "game/GameStore.hpp"
#include "platform/pyrel/TextField.hpp"
#include "platform/store/LocalStore.hpp"
#include "tests/game/PlayWorld.hpp"
#include "tests/support/FrameDriver.hpp"

using game::GameLifes;
using game::GameStore;

namespace {

constexpr std::int64_t SECOND = 1000;

// The shipped life list: 600 s while one life is missing, up to 680 s while all nine are.
class GameLifesTest : public testing::Test {
protected:
    std::int64_t now() const { return platform::Runtime::instance().clock().wallMs(); }
    // The player store as the last run left it: lives, and a period started `ago` seconds
    // before now (negative: in the future).
    void closedWith(double lifes, double ago) {
        platform::LocalStore(test::PlayWorld::APP_ID)
            .set(GameStore::STORE_KEY, {{GameStore::SO_LIFES, lifes}, {GameStore::SO_LIFES_DATE, now() - ago * SECOND}});
    }
    GameLifes& bound() {
        auto& lifes = GameLifes::instance();
        lifes.addTextFiledsToUpdate(lifesField, timeField);
        return lifes;
    }
    double storedStartAgo() const { return (now() - GameStore::instance().getLifesDate()) / SECOND; }
    static void notice(const char* name) { ambrix::AmbrixGameFramework::instance().dispatchEventWith(name); }

    test::PlayWorld world{{}};
    std::shared_ptr<pyrel::TextField> lifesField = std::make_shared<pyrel::TextField>(100, 20);
    std::shared_ptr<pyrel::TextField> timeField = std::make_shared<pyrel::TextField>(100, 20);
};

// What the lives show once the store is read again after time away.
struct Away {
    const char* name;
    double lifes;       // stored, or held when the application went to the background
    double seconds;     // time away: since the period start when closed, in the background otherwise
    const char* shown;  // lives field
    const char* time;   // time field
    double startAgo;    // stored period start afterwards, seconds before now
};

const Away AWAY[] = {
    {"no_time", 7, 0, "7/9", "10:10", 0},
    {"part_of_a_period", 7, 200, "7/9", "06:50", 200},
    {"one_period", 7, 610, "8/9", "10:00", 0},
    {"several_periods_each_life_when_its_period_ended", 7, 610 + 100, "8/9", "08:20", 100},
    {"every_period", 0, 5760, "9/9", "", 0},
    {"longer_than_every_period", 0, 100000, "9/9", "", 100000 - 5760},
    {"start_in_the_future_counts_as_no_time", 7, -3600, "7/9", "10:10", -3600},
    {"above_the_maximum_reads_as_the_maximum", 12, 5000, "9/9", "", 5000},
};

std::string awayName(const testing::TestParamInfo<Away>& info) { return info.param.name; }

class LifesAfterClosing : public GameLifesTest, public testing::WithParamInterface<Away> {};

TEST_P(LifesAfterClosing, CountClosedTimeFromTheStoredPeriodStart) {
    const Away& c = GetParam();
    closedWith(c.lifes, c.seconds);
    bound();
    EXPECT_EQ(lifesField->text(), c.shown);
    EXPECT_EQ(timeField->text(), c.time);
    EXPECT_EQ(storedStartAgo(), c.startAgo);
}

INSTANTIATE_TEST_SUITE_P(Absences, LifesAfterClosing, testing::ValuesIn(AWAY), awayName);

class LifesAfterBackground : public GameLifesTest, public testing::WithParamInterface<Away> {};

TEST_P(LifesAfterBackground, CountBackgroundTimeByTheClockOnReturn) {
    const Away& c = GetParam();
    closedWith(c.lifes, 0);
    bound();
    notice(ambrix::FrameworkEvents::PYREL_DIACTIVATE);
    world.clock.setWall(now() + static_cast<std::int64_t>(c.seconds * SECOND));
    test::pumpFrames(600);  // the countdown stands still in the background
    notice(ambrix::FrameworkEvents::PYREL_ACTIVE);
    EXPECT_EQ(lifesField->text(), c.shown);
    EXPECT_EQ(timeField->text(), c.time);
}

// The clock set back while away is the period start in the future.
INSTANTIATE_TEST_SUITE_P(Absences, LifesAfterBackground,
                         testing::Values(AWAY[0], AWAY[1], AWAY[2], AWAY[3], AWAY[6]), awayName);

TEST_F(GameLifesTest, TheCountdownShowsTheTimeLeftOncePerSecondOfFrames) {
    closedWith(8, 0);
    bound();
    EXPECT_EQ(timeField->text(), "10:00");
    test::pumpFrames(60);
    EXPECT_EQ(timeField->text(), "09:59");
    test::pumpFrames(60 * 59);
    EXPECT_EQ(timeField->text(), "09:00");
}

TEST_F(GameLifesTest, TheLastTickOfTheLastMissingLifeFillsTheLivesAndEmptiesTheTime) {
    closedWith(8, 599);
    bound();
    EXPECT_EQ(timeField->text(), "00:01");
    test::pumpFrames(60);
    EXPECT_EQ(lifesField->text(), "9/9");
    EXPECT_EQ(timeField->text(), "");
    EXPECT_EQ(GameStore::instance().getLifes(), 9);
}

TEST_F(GameLifesTest, SpendingALifeKeepsTheTimeAlreadyRunTowardsTheNext) {
    closedWith(8, 200);
    auto& lifes = bound();
    ASSERT_EQ(timeField->text(), "06:40");
    EXPECT_TRUE(lifes.getOneLife());
    EXPECT_EQ(lifesField->text(), "7/9");
    EXPECT_EQ(timeField->text(), "06:50");  // 610 s now, 200 of them run
    EXPECT_EQ(storedStartAgo(), 200);
}

TEST_F(GameLifesTest, SpendingALifeWhenFullStartsAPeriodNow) {
    closedWith(9, 50);
    auto& full = bound();
    EXPECT_TRUE(full.getOneLife());
    EXPECT_EQ(timeField->text(), "10:00");
    EXPECT_EQ(storedStartAgo(), 0);
}

TEST_F(GameLifesTest, ALifeGivenWhileLivesAreMissingKeepsTheRunningPeriodsStart) {
    closedWith(6, 300);
    auto& lifes = bound();
    ASSERT_EQ(timeField->text(), "05:20");  // 620 s while three are missing
    EXPECT_TRUE(lifes.addOneLife());
    EXPECT_EQ(lifesField->text(), "7/9");
    EXPECT_EQ(timeField->text(), "05:10");
    EXPECT_EQ(storedStartAgo(), 300);
}

TEST_F(GameLifesTest, NoLifeToSpendChangesNothing) {
    closedWith(0, 0);
    auto& empty = bound();
    EXPECT_FALSE(empty.isHasLife());
    EXPECT_EQ(empty.getDelayForAllLifes(), 5760 * SECOND);
    EXPECT_FALSE(empty.getOneLife());
    EXPECT_EQ(GameStore::instance().getLifes(), 0);
    EXPECT_EQ(timeField->text(), "11:20");
}

TEST_F(GameLifesTest, NoRoomForALifeAtTheMaximum) {
    closedWith(9, 50);
    auto& full = bound();
    EXPECT_FALSE(full.addOneLife());
    EXPECT_EQ(full.getDelayForAllLifes(), 0);
    EXPECT_EQ(lifesField->text(), "9/9");
    EXPECT_EQ(storedStartAgo(), 50);
}

}  // namespace
