/*
 * Checks how the dictionary picks, stores and announces its language, and how it looks up a text.
 * On a first start the device's language decides, while a usable stored choice takes precedence
 * over it. startOn() has to run before the dictionary is first asked, as it sets the device's
 * language and opens the store from which the choice is read. The objects are singletons, so a
 * test plays a further start by calling resetAll() and then startOn() again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "framework/core/AmbrixGameFrameworkLocalisation.hpp"
#include "framework/core/AmbrixGameFrameworkMultilanguageWord.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/loop/Runtime.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/TraceCapture.hpp"

using ambrix::AmbrixGameFramework;
using ambrix::AmbrixGameFrameworkLocalisation;
using ambrix::AmbrixGameFrameworkMultilanguageWord;

namespace {

// A start of the application as far as the dictionary sees it: the device's language,
// and the core with its settings store open.
AmbrixGameFramework& startOn(const std::string& systemLanguage) {
    platform::Runtime::instance().identity().systemLanguage = systemLanguage;
    auto& core = AmbrixGameFramework::instance();
    core.openSettingsStore("full");
    return core;
}

// Reads the store itself, not the dictionary, so a test can tell a saved language from one merely
// held in memory.
std::optional<nlohmann::json> storedLanguage() { return AmbrixGameFramework::instance().getLocalStore("language"); }

AmbrixGameFrameworkLocalisation& dictionary() { return AmbrixGameFrameworkLocalisation::instance(); }

struct FirstStart {
    const char* systemLanguage;
    const char* expected;
};

// The quotes keep the row with the empty language visible in the test output.
void PrintTo(const FirstStart& start, std::ostream* out) { *out << '"' << start.systemLanguage << '"'; }

class LocalisationFirstStart : public testing::TestWithParam<FirstStart> {};

TEST_P(LocalisationFirstStart, ChoosesFromSystemLanguageAndStoresIt) {
    startOn(GetParam().systemLanguage);
    // Asking for the language comes first: it brings the dictionary into being, which makes the
    // choice that the next line finds in the store.
    EXPECT_EQ(dictionary().language(), GetParam().expected);
    EXPECT_EQ(storedLanguage(), nlohmann::json(GetParam().expected));
}

// Letter case and the region after the hyphen do not matter: "UK-ua" gives UKR just as "uk" does.
// Whatever does not lead to an offered language ends at ENG, the empty text included.
INSTANTIATE_TEST_SUITE_P(Devices, LocalisationFirstStart,
                         testing::Values(FirstStart{"uk", "UKR"}, FirstStart{"uk-UA", "UKR"}, FirstStart{"UK-ua", "UKR"},
                                         FirstStart{"ru", "RUS"}, FirstStart{"en-GB", "ENG"},
                                         // Known to the table but not offered by the game.
                                         FirstStart{"de", "ENG"}, FirstStart{"it", "ENG"},
                                         // Not in the table at all.
                                         FirstStart{"ja", "ENG"}, FirstStart{"pt", "ENG"}, FirstStart{"pl", "ENG"},
                                         FirstStart{"", "ENG"}, FirstStart{"C", "ENG"}),
                         [](const testing::TestParamInfo<FirstStart>& info) { return test::caseName(info.param.systemLanguage); });

TEST(Localisation, StoredChoiceWinsOnTheNextStart) {
    startOn("en");
    dictionary().setLanguage("RUS");

    // Drops the objects in memory while the saved choice stays. Without that choice the device's
    // "uk" would give UKR on this second start.
    platform::Singletons::resetAll();
    startOn("uk");
    EXPECT_EQ(dictionary().language(), "RUS");
}

TEST(Localisation, StoredUnsupportedLanguageGivesEnglishNotTheSystemOne) {
    // Put into the store before the dictionary is first asked, so it is met as a choice from an
    // earlier start. ENG then also replaces POL in the store.
    startOn("uk").setLocalStore("language", "POL");
    EXPECT_EQ(dictionary().language(), "ENG");
    EXPECT_EQ(storedLanguage(), nlohmann::json("ENG"));
}

TEST(Localisation, EmptyOrNonTextStoredLanguageFallsBackToTheSystemLanguage) {
    // Unlike an unsupported code, a value that holds no code at all counts as no choice: with "uk"
    // as the device's language both "" and 7 lead to UKR.
    for (const nlohmann::json& stored : {nlohmann::json(""), nlohmann::json(7)}) {
        SCOPED_TRACE(stored.dump());
        // Without the reset, the second round would meet the dictionary of the first, with its
        // language already chosen.
        platform::Singletons::resetAll();
        startOn("uk").setLocalStore("language", stored);
        EXPECT_EQ(dictionary().language(), "UKR");
    }
}

struct Choice {
    const char* given;
    const char* expected;
};

void PrintTo(const Choice& choice, std::ostream* out) { *out << '"' << choice.given << '"'; }

class LocalisationWrite : public testing::TestWithParam<Choice> {};

// Every write stores, logs and announces, also when the language stays the same; listeners
// already see the new language.
TEST_P(LocalisationWrite, StoresLogsAndAnnounces) {
    auto& core = startOn("ru");
    ambrix::AmbrixTraceModule::instance().enableCategory(ambrix::AmbrixTraceModule::SYSTEM);
    // Also brings the dictionary into being, so that its own first write to the store is over
    // before the next line puts another value there.
    ASSERT_EQ(dictionary().language(), "RUS");
    // In the row that sets RUS again the store would already hold the expected value, and a write
    // left out would go unnoticed.
    core.setLocalStore("language", "something else");

    std::vector<std::string> heard;
    // The listener asks the dictionary, not the event, and so records the language in force at the
    // moment of the announcement.
    auto token = core.addEventListener(ambrix::FrameworkEvents::FRAMEWORK_CHANGE_LANGUAGE,
                                       [&](const platform::Event&) { heard.push_back(dictionary().language()); });
    // Made after the start, so the exact comparison below is about the lines of setLanguage().
    // They show the given code and the result: "uk" gives "system LANGUAGE,uk,UKR".
    test::TraceCapture trace;
    dictionary().setLanguage(GetParam().given);

    EXPECT_EQ(dictionary().language(), GetParam().expected);
    EXPECT_EQ(storedLanguage(), nlohmann::json(GetParam().expected));
    EXPECT_EQ(trace.lines(), std::vector<std::string>{std::string("system LANGUAGE,") + GetParam().given + "," +
                                                      GetParam().expected});
    EXPECT_EQ(heard, std::vector<std::string>{GetParam().expected});
}

// Two-letter and three-letter codes are both taken, in any case: "uk", "ukr" and "En" all match.
// "UA" is no code for Ukrainian here and ends at ENG, as does ITA, which the game does not offer.
INSTANTIATE_TEST_SUITE_P(Codes, LocalisationWrite,
                         testing::Values(Choice{"RUS", "RUS"}, Choice{"uk", "UKR"}, Choice{"ukr", "UKR"},
                                         Choice{"En", "ENG"}, Choice{"ITA", "ENG"}, Choice{"PO", "ENG"},
                                         Choice{"UA", "ENG"}, Choice{"", "ENG"}),
                         [](const testing::TestParamInfo<Choice>& info) { return test::caseName(info.param.given); });

TEST(Localisation, LanguagesAndTheirNames) {
    startOn("en");
    // The order counts too: BuiltInPhrasesInEachLanguage matches its rows to this list by index.
    EXPECT_EQ(dictionary().languages(), (std::vector<std::string>{"ENG", "UKR", "RUS"}));
    std::vector<std::string> names;
    for (const auto& code : dictionary().languages()) {
        dictionary().setLanguage(code);
        names.push_back(dictionary().getLanguageName());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"English", "Українська", "Русский"}));
}

TEST(Localisation, BuiltInPhrasesInEachLanguage) {
    startOn("en");
    // One row for each entry of languages(), in its order: English, Ukrainian, Russian. The
    // columns are the restore, settings and new-games phrases.
    const std::vector<std::vector<std::string>> expected = {
        {"Buy/Restore?", "Settings", "New Games"},
        {"Купити/Відновити?", "Налаштування", "Нові ігри"},
        {"Купить/Восстановить?", "Настройки", "Новые игры"},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        dictionary().setLanguage(dictionary().languages()[i]);
        EXPECT_EQ(dictionary().getTranslationByWordId(AmbrixGameFrameworkLocalisation::W_RESTORE), expected[i][0]);
        EXPECT_EQ(dictionary().getTranslationByWordId(AmbrixGameFrameworkLocalisation::W_SETTINGS), expected[i][1]);
        EXPECT_EQ(dictionary().getTranslationByWordId("new-game-title"), expected[i][2]);
    }
}

class LocalisationLookup : public testing::Test {
protected:
    void SetUp() override {
        startOn("uk");
        AmbrixGameFrameworkMultilanguageWord play("PLAY");
        play.setENG("PLAY");
        play.setRUS("ИГРАТЬ");
        play.setUKR("ГРАТИ");
        // German, Spanish and French are not offered by the game, yet a word may carry texts for
        // them.
        play.setDEU("SPIELEN");
        play.setESP("JUGAR");
        play.setFRA("JOUER");
        dictionary().addWord(play);
    }
};

TEST_F(LocalisationLookup, AddedWordInTheCurrentLanguage) {
    EXPECT_EQ(dictionary().getTranslationByWordId("PLAY"), "ГРАТИ");
    dictionary().setLanguage("RUS");
    EXPECT_EQ(dictionary().getTranslationByWordId("PLAY"), "ИГРАТЬ");
}

TEST_F(LocalisationLookup, BuiltInPhraseWinsOverAddedWord) {
    AmbrixGameFrameworkMultilanguageWord settings("Settings");
    settings.setUKR("Мої налаштування");
    dictionary().addWord(settings);
    EXPECT_EQ(dictionary().getTranslationByWordId("Settings"), "Налаштування");
}

// No fall-back to another language: a missing or empty text in the current one shows the id.
TEST_F(LocalisationLookup, MissingTextShowsTheId) {
    AmbrixGameFrameworkMultilanguageWord empty("{value} seconds");
    empty.setENG("{value} seconds");
    empty.setUKR("");
    dictionary().addWord(empty);
    // Here the id and the English text differ, so a fall-back to English would show as "New game".
    // In the word above the two are equal and could not tell the cases apart.
    AmbrixGameFrameworkMultilanguageWord englishOnly("Новая игра");
    englishOnly.setENG("New game");
    dictionary().addWord(englishOnly);

    EXPECT_EQ(dictionary().getTranslationByWordId("{value} seconds"), "{value} seconds");
    EXPECT_EQ(dictionary().getTranslationByWordId("Новая игра"), "Новая игра");
    EXPECT_EQ(dictionary().getTranslationByWordId("never added"), "never added");
    EXPECT_EQ(dictionary().getTranslationByWordId(""), "");
}

TEST_F(LocalisationLookup, LaterWordReplacesAllTextsOfTheEarlierOne) {
    AmbrixGameFrameworkMultilanguageWord again("PLAY");
    again.setRUS("ПОЕХАЛИ");
    dictionary().addWord(again);

    EXPECT_EQ(dictionary().getTranslationByWordId("PLAY"), "PLAY");  // its Ukrainian text went away
    dictionary().setLanguage("RUS");
    EXPECT_EQ(dictionary().getTranslationByWordId("PLAY"), "ПОЕХАЛИ");
}

TEST_F(LocalisationLookup, PlaceholderIsLeftForTheWidgets) {
    AmbrixGameFrameworkMultilanguageWord seconds("{value} seconds");
    // Setting by code has the same effect as the named setter, here setUKR().
    seconds.set("UKR", "{value} секунд");
    dictionary().addWord(seconds);
    EXPECT_EQ(dictionary().getTranslationByWordId("{value} seconds"), "{value} секунд");
}

TEST(MultilanguageWord, TextsAreAbsentUntilSetAndCodesAreShared) {
    AmbrixGameFrameworkMultilanguageWord word("OK");
    EXPECT_EQ(word.id(), "OK");
    EXPECT_EQ(word.PRT(), std::nullopt);
    // An empty text counts as set, so PRT() turns from nullopt into "". The difference exists only
    // in the word itself; the dictionary's lookup shows the id in both cases.
    word.set(AmbrixGameFrameworkLocalisation::PRT, "");
    word.setPOL("Dobrze");
    EXPECT_EQ(word.PRT(), "");
    EXPECT_EQ(word.get("POL"), "Dobrze");
    EXPECT_EQ(word.ENG(), std::nullopt);
}

}  // namespace
