/*
 * Picks one language for the service modules' phrases and looks phrases up in an embedded XML
 * dictionary. The language is ENG from construction until ini() or setLanguage() changes it, and
 * each lookup reads the language current at that moment.
 */
#include "framework/core/AmbrixGameFrameworkAddonsLocalisation.hpp"

#include <algorithm>

#include "framework/core/AmbrixTraceModule.hpp"
#include "platform/files/EmbeddedXml.hpp"
#include "platform/loop/Runtime.hpp"

namespace ambrix {

namespace {
constexpr const char* DICTIONARY_FILE = "addons_dictionary.xml";
}

AmbrixGameFrameworkAddonsLocalisation::AmbrixGameFrameworkAddonsLocalisation(Token) {
    // Without its phrases every lookup gives empty text, which the modules accept.
    if (auto failure = platform::loadEmbeddedXml(DICTIONARY_FILE, xml_dictionary)) {
        AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, "AmbrixGameFrameworkAddonsLocalisation: cannot read",
                                          DICTIONARY_FILE, *failure);
    }
}

void AmbrixGameFrameworkAddonsLocalisation::ini() {
    auto code = fromSystemLanguage(platform::Runtime::instance().identity().systemLanguage);
    if (code) {
        // Goes through the supported list again: a recognised system language outside the six,
        // such as ITA, still ends as ENG.
        setLanguage(*code);
    } else {
        st_current_language = ENG;
    }
}

void AmbrixGameFrameworkAddonsLocalisation::setLanguage(const std::string& code) {
    // Only letter case is evened out: "rus" becomes "RUS" and matches, while a two-letter "ru"
    // becomes "RU" and gives ENG.
    std::string wanted = upperCase(code);
    bool supported = std::find(ar_languages.begin(), ar_languages.end(), wanted) != ar_languages.end();
    st_current_language = supported ? wanted : ENG;
}

std::string AmbrixGameFrameworkAddonsLocalisation::getTranslationByWordId(const std::string& name) const {
    return translation(xml_dictionary.child("dictionary").child("texts").find_child_by_attribute("phrase", "name", name.c_str()));
}

std::string AmbrixGameFrameworkAddonsLocalisation::getTranslationById(int number) const {
    // Ids are compared as text, so 7 finds id="7" but not id="07".
    return translation(xml_dictionary.child("dictionary")
                           .child("texts")
                           .find_child_by_attribute("phrase", "id", std::to_string(number).c_str()));
}

// A null phrase is fine: pugixml passes null nodes along and ends with "". A missing translation
// does not fall back to ENG.
std::string AmbrixGameFrameworkAddonsLocalisation::translation(const pugi::xml_node& phrase) const {
    return phrase.find_child_by_attribute("translation", "id", st_current_language.c_str()).text().get();
}

}  // namespace ambrix
