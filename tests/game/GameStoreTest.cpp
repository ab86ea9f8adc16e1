/*
 * Checks how GameStore opens its stored record, guards its numbers, writes them to disk and merges
 * the server's snapshot. A test that needs a given record puts it on disk with storeOnDisk before
 * store() first opens the singleton, since the opening is what reads, repairs and writes back the
 * record. Changes stay in memory until a frame ends the pass, and onDisk then reads the file
 * through a separate LocalStore. The restart tests destroy the world, reset the singletons and
 * open a new store over files they have put back by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "framework/extensions/AmbrixGoogleGameServiceModule.hpp"
#include "game/GameEngine.hpp"
#include "game/GameStore.hpp"
#include "game/GameStoreHooks.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/pyrel/TextField.hpp"
#include "platform/store/LocalStore.hpp"
#include "tests/framework/extensions/ScriptedExtensions.hpp"
#include "tests/game/PlayWorld.hpp"
#include "tests/support/DevicePlatform.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/TraceCapture.hpp"

using game::GameStore;
using nlohmann::json;

namespace {

const std::vector<std::string> STORE_SOUNDS{"AssetAddCrystals", "AssetMinusCrystals", "AssetMinusGold"};

// The record as the disk holds it once the store's writer is done.
json onDisk() {
    // Waits for writes already handed over but does not push pending changes out, so a change made
    // in the running pass is not yet in the result. A missing record comes back as null.
    GameStore::instance().waitUntilWritten();
    return platform::LocalStore(test::PlayWorld::APP_ID).get(GameStore::STORE_KEY).value_or(json());
}
// Has to run before the store is first opened in a test; a store that is already open works from
// its own copy.
void storeOnDisk(const json& record) { platform::LocalStore(test::PlayWorld::APP_ID).set(GameStore::STORE_KEY, record); }

// Player record and server save as the store reports to them.
struct ScriptedHooks : game::GameStoreHooks {
    std::optional<std::string> playerId() const override { return player; }
    void setPlayerScore(const std::string& pack, const std::string& mode, double score) override {
        // One entry per report, in order, such as "1:easy=40".
        onPlayer.push_back(pack + ":" + mode + "=" + fmt(score));
    }
    void save() override { ++saves; }
    static std::string fmt(double score) { return std::to_string(static_cast<long long>(score)); }

    // The key under which restore looks for this player's snapshot; nullopt stands for having no
    // player record.
    std::optional<std::string> player = "p1";
    std::vector<std::string> onPlayer;
    int saves = 0;
};

class GameStoreTest : public testing::Test {
protected:
    // The first call in a test opens the store. The hooks are attached only after that, so nothing
    // the opening does is recorded by them.
    GameStore& store() {
        auto& opened = GameStore::instance();
        opened.setHooks(hooks);
        return opened;
    }

    // Held by pointer so that the restart tests can destroy it and build a new one in the middle
    // of a test.
    std::unique_ptr<test::PlayWorld> world = std::make_unique<test::PlayWorld>(STORE_SOUNDS);
    std::shared_ptr<ScriptedHooks> hooks = std::make_shared<ScriptedHooks>();
};

// ---- Opening -------------------------------------------------------------------------

struct Opening {
    const char* name;
    json stored;  // in coins, crystals, lives and spins; null: the keys are missing
    double coints;
    double crystals;
    double lifes;  // at most the life list's 9
    // Spins are whole numbers, so a stored 2.5 is expected as 3 here while the other counters keep
    // the fraction.
    std::uint32_t spins;
    const char* line;  // a value of the wrong kind or out of its range is worth a line
};

class GameStoreOpening : public GameStoreTest, public testing::WithParamInterface<Opening> {};

// Puts one value under four keys with different ranges, opens the store and compares both the live
// getters and the record written back.
TEST_P(GameStoreOpening, GivesStartValuesWhereTheStoredValueIsNotANumberAndBringsCountsIntoTheirRange) {
    const Opening& c = GetParam();
    // A key the store does not know, which has to survive the opening and the rewrite.
    json record = {{"so_extra", "kept"}};
    if (!c.stored.is_null()) {
        for (const char* key : {GameStore::SO_COINTS, GameStore::SO_CRYSTAL, GameStore::SO_LIFES, GameStore::SO_WHELL})
            record[key] = c.stored;
    }
    storeOnDisk(record);

    // Capturing has to start before store(), because the lines come from the opening itself.
    test::TraceCapture trace;
    auto& opened = store();
    EXPECT_EQ(opened.getCoints(), c.coints);
    EXPECT_EQ(opened.getCrystals(), c.crystals);
    EXPECT_EQ(opened.getLifes(), c.lifes);
    EXPECT_EQ(opened.getWheelOfFortune(), c.spins);
    const auto storeLines = std::count_if(trace.lines().begin(), trace.lines().end(),
                                          [](const std::string& line) { return line.rfind("GameStore: ", 0) == 0; });
    // One bad value can produce a line for several keys, so a row names just one of them. An empty
    // line demands that the store reports nothing at all.
    if (*c.line != '\0') {
        EXPECT_TRUE(trace.contains(c.line));
    } else {
        EXPECT_EQ(storeLines, 0);
    }
    // No frame is pumped and nothing is changed in between, so this shows that the opening itself
    // writes the repaired values.
    json written = onDisk();
    EXPECT_EQ(written[GameStore::SO_COINTS], c.coints);
    EXPECT_EQ(written[GameStore::SO_CRYSTAL], c.crystals);
    EXPECT_EQ(written[GameStore::SO_LIFES], c.lifes);
    EXPECT_EQ(written["so_extra"], "kept");
    // The stored record had no date for the lives; the opening stamps it with the world clock's
    // current time.
    EXPECT_EQ(written[GameStore::SO_LIFES_DATE], world->clock.wallMs());
}

// Coins and crystals are held to 0 to 1e12, lives to 0 to 9 and spins to 0 to 1e9. A stored 10
// therefore stays 10 except for the lives, which become 9, and 999999999 passes the spin cap by
// one. Out-of-range numbers move to the nearest limit, whereas a value of another type, even a
// flag or text, gives the start value.
INSTANTIATE_TEST_SUITE_P(
    StoredValues, GameStoreOpening,
    testing::Values(
        Opening{"missing", json(), 1000, 100, 9, 0, ""}, Opening{"zero_stays_zero", 0, 0, 0, 0, 0, ""},
        Opening{"fraction_is_kept", 2.5, 2.5, 2.5, 2.5, 3, ""},
        Opening{"text", "many", 1000, 100, 9, 0, "GameStore: so_coints holds string, not number; using the default"},
        Opening{"text_NaN", "NaN", 1000, 100, 9, 0, "GameStore: so_whell holds string, not number; using the default"},
        Opening{"flag_is_not_a_number", true, 1000, 100, 9, 0,
                "GameStore: so_crystal holds boolean, not number; using the default"},
        Opening{"list", json::array({5}), 1000, 100, 9, 0, "GameStore: so_lifes holds array, not number; using the default"},
        Opening{"map", json::object(), 1000, 100, 9, 0, "GameStore: so_coints holds object, not number; using the default"},
        Opening{"negative_reads_as_zero", -5, 0, 0, 0, 0, "GameStore: so_coints holds -5, out of 0 to 1e+12; using 0"},
        Opening{"most_negative", -1e308, 0, 0, 0, 0, "GameStore: so_crystal holds -1e+308, out of 0 to 1e+12; using 0"},
        Opening{"above_the_life_list", 10, 10, 10, 9, 10, "GameStore: so_lifes holds 10, out of 0 to 9; using 9"},
        Opening{"beyond_every_cap", 1e308, 1e12, 1e12, 9, 1000000000,
                "GameStore: so_whell holds 1e+308, out of 0 to 1e+09; using 1e+09"},
        Opening{"just_under_the_caps", 999999999, 999999999, 999999999, 9, 999999999,
                "GameStore: so_lifes holds 999999999, out of 0 to 9; using 9"}),
    [](const testing::TestParamInfo<Opening>& info) { return std::string(info.param.name); });

struct KeptSpinPrize {
    const char* name;
    json kept;  // under "so_whell_prize", beside 40 crystals
    double crystals;
    // The one line expected from the store; a second one would fail the case.
    const char* line;
};

class GameStoreKeptSpinPrize : public GameStoreTest, public testing::WithParamInterface<KeptSpinPrize> {};

// A prize kept for a spin that never stopped is credited at the opening and dropped, with
// one line; no more than the wheel's largest prize is ever credited, and a kept value that
// is no prize is dropped with its line and credits nothing.
TEST_P(GameStoreKeptSpinPrize, IsCreditedOnceAtTheOpeningAndDropped) {
    const KeptSpinPrize& c = GetParam();
    storeOnDisk({{GameStore::SO_CRYSTAL, 40}, {GameStore::SO_WHELL_PRIZE, c.kept}});
    test::TraceCapture trace;
    auto& opened = store();
    EXPECT_EQ(opened.getCrystals(), c.crystals);
    // The prize must be gone from memory as well as from the disk, or a later write would bring it
    // back.
    EXPECT_EQ(opened.getProperty(GameStore::SO_WHELL_PRIZE), std::nullopt);
    std::vector<std::string> storeLines;
    std::copy_if(trace.lines().begin(), trace.lines().end(), std::back_inserter(storeLines),
                 [](const std::string& line) { return line.rfind("GameStore: ", 0) == 0; });
    // Comparing the whole list, not just searching it, is what proves that there is exactly one
    // line.
    EXPECT_EQ(storeLines, std::vector<std::string>{c.line});
    // The new crystal count and the removal of the prize have to reach the disk together; a record
    // with both the credit and the prize would pay it again at the next opening.
    json written = onDisk();
    EXPECT_EQ(written[GameStore::SO_CRYSTAL], c.crystals);
    EXPECT_FALSE(written.contains(GameStore::SO_WHELL_PRIZE));
}

// On top of the 40 crystals, 25 gives 65, and 1e308 is cut to the largest prize of 250, which
// gives 290. Zero still counts as a prize and gets the credit line, while -25 and the text "25"
// are dropped and leave 40.
INSTANTIATE_TEST_SUITE_P(
    KeptValues, GameStoreKeptSpinPrize,
    testing::Values(
        KeptSpinPrize{"a_prize", 25, 65, "GameStore: a wheel spin ended before it stopped; its prize of 25 crystals is credited now"},
        KeptSpinPrize{"no_prize", 0, 40, "GameStore: a wheel spin ended before it stopped; its prize of 0 crystals is credited now"},
        KeptSpinPrize{"above_the_jackpot", 1e308, 290,
                      "GameStore: a wheel spin ended before it stopped; its prize of 250 crystals is credited now"},
        KeptSpinPrize{"negative", -25, 40, "GameStore: so_whell_prize holds -25, not a prize; dropped"},
        KeptSpinPrize{"text", "25", 40, "GameStore: so_whell_prize holds string, not a prize; dropped"},
        KeptSpinPrize{"null", json(), 40, "GameStore: so_whell_prize holds null, not a prize; dropped"}),
    [](const testing::TestParamInfo<KeptSpinPrize>& info) { return std::string(info.param.name); });

TEST_F(GameStoreTest, OpeningGivesEveryPackItsModesLockedByCostAndKeepsStoredEntries) {
    // Only one mode of one pack is stored. The opening has to fill in the rest around it without
    // overwriting the score or the lock.
    json stored = {{"so_pack", {{"2", {{"so_mode", {{"hard", {{"so_score", 70}, {"so_locked", false}}}}}}}}},
                   {"so_last_bonus_data", 0}};
    storeOnDisk(stored);
    auto& opened = store();
    for (const std::string pack : {"1", "2", "3", "4", "5", "6"}) {
        SCOPED_TRACE(pack);
        EXPECT_FALSE(opened.isModeLocked(pack, "easy"));  // costs nothing
        EXPECT_TRUE(opened.isModeLocked(pack, "medium"));
    }
    EXPECT_FALSE(opened.isModeLocked("2", "hard"));  // the stored lock wins over the cost
    EXPECT_EQ(opened.getScore("2", "hard"), 70);
    EXPECT_TRUE(opened.isModeLocked("1", "hard"));
    // A pack that does not exist reads as locked with a score of 0 instead of throwing.
    EXPECT_TRUE(opened.isModeLocked("99", "easy"));
    EXPECT_EQ(opened.getScore("99", "easy"), 0);
    // The stored 0 is a value of its own and must not be taken for a missing date.
    EXPECT_EQ(opened.getBonusLastData(), 0);
    // This key was not in the stored record, so the opening has added its default to the file.
    EXPECT_EQ(onDisk()["so_fb_like"], false);
}

// ---- Counters ------------------------------------------------------------------------

TEST_F(GameStoreTest, CountersRefreshTheirLiveFieldsAndSoundGainsAndSpends) {
    auto& opened = store();
    auto crystals = std::make_shared<pyrel::TextField>(100, 20);
    auto coints = std::make_shared<pyrel::TextField>(100, 20);
    auto closed = std::make_shared<pyrel::TextField>(100, 20);
    opened.addTextFieldToUpdate(GameStore::CRYSTALS, crystals);
    opened.addTextFieldToUpdate(GameStore::CRYSTALS, closed);
    opened.addTextFieldToUpdate(GameStore::COINTS, coints);
    // Registering a field fills it at once with the current count, before any change is made.
    EXPECT_EQ(crystals->text(), "100");
    EXPECT_EQ(coints->text(), "1000");
    closed.reset();  // a closed screen's field leaves the list on the next refresh

    // The cases run in order on one store, so the expected texts build on the row before.
    struct Case {
        void (GameStore::*change)(double);
        double amount;
        const char* crystals;
        const char* coints;
        const char* sound;  // nullptr: none
    };
    // Crystals go 100 + 25 = 125, stay there for 0, then drop by 30.5 to 94.5. An added amount
    // above 0 plays the gain sound for crystals, and 0 or less plays the spending one. Coins sound
    // only when spent, and the setters are silent. NaN and infinity leave the count as it was and
    // play nothing.
    for (const auto& c : {Case{&GameStore::addCrystals, 25, "125", "1000", "AssetAddCrystals"},
                          Case{&GameStore::addCrystals, 0, "125", "1000", "AssetMinusCrystals"},
                          Case{&GameStore::addCrystals, -30.5, "94.5", "1000", "AssetMinusCrystals"},
                          Case{&GameStore::setCrystals, 7, "7", "1000", nullptr},
                          Case{&GameStore::addCoints, 50, "7", "1050", nullptr},
                          Case{&GameStore::addCoints, -1050, "7", "0", "AssetMinusGold"},
                          Case{&GameStore::setCoints, 300, "7", "300", nullptr},
                          Case{&GameStore::setCoints, NAN, "7", "300", nullptr},
                          Case{&GameStore::addCrystals, INFINITY, "7", "300", nullptr}}) {
        SCOPED_TRACE(testing::Message() << c.amount << " expecting " << c.crystals << "/" << c.coints);
        auto before = test::PlayWorld::sounds();
        (opened.*c.change)(c.amount);
        EXPECT_EQ(crystals->text(), c.crystals);
        EXPECT_EQ(coints->text(), c.coints);
        auto after = test::PlayWorld::sounds();
        // Checked before the last sound is read: the change may add exactly one sound or none, and
        // the list cannot be empty at the next step.
        ASSERT_EQ(after.size(), before.size() + (c.sound ? 1 : 0));
        if (c.sound) {
            EXPECT_EQ(after.back(), c.sound);
        }
    }
    EXPECT_TRUE(std::isfinite(onDisk()[GameStore::SO_COINTS].get<double>()));
}

// The text is not parsed and reads as 0. Setting 2.5 rounds up to 3, and a negative count becomes
// 0 instead of wrapping round in the unsigned result.
TEST_F(GameStoreTest, WheelSpinsAreWholeNumbersAndAStoredTextReadsAsNone) {
    storeOnDisk({{GameStore::SO_WHELL, "two"}});
    auto& opened = store();
    EXPECT_EQ(opened.getWheelOfFortune(), 0u);
    opened.setWheelOfFortune(2.5);
    EXPECT_EQ(opened.getWheelOfFortune(), 3u);
    opened.setWheelOfFortune(-4);
    EXPECT_EQ(opened.getWheelOfFortune(), 0u);
}

// ---- Scores --------------------------------------------------------------------------

// The boards' game ids ("1:easy") behind the scores a signed-in Android player submitted.
std::vector<std::string> submittedBoards(const test::ScriptedGameServices& services) {
    std::map<std::string, std::string> gameIds;
    // The rules list boards by game id, but the service's calls name them by Android id, so the
    // map is turned round here.
    for (const auto& [id, board] : game::GameEngine::instance().getGameStructure().scores()) gameIds[board->androidID()] = id;
    std::vector<std::string> boards;
    for (const std::string& call : services.calls) {
        std::istringstream words(call);
        std::string verb, androidId, score;
        // Takes only calls of the form "score, id, number"; calls with another verb or fewer words
        // are passed over. An id that belongs to no board gives an empty name, so it shows as
        // "=40" and fails the comparison.
        if (words >> verb >> androidId >> score && verb == "score") boards.push_back(gameIds[androidId] + "=" + score);
    }
    return boards;
}

TEST_F(GameStoreTest, OnlyAHigherScoreIsANewBestAndReachesTheLeaderboardsButThePlayerAlwaysGetsTheBest) {
    // The device is chosen and the service registered before the module's init, and the player is
    // signed in before any score is set.
    test::playOn(test::Device::Android);
    auto services = test::registerStandIn<test::ScriptedGameServices>();
    ambrix::AmbrixGoogleGameServiceModule::instance().init();
    services->signedIn = true;
    auto& opened = store();
    // Clears whatever the opening left in the flag, so that the check further down speaks only of
    // the scores.
    opened.changed(false);
    opened.setScore("1", "easy", 40);
    opened.setScore("2", "hard", 15);
    // A new best is submitted to its own board and then as the total over all packs to "top":
    // first 40, then 40 + 15 = 55.
    EXPECT_EQ(submittedBoards(*services), (std::vector<std::string>{"1:easy=40", "top=40", "2:hard=15", "top=55"}));
    // Both logs start empty again, so the next checks see only the two scores that are no new
    // best.
    services->calls.clear();
    hooks->onPlayer.clear();

    opened.setScore("1", "easy", 40);
    opened.setScore("1", "easy", 12);
    EXPECT_TRUE(submittedBoards(*services).empty());
    // An equal 40 and a lower 12 both report the kept best of 40, so the player's record can catch
    // up without ever being lowered.
    EXPECT_EQ(hooks->onPlayer, (std::vector<std::string>{"1:easy=40", "1:easy=40"}));
    EXPECT_EQ(opened.getScore("1", "easy"), 40);
    EXPECT_EQ(opened.getTotalScore(), 55);
    EXPECT_FALSE(opened.isChanged());  // a best alone is sent with the round's crushed total

    opened.setScore("99", "easy", 10);  // no such pack: nothing happens, nothing throws
    // NaN compares false with any number, and it must reach neither the best nor the total, which
    // stays at 40 + 15.
    opened.setScore("1", "easy", NAN);
    EXPECT_EQ(opened.getTotalScore(), 55);
}

TEST_F(GameStoreTest, UnlockingAModeIsAChangeForTheServer) {
    auto& opened = store();
    // Without this reset the final check could pass on a flag that was already set before the
    // unlocking.
    opened.changed(false);
    opened.unlockedMode("3", "medium");
    EXPECT_FALSE(opened.isModeLocked("3", "medium"));
    EXPECT_TRUE(opened.isChanged());
}

// ---- Writing -------------------------------------------------------------------------

TEST_F(GameStoreTest, AChangeReachesTheDiskAtTheEndOfItsPassOrAtOnceOnTheBackgroundNotice) {
    auto& opened = store();
    opened.addCrystals(5);
    opened.setScore("1", "easy", 30);
    // The running pass has not ended, so the file still has the 100 crystals written at the
    // opening.
    EXPECT_EQ(onDisk()[GameStore::SO_CRYSTAL], 100);
    // One frame ends the pass, and both changes made in it arrive in the same record.
    test::pumpFrames(1);
    json written = onDisk();
    EXPECT_EQ(written[GameStore::SO_CRYSTAL], 105);
    EXPECT_EQ(written["so_pack"]["1"]["so_mode"]["easy"]["so_score"], 30);

    opened.setCoints(3);
    // No frame is pumped after this notice: once in the background the game may not get another
    // pass, so the write cannot wait for one.
    ambrix::AmbrixGameFramework::instance().dispatchEventWith(ambrix::FrameworkEvents::PYREL_DIACTIVATE);
    EXPECT_EQ(onDisk()[GameStore::SO_COINTS], 3);
}

TEST_F(GameStoreTest, ARestartAfterAKillKeepsEveryChangeOfTheEndedPasses) {
    auto& opened = store();
    // 1000 - 400 leaves the 600 coins expected after the restart.
    opened.addCoints(-400);
    opened.setWheelOfFortune(2);
    // Ends the first pass. The unlocking below belongs to a second one, so the test covers a later
    // write replacing an earlier one.
    test::pumpFrames(1);
    opened.unlockedMode("1", "hard");
    test::pumpFrames(1);
    opened.addCrystals(1000);  // the pass still running when the process dies

    // What the disk holds at the kill; the destructor's own write must not count.
    const auto file = platform::LocalStore::dataFolder() / platform::LocalStore::fileNameFor(test::PlayWorld::APP_ID);
    const auto atKill = std::filesystem::path(file.string() + ".at-kill");
    opened.waitUntilWritten();  // the kill comes after the writer's moment
    // Copied before the store is torn down, since the teardown writes the unfinished pass as well.
    std::filesystem::copy_file(file, atKill);
    // The world goes first and the singletons after it; a new store can open only once the old one
    // is gone.
    world.reset();
    platform::Singletons::resetAll();
    // Replaces the file left by the teardown, so the next opening sees the disk as it was at the
    // kill.
    std::filesystem::rename(atKill, file);

    world = std::make_unique<test::PlayWorld>(STORE_SOUNDS);
    auto& reopened = store();
    EXPECT_EQ(reopened.getCoints(), 600);
    EXPECT_EQ(reopened.getWheelOfFortune(), 2u);
    EXPECT_FALSE(reopened.isModeLocked("1", "hard"));
    // The 1000 crystals of the pass that never ended are lost, and the start value of 100 remains.
    EXPECT_EQ(reopened.getCrystals(), 100);
}

// A write asked for at once (a paid credit, before the purchase is consumed) is in both
// generations: a kill right after it and a damaged newest file still keep it.
TEST_F(GameStoreTest, AWriteAskedForAtOnceSurvivesAKillAndAFallbackToThePreviousGeneration) {
    auto& opened = store();
    opened.addCrystals(500);
    // The last argument asks for the write at once. It takes the whole record along, so the 500
    // crystals added just before are saved without a frame.
    opened.setProperty("so_billing_orders", json::array({"GPA.1"}), true);

    platform::LocalStore disk(test::PlayWorld::APP_ID);
    const auto file = disk.path();
    const auto previous = disk.previousPath();
    // Read straight after the call, with no wait for the writer: the older generation must already
    // hold the new record by the time setProperty returns.
    const std::string previousAtKill = [&previous] {
        std::ifstream in(previous, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    world.reset();
    platform::Singletons::resetAll();
    std::ofstream(previous, std::ios::binary) << previousAtKill;  // the destructor's own write must not count
    // Broken JSON that cannot be parsed, which forces the opening to fall back to the previous
    // generation.
    std::ofstream(file, std::ios::binary) << "{\"so_store\": {\"so_crystal\" 600}";

    world = std::make_unique<test::PlayWorld>(STORE_SOUNDS);
    auto& reopened = store();
    // 100 + 500, read from the previous generation together with the order list that was written
    // in the same call.
    EXPECT_EQ(reopened.getCrystals(), 600);
    EXPECT_EQ(reopened.getProperty("so_billing_orders"), json::array({"GPA.1"}));
}

// ---- Server snapshot -----------------------------------------------------------------

struct Merge {
    const char* name;
    // The entry under the player's id; null means that the answer has no entry for this player.
    json snapshot;
    double coints;
    double crystals;  // the device holds 140, 40 of them the connect reward
    double score;     // pack 1, easy; the device holds 20
    // nullopt means that the property must not exist afterwards, which is different from being 0.
    std::optional<double> crushed;  // "col_1"; the device holds none
    bool hardUnlocked;              // pack 1, hard; locked on the device
};

class GameStoreMerge : public GameStoreTest, public testing::WithParamInterface<Merge> {};

TEST_P(GameStoreMerge, TakesOnlyFiniteCountsOfAtLeastZeroThatBeatTheDevice) {
    const Merge& c = GetParam();
    auto& opened = store();
    opened.setScore("1", "easy", 20);
    opened.addCrystals(40);  // the connect reward, given just before the merge
    // Kept for comparison, because one snapshot carries 0 lives, which must not reach the device.
    auto lifes = opened.getLifes();
    // The 40 tells the merge how much of the device's count is the reward. It compares the
    // server's crystals with 140 - 40 = 100 and adds the reward to the winner: 300 gives 340,
    // while 50 loses and leaves 140.
    opened.restore(c.snapshot.is_null() ? json::object() : json{{"p1", c.snapshot}}, 40);

    EXPECT_EQ(opened.getCoints(), c.coints);
    EXPECT_EQ(opened.getCrystals(), c.crystals);
    EXPECT_EQ(opened.getScore("1", "easy"), c.score);
    EXPECT_EQ(opened.getProperty("col_1"), c.crushed ? std::optional<json>(*c.crushed) : std::nullopt);
    EXPECT_EQ(opened.isModeLocked("1", "hard"), !c.hardUnlocked);
    // Set in every row, even when the snapshot is empty or has no entry for the player; only an
    // answer that cannot be read leaves it unset.
    EXPECT_EQ(opened.getProperty(GameStore::SO_FB_RESTORED), json(true));
    EXPECT_EQ(opened.getLifes(), lifes);  // never taken from the server
}

const json HIGHER = {{"so_coints", 5000},
                     {"so_crystal", 300},
                     {"so_lifes", 0},
                     {"col_1", 12},
                     {"so_pack", {{"1", {{"so_mode", {{"easy", {{"so_score", 90}}}, {"hard", {{"so_locked", false}}}}}}}}}};
const json LOWER = {{"so_coints", 10}, {"so_crystal", 50}, {"so_pack", {{"1", {{"so_mode", {{"easy", {{"so_score", 5}}}}}}}}}};
// The keys are right but the values are not usable counts. Text is not parsed, and a lock of 0 is
// a number rather than false, so it does not unlock the mode.
const json BAD_VALUES = {{"so_coints", "9999"},
                         {"so_crystal", -500},
                         {"col_1", nullptr},
                         {"so_pack", {{"1", {{"so_mode", {{"easy", {{"so_score", std::numeric_limits<double>::infinity()}}}, {"hard", {{"so_locked", 0}}}}}}}}}};
// Lists, maps, flags and text where a number or a map belongs, also one level down inside the
// packs.
const json BAD_SHAPES = {{"so_coints", json::array({1, 2})},
                         {"so_crystal", {{"n", 1}}},
                         {"col_1", true},
                         {"so_pack", {{"1", "all"}}}};

// The same snapshot is accepted as a map or as JSON text. A crushed total of 0 is taken when the
// device has none, but -3 is not. Counts of 1e308 end at the cap of 1e12, and adding the reward
// does not lift the crystals above it.
INSTANTIATE_TEST_SUITE_P(
    Snapshots, GameStoreMerge,
    testing::Values(Merge{"higher_values_win", HIGHER, 5000, 340, 90, 12, true},
                    Merge{"higher_as_json_text", HIGHER.dump(), 5000, 340, 90, 12, true},
                    Merge{"lower_values_lose_but_the_reward_stays", LOWER, 1000, 140, 20, std::nullopt, false},
                    Merge{"empty_snapshot", json::object(), 1000, 140, 20, std::nullopt, false},
                    Merge{"no_entry_for_the_player", json(), 1000, 140, 20, std::nullopt, false},
                    Merge{"text_negative_and_overflowing_numbers", BAD_VALUES, 1000, 140, 20, std::nullopt, false},
                    Merge{"values_of_the_wrong_shape", BAD_SHAPES, 1000, 140, 20, std::nullopt, false},
                    Merge{"negative_crushed_total", json{{"col_1", -3}}, 1000, 140, 20, std::nullopt, false},
                    Merge{"zero_crushed_total_when_the_device_has_none", json{{"col_1", 0}}, 1000, 140, 20, 0, false},
                    Merge{"counts_beyond_the_caps", json{{"so_coints", 1e308}, {"so_crystal", 1e308}}, 1e12, 1e12, 20,
                          std::nullopt, false}),
    [](const testing::TestParamInfo<Merge>& info) { return std::string(info.param.name); });

TEST_F(GameStoreTest, ACrushedTotalIsTakenFromTheServerOnlyWhenHigherThanTheDevicesOne) {
    auto& opened = store();
    opened.setProperty("col_1", 30);
    opened.setProperty("col_2", 30);
    // One below and one above the device's 30, so each total is decided on its own. No reward is
    // passed here.
    opened.restore({{"p1", {{"col_1", 29}, {"col_2", 31}}}});
    EXPECT_EQ(opened.getProperty("col_1"), json(30));
    EXPECT_EQ(opened.getProperty("col_2"), json(31));
}

TEST_F(GameStoreTest, ASnapshotThatCannotBeReadChangesNothing) {
    struct Case {
        const char* name;
        json serverResult;
        std::optional<std::string> player;
    };
    auto& opened = store();
    opened.changed(false);
    // All cases share one store, which works because none of them may change it. The list text is
    // valid JSON but no record, and in the last case the snapshot is fine but there is no player
    // id to look it up with.
    for (const auto& c : {Case{"text that does not parse", {{"p1", "{\"so_coints\":"}}, "p1"},
                          Case{"text of a list", {{"p1", "[5000]"}}, "p1"},
                          Case{"a number", {{"p1", 5000}}, "p1"},
                          Case{"an answer that is no map", json::array({json{{"so_coints", 5000}}}), "p1"},
                          Case{"no player record", {{"p1", {{"so_coints", 5000}}}}, std::nullopt}}) {
        SCOPED_TRACE(c.name);
        // The store holds the same hooks object, so it sees the new player at the next call.
        hooks->player = c.player;
        test::TraceCapture trace;
        opened.restore(c.serverResult, 10);
        EXPECT_TRUE(trace.contains("GameStore. can't restore"));
        EXPECT_EQ(opened.getCoints(), 1000);
        // The mark stays unset here, unlike after an empty snapshot, which counts as restored.
        EXPECT_FALSE(opened.getProperty(GameStore::SO_FB_RESTORED));
        EXPECT_FALSE(opened.isChanged());
    }
}

TEST_F(GameStoreTest, ASnapshotReadOfSomethingThatIsNoRecordGivesNothingAndALine) {
    auto& opened = store();
    // The getters take an optional pointer to a record that is read in place of the store's own;
    // this one is a list.
    json notARecord = json::array();
    test::TraceCapture trace;
    EXPECT_FALSE(opened.getProperty("so_coints", &notARecord));
    EXPECT_TRUE(trace.contains("erro getProperty so_coints"));
    // Gives 0 and not the store's own 1000, so a bad snapshot cannot pass for the device's values.
    EXPECT_EQ(opened.getCoints(&notARecord), 0);
    // The easy mode is open in the store's own record, so the lock shows that the answer comes
    // from the snapshot and that an unreadable one counts as locked.
    EXPECT_TRUE(opened.isModeLocked("1", "easy", &notARecord));
}

}  // namespace
