#pragma once
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "framework/core/LanguageCodes.hpp"
#include "platform/core/Singletons.hpp"

namespace ambrix {

// The service modules' own phrases (new-games and new-version notifications, the rate
// prompt) in a language of their own, independent of the game's dictionary. The current
// language is always one of the supported six; nothing is stored, the choice lasts for
// the run.
class AmbrixGameFrameworkAddonsLocalisation : public platform::Singleton<AmbrixGameFrameworkAddonsLocalisation>,
                                              public LanguageCodes {
public:
    explicit AmbrixGameFrameworkAddonsLocalisation(Token);

    // The start-up choice from the system language.
    void ini();

    const std::string& language() const { return st_current_language; }
    // A supported code (any case) becomes current; anything else gives "ENG".
    void setLanguage(const std::string& code);

    // The phrase by name or by number in the current language; empty when there is none.
    std::string getTranslationByWordId(const std::string& name) const;
    std::string getTranslationById(int number) const;

private:
    std::string translation(const pugi::xml_node& phrase) const;

    std::vector<std::string> ar_languages = {ENG, ESP, UKR, RUS, DEU, FRA};
    std::string st_current_language = ENG;
    pugi::xml_document xml_dictionary;
};

}  // namespace ambrix
