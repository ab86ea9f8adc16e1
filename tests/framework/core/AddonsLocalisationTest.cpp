/*
 * Checks which language the modules' own dictionary settles on and which texts it then returns.
 * The language comes from the device when ini runs, and later from setLanguage, called directly or
 * through the hub. Phrases are looked up by number or by name. The dictionary is a shared
 * instance, so the tests put it into a known language before they compare texts.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkAddonsLocalisation.hpp"
#include "framework/core/AmbrixGameFrameworkLocalisation.hpp"
#include "platform/loop/Runtime.hpp"
#include "tests/support/CaseName.hpp"

using ambrix::AmbrixGameFrameworkAddonsLocalisation;

namespace {

AmbrixGameFrameworkAddonsLocalisation& modules() { return AmbrixGameFrameworkAddonsLocalisation::instance(); }

// The system language has to be in place before ini, because ini is the moment when the dictionary
// reads it.
void startOn(const std::string& systemLanguage) {
    platform::Runtime::instance().identity().systemLanguage = systemLanguage;
    modules().ini();
}

// A device's language code, the dictionary language it must lead to, and the title of the rate
// prompt as proof that the texts really follow.
struct Device {
    const char* systemLanguage;
    const char* expected;
    const char* rateTitle;
};

void PrintTo(const Device& device, std::ostream* out) { *out << '"' << device.systemLanguage << '"'; }

class AddonsLocalisationStart : public testing::TestWithParam<Device> {};

TEST_P(AddonsLocalisationStart, FollowsTheSystemLanguageAmongItsSix) {
    startOn(GetParam().systemLanguage);
    EXPECT_EQ(modules().language(), GetParam().expected);
    // Number 5 and the name "ratebox-title" are the same phrase, so both lookups must give the one
    // text.
    EXPECT_EQ(modules().getTranslationById(5), GetParam().rateTitle);
    EXPECT_EQ(modules().getTranslationByWordId("ratebox-title"), GetParam().rateTitle);
}

// A region after the language makes no difference: es-MX leads to ESP just as es does. A language
// without texts, an unknown one and an empty code all end in English.
INSTANTIATE_TEST_SUITE_P(Devices, AddonsLocalisationStart,
                         testing::Values(Device{"es", "ESP", "Valora el juego"}, Device{"es-MX", "ESP", "Valora el juego"},
                                         Device{"de", "DEU", "Spiel bewerten"}, Device{"fr-CA", "FRA", "Notez le jeu"},
                                         Device{"uk", "UKR", "Оцініть гру"}, Device{"ru", "RUS", "Оцените игру"},
                                         Device{"en", "ENG", "Game Rating"},
                                         // In the table, but without texts here.
                                         Device{"it", "ENG", "Game Rating"},
                                         // Not in the table at all.
                                         Device{"ja", "ENG", "Game Rating"}, Device{"pt", "ENG", "Game Rating"},
                                         Device{"", "ENG", "Game Rating"}),
                         [](const testing::TestParamInfo<Device>& info) { return test::caseName(info.param.systemLanguage); });

// The device is German, but ini is not called, so the dictionary must still be at its English
// default.
TEST(AddonsLocalisation, EnglishBeforeIni) {
    platform::Runtime::instance().identity().systemLanguage = "de";
    EXPECT_EQ(modules().language(), "ENG");
}

TEST(AddonsLocalisation, WriteTakesOnlySupportedThreeLetterCodes) {
    // Letter case is ignored, so "rus" is taken. Two-letter codes, an empty code and a code with a
    // trailing space are refused, and a refused code selects English.
    const std::pair<const char*, const char*> cases[] = {
        {"rus", "RUS"}, {"DEU", "DEU"}, {"ITA", "ENG"}, {"uk", "ENG"}, {"", "ENG"}, {"FRA ", "ENG"},
    };
    for (const auto& [given, expected] : cases) {
        // Starting from Spanish tells the two possible outcomes of a refused code apart: falling
        // back to ENG passes, while keeping the previous language would leave ESP and fail.
        modules().setLanguage("ESP");
        modules().setLanguage(given);
        EXPECT_EQ(modules().language(), expected) << given;
    }
}

// Every phrase 1 to 9 has a text in each of the six languages, and its number and its
// name lead to the same text; phrase 10 is empty everywhere.
TEST(AddonsLocalisation, EveryPhraseInEveryLanguage) {
    const char* names[] = {"new-game-title",   "new-game-body",    "new-version-title",
                           "new-version-body", "ratebox-title",    "ratebox-message",
                           "ratebox-rate-now", "ratebox-not-now",  "ratebox-dont-ask-again"};
    for (const char* code : {"ENG", "ESP", "UKR", "RUS", "DEU", "FRA"}) {
        modules().setLanguage(code);
        for (int number = 1; number <= 9; ++number) {
            // Phrases count from 1 and the array from 0, so number 5 is paired with names[4],
            // "ratebox-title".
            SCOPED_TRACE(std::string(code) + " " + names[number - 1]);
            EXPECT_FALSE(modules().getTranslationById(number).empty());
            EXPECT_EQ(modules().getTranslationById(number), modules().getTranslationByWordId(names[number - 1]));
        }
        EXPECT_EQ(modules().getTranslationById(10), "") << code;
        EXPECT_EQ(modules().getTranslationByWordId("default"), "") << code;
    }
}

TEST(AddonsLocalisation, UnknownPhraseGivesEmptyText) {
    startOn("ru");
    // The numbers on both sides of the valid range, 11 just above it and 0 and -1 below, give
    // empty text rather than an error.
    EXPECT_EQ(modules().getTranslationById(11), "");
    EXPECT_EQ(modules().getTranslationById(0), "");
    EXPECT_EQ(modules().getTranslationById(-1), "");
    // Names must match in full: "ratebox" begins several of them but is none.
    EXPECT_EQ(modules().getTranslationByWordId("ratebox"), "");
    EXPECT_EQ(modules().getTranslationByWordId("Settings"), "");  // the game's phrase, not ours
}

TEST(AddonsLocalisation, FollowsThePlayersChoiceThroughTheHub) {
    startOn("en");
    // The choice is made on the hub alone, and the dictionary's texts change with it.
    ambrix::AmbrixGameFrameworkAddons::instance().setLanguage("RUS");
    EXPECT_EQ(modules().getTranslationById(1), "Новые игры");
    EXPECT_EQ(ambrix::AmbrixGameFrameworkAddons::instance().language(), "RUS");
}

// The two dictionaries choose on their own: a German device shows the game in English and
// the rate prompt in German.
TEST(AddonsLocalisation, GermanDeviceDisagreesWithTheGamesDictionary) {
    startOn("de");
    // Opening the settings store is enough here; the core's full start is not needed to ask the
    // game's dictionary for its language.
    ambrix::AmbrixGameFramework::instance().openSettingsStore("full");
    EXPECT_EQ(ambrix::AmbrixGameFrameworkLocalisation::instance().language(), "ENG");
    EXPECT_EQ(modules().language(), "DEU");
    EXPECT_EQ(modules().getTranslationByWordId("ratebox-not-now"), "Nicht jetzt");
}

}  // namespace
