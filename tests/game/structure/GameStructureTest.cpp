/*
 * Checks how the game's XML turns into typed values: numbers, flags, JSON fields, lookups by id
 * and mode fallbacks. Most tests hand a small document to structureOf and read the result through
 * the structure's accessors. One keeps the structure longer than its document, and the last reads
 * the embedded game.xml through shipped and pins the values and ids expected of it. Absent or
 * malformed fields are expected to give defaults, NaN or null instead of exceptions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "game/GameData.hpp"
#include "game/games/structure/GameStructure.hpp"

using game::GameStructure;
using game::PackStructure;

namespace {

// Hands out shared ownership so that a caller can decide how long the document lives. The parse
// check is non-fatal because a fatal one cannot be used in a function that returns a value.
std::shared_ptr<pugi::xml_document> parse(const std::string& xml) {
    auto document = std::make_shared<pugi::xml_document>();
    EXPECT_TRUE(document->load_string(xml.c_str())) << xml;
    return document;
}

// The temporary document lives until the end of the full expression, long enough for the
// constructor but not for the returned structure.
GameStructure structureOf(const std::string& xml) { return GameStructure(parse(xml)->child("game")); }

// The null check does not stop the test, so a missing document continues with an empty node
// instead of being dereferenced.
GameStructure shipped() {
    auto document = game::GameData::embeddedXml("game.xml");
    EXPECT_NE(document, nullptr);
    return GameStructure(document ? document->child("game") : pugi::xml_node());
}

}  // namespace

// The same text read as a number (dx) and as a flag (classic); nullopt: the element is absent.
TEST(GameStructure, NumbersAndFlagsReadTheWholeTrimmedText) {
    struct Case {
        std::optional<std::string> text;
        double number;
        bool flag;
    };
    const double nan = std::nan("");
    // The flag follows the number: it is set for any value other than 0 and NaN, so "2" and "-3"
    // are true while the word "true" is not a number and reads as false. Trailing text spoils the
    // whole value ("12abc" is NaN, not 12), and hexadecimal is not accepted, but an exponent is:
    // "1e3" gives 1000.
    const Case cases[] = {
        {" 12.5 ", 12.5, true}, {"", 0, false},    {std::nullopt, 0, false}, {"abc", nan, false}, {"1e3", 1000, true},
        {"1", 1, true},         {"true", nan, false}, {"0", 0, false},       {"2", 2, true},      {"-3", -3, true},
        {"\n 7\t", 7, true},    {"12abc", nan, false}, {"1 2", nan, false},   {"0x10", nan, false}, {"+4", 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.value_or("(absent)"));
        // An absent text leaves out both elements, while an empty one writes them with nothing
        // inside; both must read as 0 and false.
        std::string fields = c.text ? "<dx>" + *c.text + "</dx><classic>" + *c.text + "</classic>" : "";
        auto structure = structureOf("<game><packs><pack><id>1</id>" + fields + "</pack></packs></game>");
        const auto& pack = *structure.getPack("1");
        // NaN never equals itself, so it needs a check of its own.
        if (std::isnan(c.number)) EXPECT_TRUE(std::isnan(pack.amontColons()));
        else EXPECT_EQ(pack.amontColons(), c.number);
        EXPECT_EQ(pack.classic(), c.flag);
    }
}

TEST(GameStructure, JsonValuesAreParsedAnewForEveryCaller) {
    auto structure = structureOf(
        "<game><life>[600, 610]</life><packs><pack><id>1</id><tiles>[\"a\", \"b\"]</tiles><continues>{oops</continues>"
        "</pack></packs></game>");
    const auto& pack = *structure.getPack("1");
    auto tiles = pack.tiles();
    // Appending to the returned array and overwriting its first entry must both leave the pack's
    // own value as it was.
    tiles.push_back("c");
    tiles[0] = "z";
    EXPECT_EQ(pack.tiles(), nlohmann::json::parse(R"(["a", "b"])"));
    EXPECT_EQ(structure.life(), nlohmann::json::parse("[600, 610]"));
    // Malformed and absent JSON read as null, never as an exception.
    EXPECT_TRUE(pack.continues().is_null());
    // This pack has no injection element, unlike continues, whose text is broken.
    EXPECT_TRUE(pack.injection().is_null());
}

TEST(GameStructure, LooksUpByIdWithLaterEntriesReplacingEarlierOnes) {
    auto structure = structureOf(R"(<game>
        <packs><pack><id>1</id><dx>4</dx></pack><pack><id>2</id><dx>3</dx></pack><pack><id>1</id><dx>5</dx></pack></packs>
        <scores><score><id>top</id><web_id>old</web_id></score><score><id>top</id><web_id>new</web_id></score></scores>
        <medals><medal><id>Jackpot</id><ios_id>com.example.jackpot</ios_id></medal></medals>
    </game>)");
    // Three pack elements with two ids leave two packs, and the second "1" brings its dx of 5.
    // Billing products go the other way: there the first of a repeated id is found.
    EXPECT_EQ(structure.packs().size(), 2u);
    EXPECT_EQ(structure.getPack("1")->amontColons(), 5);
    EXPECT_EQ(structure.getPack("7"), nullptr);
    EXPECT_EQ(structure.getPack(""), nullptr);
    EXPECT_EQ(structure.scores().size(), 1u);
    EXPECT_EQ(structure.scores().at("top")->webID(), "new");
    EXPECT_EQ(structure.getMedalStructureByID("Jackpot")->iOsID(), "com.example.jackpot");
    // The case of an id matters, as "Jackpot" is found just above.
    EXPECT_EQ(structure.getMedalStructureByID("jackpot"), nullptr);
}

TEST(GameStructure, ModesFallBackToEasyAndClassicModesMayLackASchedule) {
    auto structure = structureOf(R"(<game><packs><pack><id>1</id><mode>
        <easy><time>60</time><cost>0</cost><name>mode_easy</name></easy>
        <medium><time>45</time><cost>500</cost><name>mode_medium</name>
            <speed><speeds>{"0": {"speed": 8, "boost": 1, "transition": "easeOutQuad"}}</speeds></speed></medium>
        <hard><time>30</time><cost>1500</cost><name>mode_hard</name></hard>
    </mode></pack></packs></game>)");
    const auto& pack = *structure.getPack("1");
    // Addresses are compared, so the fallback must be the easy mode itself and not an equal copy.
    // "Hard" ends up here too, because mode ids are case-sensitive.
    for (const char* id : {"easy", "nightmare", "", "Hard"}) EXPECT_EQ(&pack.getMode(id), &pack.modeEasy()) << id;
    EXPECT_EQ(&pack.getMode("medium"), &pack.modeMedium());
    EXPECT_EQ(&pack.getMode("hard"), &pack.modeHard());
    EXPECT_EQ(pack.modeHard().time(), 30);
    EXPECT_EQ(pack.modeMedium().cost(), 500);
    EXPECT_EQ(pack.modeMedium().name(), "mode_medium");
    EXPECT_EQ(pack.modeMedium().speed().speeds()["0"]["speed"], 8);
    // The easy mode has no speed element, yet speed() can still be called and its schedule reads
    // as null.
    EXPECT_TRUE(pack.modeEasy().speed().speeds().is_null());
}

// The root's social bonuses and a pack's bonus tile kinds share an element name.
TEST(GameStructure, SocialBonusesComeFromTheRootsOwnChild) {
    // The pack's element comes first in the document, so a search through all descendants would
    // reach ["slow"] before the root's own section.
    auto structure = structureOf(R"(<game>
        <packs><pack><id>1</id><bonuses>["slow"]</bonuses></pack></packs>
        <bonuses><connect><crystals>50</crystals><coints> 300 </coints></connect><like><crystals>20</crystals></like>
            <share><crystals>10</crystals></share></bonuses>
    </game>)");
    const auto& bonuses = structure.bonuses();
    EXPECT_EQ(bonuses.getConnect(game::BonusStructure::CRYSTALS), 50);
    EXPECT_EQ(bonuses.getConnect(game::BonusStructure::COINTS), 300);
    EXPECT_EQ(bonuses.getLikes(game::BonusStructure::CRYSTALS), 20);
    EXPECT_EQ(bonuses.getShare(game::BonusStructure::CRYSTALS), 10);
    // There is no invite element, so the amount reads as 0.
    EXPECT_EQ(bonuses.getInvite(game::BonusStructure::CRYSTALS), 0);
    EXPECT_EQ(structure.getPack("1")->bonuses(), nlohmann::json::parse(R"(["slow"])"));
}

TEST(GameStructure, OutlivesTheDocumentItWasBuiltFrom) {
    // Optional, so that the structure can be built inside the block and outlive it.
    std::optional<GameStructure> structure;
    {
        // This is the sole owner, so the document is freed at the closing brace. A structure that
        // still read from its nodes would fail in the checks after it.
        auto document = parse("<game><cost_life>100</cost_life><packs><pack><id>3</id><bg>p3_bg_</bg></pack></packs></game>");
        structure.emplace(document->child("game"));
    }
    EXPECT_EQ(structure->costLife(), 100);
    EXPECT_EQ(structure->getPack("3")->backgroundAsset(), "p3_bg_");
}

TEST(GameStructure, TheShippedConfigurationHoldsWhatTheGameAsksFor) {
    auto structure = shipped();
    EXPECT_EQ(structure.costLife(), 100);
    EXPECT_EQ(structure.costPin(), 100);
    EXPECT_EQ(structure.cointsToOneCrystal(), 15);
    EXPECT_EQ(structure.life(), nlohmann::json::parse("[600, 610, 620, 630, 640, 650, 660, 670, 680]"));

    EXPECT_EQ(structure.packs().size(), 6u);
    // One score for each pack and mode, 6 x 3 = 18, plus "top" makes 19.
    EXPECT_EQ(structure.scores().size(), 19u);
    // Fatal, because at() on the next line would throw for a missing key.
    ASSERT_TRUE(structure.scores().contains("top"));
    EXPECT_FALSE(structure.scores().at("top")->webID().empty());
    for (int pack = 1; pack <= 6; ++pack) {
        std::string id = std::to_string(pack);
        ASSERT_NE(structure.getPack(id), nullptr) << id;
        EXPECT_EQ(structure.getPack(id)->id(), id);
        for (const char* mode : {"easy", "medium", "hard"}) {
            // Score ids join pack and mode with a colon, as in "1:easy".
            EXPECT_TRUE(structure.scores().contains(id + ":" + mode)) << id << mode;
            EXPECT_EQ(structure.getPack(id)->getMode(mode).name(), std::string("mode_") + mode);
        }
        // The easy mode has to be free in every pack, as it is also the fallback for unknown mode
        // ids.
        EXPECT_EQ(structure.getPack(id)->modeEasy().cost(), 0) << id;
        EXPECT_GT(structure.getPack(id)->modeMedium().cost(), 0) << id;
    }

    const char* medals[] = {"Crash First House", "Crash First Car", "Crash First Tank", "Crash First Boat",
                            "Crash First Rocket", "Crash First Moon Lab", "5000 Houses", "5000 Cars", "5000 Tanks",
                            "5000 Boats", "5000 Rockets", "5000 Moon Labs", "150 Houses", "300 Houses", "600 Houses",
                            "Jackpot", "Looser", "Return"};
    // Each medal must be found under exactly this text. Further medals in the configuration would
    // go unnoticed, as the total is not checked.
    for (const char* id : medals) {
        auto medal = structure.getMedalStructureByID(id);
        ASSERT_NE(medal, nullptr) << id;
        EXPECT_EQ(medal->id(), id);
    }

    struct Product {
        const char* id;
        const char* cost;
        const char* value;
    };
    const auto& billing = structure.billing();
    // Cost and value are compared as text, so the currency sign and the number of decimals count.
    for (const auto& expected : {Product{"500crystals", "$0.99", "500"}, Product{"1500crystals", "$1.99", "1500"},
                                 Product{"5000crystals", "$2.99", "5000"}}) {
        auto product = billing.getProductByID(expected.id);
        ASSERT_NE(product, nullptr) << expected.id;
        EXPECT_EQ(product->cost(), expected.cost);
        EXPECT_EQ(product->value(), expected.value);
        EXPECT_TRUE(product->countable());
    }
    EXPECT_EQ(billing.inAppsAndroudArray().size(), 3u);
    auto key = billing.androidKey();
    // Only the shape of the key is checked: its length, a multiple of four as padded base64
    // requires, and an alphabet that leaves no room for spaces or line breaks picked up from the
    // XML.
    EXPECT_EQ(key.size(), 392u);
    EXPECT_EQ(key.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="), std::string::npos);
    EXPECT_GT(structure.bonuses().getConnect(game::BonusStructure::CRYSTALS), 0);
}
