#pragma once
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

#include "framework/core/AmbrixGameFrameworkMultilanguageWord.hpp"
#include "framework/core/LanguageCodes.hpp"
#include "platform/core/Singletons.hpp"

namespace ambrix {

// The dictionary of the game's texts: the current language among the supported ones, a
// few built-in phrases and the words the game adds. The current language is always one of
// `languages()` and is kept in the core settings store under "language"; making the
// dictionary reads that store, so it must not be made before the core has opened it.
class AmbrixGameFrameworkLocalisation : public platform::Singleton<AmbrixGameFrameworkLocalisation>,
                                        public LanguageCodes {
public:
    static constexpr const char* W_RESTORE = "Restore Purchases";
    static constexpr const char* W_SETTINGS = "Settings";

    explicit AmbrixGameFrameworkLocalisation(Token);

    // Run by Singleton once the instance is reachable: the start-up choice of language.
    void onCreated();

    const std::string& language() const { return st_current_language; }
    // Chooses, stores, logs and announces "framework_change_language", also when unchanged.
    void setLanguage(const std::string& code);
    const std::vector<std::string>& languages() const { return ar_languages; }

    // Replaces all nine texts of an earlier word with the same id.
    void addWord(const AmbrixGameFrameworkMultilanguageWord& word);
    // Built-in phrase, else added word, else the id itself.
    std::string getTranslationByWordId(const std::string& id) const;
    std::string getLanguageName() const;

private:
    static constexpr const char* STORE_LANGUAGE = "language";

    void checkLanguage(const std::string& code);

    std::vector<std::string> ar_languages = {ENG, UKR, RUS};
    std::string st_current_language = ENG;
    pugi::xml_document xml_dictionary;
    // Language code -> word id -> text; an empty text counts as none.
    std::map<std::string, std::unordered_map<std::string, std::string>> user_texts;
};

}  // namespace ambrix
