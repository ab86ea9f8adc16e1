/*
 * Checks how translation XML becomes dictionary entries and which text an id then shows in each
 * language. The loading tests pass small documents to GameTranslates::addWords(), then switch the
 * dictionary's language and look ids up, while a trace capture collects the reported errors. A
 * parameterised suite does the same with documents that must be refused. The last fixture parses
 * the shipped file directly with pugixml and compares its words with the ids the game uses.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkLocalisation.hpp"
#include "framework/core/AmbrixGameFrameworkMultilanguageWord.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "game/GameEngine.hpp"
#include "game/GameTranslates.hpp"
#include "platform/core/Text.hpp"
#include "platform/files/EmbeddedFiles.hpp"
#include "platform/loop/Runtime.hpp"
#include "tests/game/WordIdsInUse.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/TraceCapture.hpp"

using ambrix::AmbrixGameFrameworkLocalisation;
using ambrix::AmbrixGameFrameworkMultilanguageWord;
using game::GameTranslates;

namespace {

AmbrixGameFrameworkLocalisation& dictionary() { return AmbrixGameFrameworkLocalisation::instance(); }

// The text a language-aware widget shows for `id` in the language `code`.
std::string shown(const char* code, const std::string& id) {
    // The language stays switched after the call, so a lookup that bypasses this helper would use
    // whichever language was asked for last.
    dictionary().setLanguage(code);
    return dictionary().getTranslationByWordId(id);
}

// A word as the main class adds it before the translations load.
void addBuiltInWord(const std::string& id, const std::string& english, const std::string& russian) {
    AmbrixGameFrameworkMultilanguageWord word(id);
    word.setENG(english);
    word.setRUS(russian);
    dictionary().addWord(word);
}

// The dictionary of a started application: the core's settings store open, English chosen,
// the "system" log on as the main class turns it on.
class GameTranslatesLoading : public testing::Test {
protected:
    void SetUp() override {
        // The system language is set before the settings store opens and before the closing
        // dictionary() call, so the dictionary sees English when it picks its language. The
        // "system" category must be on for the malformed-file tests to capture their log line.
        platform::Runtime::instance().identity().systemLanguage = "en";
        ambrix::AmbrixGameFramework::instance().openSettingsStore("full");
        ambrix::AmbrixTraceModule::instance().enableCategory(ambrix::AmbrixTraceModule::SYSTEM);
        dictionary();
    }
};

TEST_F(GameTranslatesLoading, ReadsEachLanguageWithoutSurroundingWhiteSpace) {
    // Ids are trimmed as well as texts: the lookups below use the bare id although the document
    // surrounds it with line breaks. The {value} placeholder passes through unchanged.
    GameTranslates::addWords(R"(<translates>
      <word>
        <id>
          Новая игра {value}
        </id>
        <translate>
          <UKR>  Нова гра {value}  </UKR>
          <ENG>
            New game {value}
          </ENG>
          <RUS>Новая игра {value}</RUS>
        </translate>
      </word>
    </translates>)");
    EXPECT_EQ(shown("ENG", "Новая игра {value}"), "New game {value}");
    EXPECT_EQ(shown("UKR", "Новая игра {value}"), "Нова гра {value}");
    EXPECT_EQ(shown("RUS", "Новая игра {value}"), "Новая игра {value}");
}

TEST_F(GameTranslatesLoading, LaterEntryWinsAndOnlyTheFirstTranslateIsRead) {
    GameTranslates::addWords(R"(<translates>
      <word><id>Play</id><translate><ENG>Play</ENG><RUS>Играть</RUS></translate></word>
      <word><id>Play</id><translate><ENG>Go</ENG></translate></word>
      <word><id>Shop</id><translate><UKR>Крамниця</UKR></translate><translate><UKR>Магазин</UKR></translate></word>
    </translates>)");
    // A repeated id replaces the whole entry instead of merging with it, so the Russian text of
    // the first entry is lost and the id is shown in its place.
    EXPECT_EQ(shown("ENG", "Play"), "Go");
    EXPECT_EQ(shown("RUS", "Play"), "Play");  // the later entry has no Russian text
    EXPECT_EQ(shown("UKR", "Shop"), "Крамниця");
}

TEST_F(GameTranslatesLoading, MissingLanguageShowsTheIdInThatLanguageOnly) {
    test::TraceCapture trace;
    GameTranslates::addWords(R"(<translates>
      <word><id>Coins</id><translate><ENG>Coins</ENG><RUS>Монеты</RUS><UKR></UKR><ITA>Monete</ITA></translate></word>
    </translates>)");
    // Neither the absent languages, the empty UKR element nor the ITA element, a code the game
    // does not use, is reported as an error.
    EXPECT_TRUE(trace.lines().empty());
    EXPECT_EQ(shown("RUS", "Coins"), "Монеты");
    // An empty element counts like a missing one: the id appears instead of a blank text.
    EXPECT_EQ(shown("UKR", "Coins"), "Coins");
}

TEST_F(GameTranslatesLoading, WordWithoutTranslateIsReportedPerLanguageAndShowsItsId) {
    // The earlier word has a Russian text, so the lookup below can tell a replaced entry ("Lives")
    // from one left alone ("Жизни").
    addBuiltInWord("Lives", "Lives", "Жизни");
    test::TraceCapture trace;
    GameTranslates::addWords(R"(<translates>
      <word><id>Lives</id><ENG>Lives</ENG></word>
      <word><id>Next</id><translate><RUS>Дальше</RUS></translate></word>
    </translates>)");
    // One line for each of the six languages, in this order. ENG placed directly under the word is
    // not read, so it is reported too. "Next" lacks five languages but has a translate element,
    // and therefore adds no line.
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"Error Add Words Lives ENG", "Error Add Words Lives RUS",
                                                       "Error Add Words Lives UKR", "Error Add Words Lives DEU",
                                                       "Error Add Words Lives ESP", "Error Add Words Lives FRA"}));
    EXPECT_EQ(shown("RUS", "Lives"), "Lives");  // the entry still replaced the earlier word
    EXPECT_EQ(shown("RUS", "Next"), "Дальше");  // and the words after it load
}

TEST_F(GameTranslatesLoading, FileWordsReplaceTheMainClassWordsButNotTheBuiltInPhrases) {
    addBuiltInWord("Credits", "About us", "О нас");
    GameTranslates::addWords(R"(<translates>
      <word><id>Credits</id><translate><ENG>Credits</ENG><RUS>Авторы</RUS></translate></word>
      <word><id>Settings</id><translate><ENG>Options</ENG><RUS>Опции</RUS></translate></word>
    </translates>)");
    EXPECT_EQ(shown("RUS", "Credits"), "Авторы");
    // "Settings" is a phrase of the framework itself, and its texts win over those in the
    // document, whereas "Credits" takes the new ones.
    EXPECT_EQ(shown("ENG", "Settings"), "Settings");
    EXPECT_EQ(shown("RUS", "Settings"), "Настройки");
}

struct MalformedFile {
    // Becomes the readable part of the test's name through test::caseName().
    const char* label;
    const char* text;
};

class GameTranslatesMalformed : public GameTranslatesLoading, public testing::WithParamInterface<MalformedFile> {};

TEST_P(GameTranslatesMalformed, IsOneLogLineAndTheEarlierWordsStay) {
    addBuiltInWord("Credits", "About us", "О нас");
    test::TraceCapture trace;
    GameTranslates::addWords(GetParam().text);
    ASSERT_EQ(trace.lines().size(), 1u);
    // rfind() with position 0 tests for a prefix, so the detail that follows the file name may
    // vary freely.
    EXPECT_EQ(trace.lines().front().rfind("system Error embedded data translates.xml ", 0), 0u) << trace.lines().front();
    // The truncated document already contains a "Credits" text before it breaks off. Still seeing
    // "About us" shows that nothing from a refused document is applied.
    EXPECT_EQ(shown("ENG", "Credits"), "About us");
}

// The last document is well-formed and its word is complete; it must be refused for its root
// element alone.
INSTANTIATE_TEST_SUITE_P(
    Files, GameTranslatesMalformed,
    testing::Values(MalformedFile{"Truncated", "<translates><word><id>Credits</id><translate><ENG>Credits</ENG>"},
                    MalformedFile{"Empty", ""}, MalformedFile{"NotXml", "Credits = Credits"},
                    MalformedFile{"OtherRoot", "<words><word><id>Credits</id><translate><ENG>X</ENG></translate></word></words>"}),
    [](const testing::TestParamInfo<MalformedFile>& info) { return test::caseName(info.param.label); });

// The game singleton loads the shipped file once, over the words the main class added.
TEST_F(GameTranslatesLoading, GameEngineLoadsTheShippedFileOnce) {
    addBuiltInWord("Credits", "About us", "О нас");
    test::TraceCapture trace;
    game::GameEngine::instance();
    EXPECT_TRUE(GameTranslates::exists());
    EXPECT_EQ(shown("RUS", "Credits"), "Авторы");
    EXPECT_EQ(shown("UKR", "Unlock"), "Розблокувати");
    // Covers both kinds of report: a word without translations, and a file that could not be read.
    for (const auto& line : trace.lines()) {
        EXPECT_EQ(line.find(GameTranslates::ERROR_ADD_WORDS), std::string::npos) << line;
        EXPECT_EQ(line.find(GameTranslates::TRANSLATES_FILE), std::string::npos) << line;
    }

    // Puts the older text back on purpose. A second load would replace it with "Авторы" again, so
    // "О нас" shows that asking for the instance does not reload the file.
    addBuiltInWord("Credits", "About us", "О нас");
    GameTranslates::instance();
    EXPECT_EQ(shown("RUS", "Credits"), "О нас");
}

// The shipped file: well-formed, each id once, all six texts of every word, and a word for
// every id the game's data uses.
class ShippedTranslations : public testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT here keeps the test body from running on an empty document.
        // load_buffer() works on its own copy of the text, so the local may go out of scope, while
        // _root stays valid only as long as _file does.
        auto text = platform::EmbeddedFiles::find(GameTranslates::TRANSLATES_FILE);
        ASSERT_TRUE(text.has_value());
        ASSERT_TRUE(_file.load_buffer(text->data(), text->size()));
        _root = _file.child("translates");
        ASSERT_TRUE(_root);
    }
    // Trimmed because the file may set ids on lines of their own. A word without an id gives an
    // empty string, which the first test rejects.
    std::string id(pugi::xml_node word) const { return std::string(platform::trimmed(word.child("id").text().get())); }

    pugi::xml_document _file;
    pugi::xml_node _root;
};

TEST_F(ShippedTranslations, EveryWordHasAllSixTextsAndItsIdOnce) {
    std::set<std::string> seen;
    for (pugi::xml_node word : _root.children("word")) {
        const std::string wordId = id(word);
        EXPECT_FALSE(wordId.empty());
        // insert() reports false for an id already seen. The loader would let the later entry win
        // without a word, so a duplicate has to be caught here.
        EXPECT_TRUE(seen.insert(wordId).second) << "twice: " << wordId;
        pugi::xml_node translate = word.child("translate");
        EXPECT_FALSE(translate.next_sibling("translate")) << wordId << " has a second translate, never read";
        for (const char* code : GameTranslates::LANGUAGES) {
            // pugixml answers a missing translate or language element with an empty node whose
            // text is empty, so absent and blank texts both fail here without a crash.
            EXPECT_FALSE(platform::trimmed(translate.child(code).text().get()).empty()) << wordId << " lacks " << code;
        }
    }
    // Without this check, a file with no words would pass, since the loop would have nothing to
    // test.
    EXPECT_FALSE(seen.empty());
}

// Each id in use has its six texts in the translations file, which replaces the main
// class's first words (some of those carry only numbered stand-ins).
TEST_F(ShippedTranslations, CoversEveryWordIdInUse) {
    std::set<std::string> defined;
    for (pugi::xml_node word : _root.children("word")) defined.insert(id(word));
    const std::set<std::string> inUse = test::wordIdsInUse();
    // Guards against an empty collection, which would let the loop below pass without checking
    // anything.
    EXPECT_TRUE(inUse.count("mode_easy"));  // the collector reads the game rules
    for (const auto& wordId : inUse) EXPECT_TRUE(defined.count(wordId)) << "no translations for " << wordId;
}

}  // namespace
