/*
 * Runs the configuration check on the embedded game.xml and on a made-up pack "9" that starts out
 * valid. Each broken-rule case changes a few fields of that pack through packWith, which has modes
 * write the three mode sections, and then compares the complete list of problems, text and order
 * included. Texture names are looked up only when a predicate standing for the atlas is passed
 * along, so the made-up names pass without one. The last test follows the same problems into the
 * trace output.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "framework/core/AmbrixTraceModule.hpp"
#include "game/GameData.hpp"
#include "game/games/structure/ConfigurationCheck.hpp"
#include "tests/support/TraceCapture.hpp"

using game::ConfigurationCheck;
using game::GameStructure;
using Problems = std::vector<std::string>;

namespace {

// Texture names as the art is drawn for the shipped configuration.
bool drawnByTheArt(const std::string& name) {
    // The whole name has to match. Sequence names end in an underscore because a frame number
    // follows them, while tile_no is a complete name. "p3_bg_" passes; "p9_bg_" fails, since pack
    // digits run from 1 to 6.
    static const std::regex scheme(
        "p[1-6]_(bg_|tile_no|deco_[a-z]+_|skin_[a-z]+_[a-c]_|die_[a-z]+_[a-c]_)|bonus_(skin|die)_(slow|bomb|crystals|turn|spin)_");
    return std::regex_match(name, scheme);
}

// The smallest schedule the arcade cases rely on: it has the required key "0" and a known easing.
const char* const kSchedule = R"({"0": {"speed": 6, "boost": 1, "transition": "easeOutQuad"}})";

// Writes the three mode sections. A key such as "hard.time" replaces that one field of that one
// mode; the rest keep a 30 second clock and kSchedule. Texts go into the XML unescaped, so they
// must not contain markup characters.
std::string modes(const std::map<std::string, std::string>& changed) {
    std::string xml = "<mode>";
    for (const char* mode : {"easy", "medium", "hard"}) {
        auto time = changed.contains(std::string(mode) + ".time") ? changed.at(std::string(mode) + ".time") : "30";
        auto speeds = changed.contains(std::string(mode) + ".speeds") ? changed.at(std::string(mode) + ".speeds") : kSchedule;
        xml += std::string("<") + mode + "><time>" + time + "</time><speed><speeds>" + speeds + "</speeds></speed></" + mode + ">";
    }
    return xml + "</mode>";
}

// One pack "9" that keeps every rule, with some elements (or mode fields, "hard.time") changed.
GameStructure packWith(const std::map<std::string, std::string>& changed) {
    // The defaults have to agree with each other: every name in tiles, bonuses and injection is a
    // key of tilesSet, and the bomb kind is allowed only because classic is 0. A case that changes
    // one of them may have to change the others too.
    std::map<std::string, std::string> fields = {
        {"id", "9"},
        {"dx", "4"},
        {"classic", "0"},
        {"bg", "p9_bg_"},
        {"bgElemements", "p9_deco_"},
        {"tileNo", "p9_tile_no"},
        {"tilesSet", R"({"target": {"skin": "p9_skin_target_", "die": "p9_die_target_"},
                        "bomb": {"skin": "bonus_skin_bomb_", "die": "bonus_die_bomb_", "bonus": 3},
                        "slow": {"skin": "bonus_skin_slow_", "die": "bonus_die_slow_", "bonus": 2}})"},
        {"tiles", R"(["target"])"},
        {"bonuses", R"(["slow", "bomb"])"},
        {"injection", R"({"0": ["target"]})"},
    };
    std::string xml = "<game><packs><pack>";
    // Dotted names belong to modes(). Any other name replaces its default, or becomes an
    // additional element if there is none.
    for (const auto& [name, text] : changed)
        if (name.find('.') == std::string::npos) fields[name] = text;
    for (const auto& [name, text] : fields) xml += "<" + name + ">" + text + "</" + name + ">";
    xml += modes(changed) + "</pack></packs></game>";
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(xml.c_str())) << xml;
    return GameStructure(document.child("game"));
}

// Leaves out the bomb kind, which a classic pack may not have.
const char* const kClassicKinds = R"({"target": {"skin": "p9_skin_target_", "die": "p9_die_target_"}})";

}  // namespace

TEST(ConfigurationCheck, TheShippedConfigurationKeepsEveryRule) {
    auto document = game::GameData::embeddedXml("game.xml");
    ASSERT_NE(document, nullptr);
    GameStructure structure(document->child("game"));
    // First the rules alone, then the texture names as well, so a failure of just the second line
    // points to a name outside the art's scheme.
    EXPECT_EQ(ConfigurationCheck::run(structure), Problems{});
    EXPECT_EQ(ConfigurationCheck::run(structure, drawnByTheArt), Problems{});
}

TEST(ConfigurationCheck, ReportsEachBrokenRule) {
    struct Case {
        const char* label;
        std::map<std::string, std::string> changed;
        Problems problems;
    };
    // Bonuses are emptied along with the kinds, because the default list names "slow" and "bomb",
    // which kClassicKinds lacks.
    const std::map<std::string, std::string> classic = {{"classic", "1"}, {"tilesSet", kClassicKinds}, {"bonuses", "[]"}};
    auto classicWith = [&](std::map<std::string, std::string> more) {
        // Inserting into a map keeps the keys it already has, so a case's own tilesSet wins over
        // the classic one.
        more.insert(classic.begin(), classic.end());
        return more;
    };
    // The bomb cases pin down where the starting field ends. With the default 4 columns a bomb in
    // row 6 is reported and one in row 7 is not; with 3 columns row 4 is reported and row 5 is
    // not. The three-column case also writes injection as an array, whose index is the row number.
    // Entries 0, "" and null in a row name no kind and are skipped, while the number 4 in bonuses
    // is looked up as the key "4".
    const Case cases[] = {
        {"valid arcade pack", {}, {}},
        {"valid classic pack", classic, {}},
        {"no columns", {{"dx", "0"}}, {"pack 9: dx 0 is below 1 column"}},
        {"columns no number", {{"dx", "four"}}, {"pack 9: dx nan is below 1 column"}},
        {"classic clock 0", classicWith({{"medium.time", "0"}}), {"pack 9: mode medium clock 0 s is outside 1 to 3599"}},
        {"classic clock an hour", classicWith({{"hard.time", "3600"}}), {"pack 9: mode hard clock 3600 s is outside 1 to 3599"}},
        {"classic clock at the bounds", classicWith({{"easy.time", "1"}, {"hard.time", "3599"}}), {}},
        {"arcade schedule without 0", {{"hard.speeds", R"({"1": {"speed": 6, "transition": "linear"}})"}},
         {"pack 9: mode hard speed schedule has no key \"0\""}},
        {"arcade without a schedule", {{"easy.speeds", ""}}, {"pack 9: mode easy speed schedule is not a JSON object"}},
        {"unknown easing", {{"medium.speeds", R"({"0": {"speed": 6, "transition": "easeSideways"}})"}},
         {"pack 9: mode medium speed schedule key \"0\" eases by unknown \"easeSideways\""}},
        {"tiles key missing", {{"tiles", R"(["target", "ghost"])"}}, {"pack 9: tiles names \"ghost\", which tilesSet lacks"}},
        {"bonuses key missing", {{"bonuses", R"(["slow", 4])"}}, {"pack 9: bonuses names \"4\", which tilesSet lacks"}},
        {"injection key missing", {{"injection", R"({"3": [0, "", null, "ghost"]})"}},
         {"pack 9: injection row 3 names \"ghost\", which tilesSet lacks"}},
        {"injection not a row number", {{"injection", R"({"first": ["target"]})"}},
         {"pack 9: injection key \"first\" is not a row number"}},
        {"kind without die", {{"tilesSet", R"({"target": {"skin": "p9_skin_target_"}, "slow": {"skin": "s_", "die": "d_", "bonus": 2}, "bomb": {"skin": "b_", "die": "e_", "bonus": 3}})"}},
         {"pack 9: tile kind \"target\" has no die"}},
        {"bomb kind in a classic pack",
         classicWith({{"tilesSet", R"({"target": {"skin": "p9_skin_target_", "die": "p9_die_target_"}, "boom": {"skin": "b_", "die": "e_", "bonus": 3}})"}}),
         {"pack 9: tile kind \"boom\" is a bomb in a classic pack"}},
        {"bomb in the last start row", {{"injection", R"({"6": [0, "bomb"]})"}},
         {"pack 9: injection row 6 puts the bomb \"bomb\" on the field at the start"}},
        {"bomb in the first later row", {{"injection", R"({"7": [0, "bomb"]})"}}, {}},
        {"bomb at the start of three columns", {{"dx", "3"}, {"injection", R"([null, [], [], [], ["bomb"], ["bomb"]])"}},
         {"pack 9: injection row 4 puts the bomb \"bomb\" on the field at the start"}},
        {"sequence name begins another", {{"bgElemements", "p9_skin_target"}},
         {"texture sequence \"p9_skin_target\" is a prefix of \"p9_skin_target_\""}},
    };
    // Comparing whole lists also catches a second problem reported for the same change.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(ConfigurationCheck::run(packWith(c.changed)), c.problems);
    }
}

TEST(ConfigurationCheck, ChecksTextureNamesOnlyAgainstAGivenAtlas) {
    auto structure = packWith({});
    std::vector<std::string> asked;
    // Notes each name it is asked for and denies two of them, so the test sees both what is
    // reported and how many lookups were made.
    auto atlasWithoutTheDebris = [&](const std::string& name) {
        asked.push_back(name);
        return name != "p9_die_target_" && name != "p9_tile_no";
    };
    EXPECT_EQ(ConfigurationCheck::run(structure, atlasWithoutTheDebris),
              (Problems{"pack 9: tileNo \"p9_tile_no\" is not in the atlas",
                        "pack 9: die of \"target\" \"p9_die_target_\" is not in the atlas"}));
    EXPECT_EQ(asked.size(), 9u);  // bg, decorations, marker, and skin and debris of three kinds
}

TEST(ConfigurationCheck, LogsEveryProblemUnderSystem) {
    ambrix::AmbrixTraceModule::instance().enableCategory(ambrix::AmbrixTraceModule::SYSTEM);
    test::TraceCapture trace;
    // Two rules are broken at once to show one line per problem, in the order in which the check
    // finds them. The returned list is not needed here.
    ConfigurationCheck::run(packWith({{"dx", "0"}, {"tiles", R"(["ghost"])"}}));
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"system Error game configuration pack 9: dx 0 is below 1 column",
                                                       "system Error game configuration pack 9: tiles names \"ghost\", which tilesSet lacks"}));
}
