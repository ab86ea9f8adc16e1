/*
 * Chooses the game's language, keeps it in the core's store and answers text lookups in it. At
 * start and on a later change the choice runs through checkLanguage(), which settles on a
 * supported code and saves it; only setLanguage() also announces it. Lookups then read the current
 * language afresh each time.
 */
#include "framework/core/AmbrixGameFrameworkLocalisation.hpp"

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "platform/files/EmbeddedXml.hpp"
#include "platform/loop/Runtime.hpp"

namespace ambrix {

namespace {
constexpr const char* DICTIONARY_FILE = "framework_dictionary.xml";
}

AmbrixGameFrameworkLocalisation::AmbrixGameFrameworkLocalisation(Token) {
    // Indexing creates an empty table for each code, so that the at() in getTranslationByWordId()
    // finds one even before any word is added.
    for (const char* code : ALL) user_texts[code];
    // Without its phrases the dictionary still answers every id with the id itself.
    if (auto failure = platform::loadEmbeddedXml(DICTIONARY_FILE, xml_dictionary)) {
        AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, "AmbrixGameFrameworkLocalisation: cannot read",
                                          DICTIONARY_FILE, *failure);
    }
}

void AmbrixGameFrameworkLocalisation::onCreated() {
    auto stored = AmbrixGameFramework::instance().getLocalStore(STORE_LANGUAGE, platform::LocalStore::Kind::String);
    if (stored && !stored->get<std::string>().empty()) {
        // A stored code is checked again, so one that is no longer supported is replaced by the
        // first language.
        checkLanguage(stored->get<std::string>());
        return;
    }
    const std::string& system = platform::Runtime::instance().identity().systemLanguage;
    // An unrecognised system language becomes empty text, which checkLanguage() turns into the
    // first supported language.
    checkLanguage(fromSystemLanguage(system).value_or(""));
}

void AmbrixGameFrameworkLocalisation::checkLanguage(const std::string& code) {
    st_current_language = ar_languages.front();
    if (!code.empty()) {
        std::string wanted = upperCase(code);
        // Two-letter codes are converted first. For "ukr" this stays empty, an empty optional
        // equals no string, and the match comes from "UKR" itself.
        auto three = wanted.size() == 2 ? threeLetterCode(wanted) : std::nullopt;
        for (const auto& supported : ar_languages) {
            if (wanted == supported || three == supported) {
                st_current_language = supported;
                break;
            }
        }
    }
    // The fallback is saved too, so after the first start the stored value decides and the system
    // language is no longer asked.
    AmbrixGameFramework::instance().setLocalStore(STORE_LANGUAGE, st_current_language);
}

void AmbrixGameFrameworkLocalisation::setLanguage(const std::string& code) {
    checkLanguage(code);
    auto& core = AmbrixGameFramework::instance();
    core.log("LANGUAGE", code, st_current_language);
    // Sent last, so listeners that fetch their texts again already get the new language.
    core.dispatchEventWith(FrameworkEvents::FRAMEWORK_CHANGE_LANGUAGE);
}

void AmbrixGameFrameworkLocalisation::addWord(const AmbrixGameFrameworkMultilanguageWord& word) {
    // A text the word lacks is stored as empty, which also clears the one an earlier word with
    // this id had.
    for (const char* code : ALL) user_texts[code][word.id()] = word.get(code).value_or("");
}

std::string AmbrixGameFrameworkLocalisation::getTranslationByWordId(const std::string& id) const {
    std::string phrase = xml_dictionary.child("dictionary")
                             .child("texts")
                             .find_child_by_attribute("phrase", "name", id.c_str())
                             .find_child_by_attribute("translation", "id", st_current_language.c_str())
                             .text()
                             .get();
    if (!phrase.empty()) return phrase;
    const auto& words = user_texts.at(st_current_language);
    auto added = words.find(id);
    if (added != words.end() && !added->second.empty()) return added->second;
    // There is no detour through ENG: a word lacking a text in the current language shows its id.
    return id;
}

// Unlike a phrase lookup, this gives empty text when the dictionary has no entry for the language.
std::string AmbrixGameFrameworkLocalisation::getLanguageName() const {
    return xml_dictionary.child("dictionary")
        .child("languages")
        .find_child_by_attribute("language", "id", st_current_language.c_str())
        .text()
        .get();
}

}  // namespace ambrix
