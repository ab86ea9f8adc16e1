#pragma once
#include <array>
#include <string_view>

#include "framework/core/LanguageCodes.hpp"
#include "platform/core/Singletons.hpp"

namespace game {

// Fills the framework's dictionary with the game's screen texts from the embedded
// translations file: one `word` per id, with a text for each of the six languages. Read
// once, when the game singleton starts, after the main class has added its own words, so
// an id both define shows this file's texts.
class GameTranslates : public platform::Singleton<GameTranslates> {
public:
    static constexpr const char* TRANSLATES_FILE = "translates.xml";
    // The languages read from every word, in this order; other elements are not read.
    static constexpr std::array<const char*, 6> LANGUAGES = {ambrix::LanguageCodes::ENG, ambrix::LanguageCodes::RUS,
                                                             ambrix::LanguageCodes::UKR, ambrix::LanguageCodes::DEU,
                                                             ambrix::LanguageCodes::ESP, ambrix::LanguageCodes::FRA};
    static constexpr const char* ERROR_ADD_WORDS = "Error Add Words";

    explicit GameTranslates(Token);

    // Adds every `word` of a translations document to the dictionary, in document order.
    // Text that does not parse as a `translates` document is one log line and adds nothing.
    static void addWords(std::string_view fileText);
};

}  // namespace game
