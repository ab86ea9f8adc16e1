#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/GameStore.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/pyrel/TextField.hpp"
#include "platform/store/LocalStore.hpp"
#include "tests/game/PlayWorld.hpp"
#include "tests/support/TraceCapture.hpp"

using game::GameStore;
using nlohmann::json;

namespace {

class GameStoreTest : public testing::Test {
protected:
    static json onDisk() { return platform::LocalStore(test::PlayWorld::APP_ID).get(GameStore::STORE_KEY).value_or(json()); }
    static void storeOnDisk(const json& record) {
        platform::LocalStore(test::PlayWorld::APP_ID).set(GameStore::STORE_KEY, record);
    }

    std::unique_ptr<test::PlayWorld> world =
        std::make_unique<test::PlayWorld>(std::vector<std::string>{"AssetAddCrystals", "AssetMinusCrystals"});
};

}  // namespace

TEST_F(GameStoreTest, OpeningGivesCrystalsTheirStartValueAndWritesTheRecordUnderTheApplicationId) {
    struct Case {
        json stored;
        double crystals;
        std::size_t logLines;  // a value of the wrong type is worth a line
    };
    for (const auto& c : {Case{json(), 100, 0}, Case{0, 100, 0}, Case{"many", 100, 1}, Case{40, 40, 0}, Case{-5, -5, 0}}) {
        SCOPED_TRACE(c.stored.dump());
        platform::Singletons::resetAll();
        world = std::make_unique<test::PlayWorld>(std::vector<std::string>{});
        json record = {{"so_coints", 7}};
        if (!c.stored.is_null()) record[GameStore::SO_CRYSTAL] = c.stored;
        storeOnDisk(record);

        test::TraceCapture trace;
        EXPECT_EQ(GameStore::instance().getCrystals(), c.crystals);
        EXPECT_EQ(trace.count("GameStore: so_crystal holds string, not number; using the default"), c.logLines);
        json written = onDisk();
        EXPECT_EQ(written[GameStore::SO_CRYSTAL], c.crystals);
        EXPECT_EQ(written["so_coints"], 7);  // other keys are kept as they are
    }
}

TEST_F(GameStoreTest, AddingCrystalsRefreshesTheBoundFieldsAndSoundsGainOrSpend) {
    auto& store = GameStore::instance();
    auto kept = std::make_shared<pyrel::TextField>(100, 20);
    auto dropped = std::make_shared<pyrel::TextField>(100, 20);
    store.addTextFieldToUpdate(GameStore::CRYSTALS, kept);
    store.addTextFieldToUpdate(GameStore::CRYSTALS, dropped);
    EXPECT_EQ(kept->text(), "100");
    dropped.reset();  // a closed screen's field leaves the list on the next refresh

    struct Case {
        double delta;
        const char* text;
        const char* sound;
    };
    for (const auto& c : {Case{25, "125", "AssetAddCrystals"}, Case{0, "125", "AssetMinusCrystals"},
                          Case{-30.5, "94.5", "AssetMinusCrystals"}}) {
        SCOPED_TRACE(c.delta);
        auto before = test::PlayWorld::sounds();
        store.addCrystals(c.delta);
        EXPECT_EQ(kept->text(), c.text);
        auto after = test::PlayWorld::sounds();
        ASSERT_EQ(after.size(), before.size() + 1);
        EXPECT_EQ(after.back(), c.sound);
    }
}

TEST_F(GameStoreTest, WheelSpinsAreWholeNumbersAndReachTheDiskOnlyWhenTheStoreCloses) {
    storeOnDisk({{GameStore::SO_WHELL, "two"}});
    auto& store = GameStore::instance();
    EXPECT_EQ(store.getWheelOfFortune(), 0u);
    store.setWheelOfFortune(2.5);
    EXPECT_EQ(store.getWheelOfFortune(), 3u);
    store.setWheelOfFortune(store.getWheelOfFortune() + 1);
    EXPECT_EQ(store.getWheelOfFortune(), 4u);
    EXPECT_EQ(onDisk()[GameStore::SO_WHELL], 0);

    platform::Singletons::resetAll();
    EXPECT_EQ(onDisk()[GameStore::SO_WHELL], 4);
}
