/*
 * Checks the word list that words() returns, without going through the dictionary that serves it
 * to the game. The row-driven test fetches the list, looks one id up and compares its text in one
 * language, so each row pins a single pairing of id, language and text. The second test walks the
 * whole list and checks what must hold for every word. The rows would not notice a repeated id,
 * because their lookup stops at the first match; the walk does.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/GameWords.hpp"
#include "tests/support/CaseName.hpp"

namespace {

using Word = ambrix::AmbrixGameFrameworkMultilanguageWord;

// The result points into `words`, so the caller must keep that vector alive and unchanged while
// using it. An unknown id gives nullptr.
const Word* findWord(const std::vector<Word>& words, const std::string& id) {
    for (const auto& word : words)
        if (word.id() == id) return &word;
    return nullptr;
}

struct Text {
    const char* name;
    const char* id;
    const char* language;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Text.
// Failures then show the row's name instead of raw bytes.
void PrintTo(const Text& row, std::ostream* out) { *out << row.name; }

class GameWordText : public testing::TestWithParam<Text> {};

}  // namespace

TEST_P(GameWordText, IsFilledAsItsRowSays) {
    // Kept in a local because findWord hands back a pointer into it.
    const auto words = game::GameWords::words();
    const Word* word = findWord(words, GetParam().id);
    // Fatal, since the next line dereferences the pointer.
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->get(GetParam().language), GetParam().text);
}

// Case names come from the first column, so it must stay unique within the suite. The Numbered
// rows trace one pattern: "Easy" reads "Easy Mode1" in DEU, "Easy Mode2" in UKR, "Easy Mode3" in
// FRA and "Easy Mode4" in ESP, while a caption ending in a colon takes the digit before it.
INSTANTIATE_TEST_SUITE_P(
    Rows, GameWordText,
    testing::Values(
        Text{"TranslatedFrench", "Credits", "FRA", "Crédits"},
        Text{"TranslatedShareNamesDrevantoInUkrainian", "share_desc", "UKR",
             "Йоу! Привіт усім! Я граю в цікаву гру Drevanto!!! Це супер гра, я раджу її вам. Я вже набрав {score} "
             "очок. Хто набере більше?"},
        Text{"TranslatedShareInRussianNamesNoTitle", "share_desc", "RUS",
             "Ёёёё! Привет всем! Я играю в интересную игру! Это супер игра, я всем ее советую. Я уже набрал {score} "
             "очков. Кто больше меня?"},
        Text{"EnglishEverywhereRussian", "get {value} crystals", "RUS", "get {value} crystals"},
        Text{"EnglishEverywhereSpanish", "cost: {value} coints", "ESP", "cost: {value} coints"},
        Text{"EnglishTitle", "share_title", "DEU", "Stompadon"},
        Text{"NumberedRussianIsTranslated", "Easy", "RUS", "Легкий Режим"},
        Text{"NumberedGermanEndsIn1", "Easy", "DEU", "Easy Mode1"},
        Text{"NumberedUkrainianEndsIn2", "Easy", "UKR", "Easy Mode2"},
        Text{"NumberedFrenchEndsIn3", "Easy", "FRA", "Easy Mode3"},
        Text{"NumberedSpanishEndsIn4", "Easy", "ESP", "Easy Mode4"},
        Text{"NumberedDigitGoesBeforeTheColon", "My Score:", "DEU", "My High Score1:"},
        Text{"NumberedEnglishHasNoDigit", "My Score:", "ENG", "My High Score:"},
        Text{"RussianOnlyRussian", "BEST:{value}", "RUS", "ЛУЧЬШИЙ:{value}"},
        Text{"RussianOnlyOthersAreEnglish", "Every Day Bonus", "FRA", "Every Day Bonus"},
        Text{"RussianOnlyIdDiffersFromText", "PIN ({value})", "UKR", "SPIN {value}"},
        Text{"BuyCrystalsGermanKeepsItsTrailingBlank", "BUY CRYSTALS", "DEU", "BUY CRYSTALS "},
        Text{"BuyCrystalsSpanishHasNone", "BUY CRYSTALS", "ESP", "BUY CRYSTALS"},
        Text{"SocialMiniNamesKelvaroInFrench", "social_mini", "FRA",
             "Kelvaro! est un jeu génial ! J'ai déjà {score} points. Qui fera mieux ?"}),
    [](const testing::TestParamInfo<Text>& info) { return test::caseName(info.param.name); });

// The dictionary shows the id in Portuguese, Italian and Polish, and a word is never
// defined twice (a second one would silently replace the first).
TEST(GameWords, CarrySixLanguagesAndEachIdOnce) {
    const auto words = game::GameWords::words();
    std::set<std::string> ids;
    for (const auto& word : words) {
        SCOPED_TRACE(word.id());
        // insert() reports false in `second` when the id is already in the set, which is how a
        // duplicate shows.
        EXPECT_TRUE(ids.insert(word.id()).second);
        for (const char* shown : {"ENG", "RUS", "UKR", "DEU", "FRA", "ESP"}) EXPECT_TRUE(word.get(shown)) << shown;
        for (const char* none : {"PRT", "ITA", "POL"}) EXPECT_FALSE(word.get(none)) << none;
    }
    // Spot checks that the list holds these ids, spelled exactly so; the loop above would also
    // pass on an empty list.
    for (const char* id : {"Credits", "cost: {value} coints", "get {value} crystals", "life_desc_2"}) EXPECT_TRUE(ids.count(id)) << id;
}
