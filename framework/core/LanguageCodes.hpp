#pragma once
#include "platform/core/Text.hpp"
#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace ambrix {

// The language codes both dictionaries speak: three-letter codes, the two-letter codes a
// device reports, and the table from two letters to three. Each dictionary derives from
// this so the codes are constants of the dictionary itself (AmbrixGameFrameworkLocalisation::ENG).
struct LanguageCodes {
    static constexpr const char* ENG = "ENG";
    static constexpr const char* ESP = "ESP";
    static constexpr const char* ITA = "ITA";
    static constexpr const char* RUS = "RUS";
    static constexpr const char* DEU = "DEU";
    static constexpr const char* UKR = "UKR";
    static constexpr const char* POL = "POL";
    static constexpr const char* PRT = "PRT";
    static constexpr const char* FRA = "FRA";

    static constexpr const char* EN = "EN";
    static constexpr const char* ES = "ES";
    static constexpr const char* IT = "IT";
    static constexpr const char* RU = "RU";
    static constexpr const char* DE = "DE";
    static constexpr const char* FR = "FR";
    static constexpr const char* UK = "UK";
    static constexpr const char* PO = "PO";
    static constexpr const char* PR = "PR";

    // Every three-letter code, in the order a word record lists them.
    static constexpr std::array<const char*, 9> ALL = {ENG, ESP, ITA, RUS, DEU, FRA, POL, UKR, PRT};

    static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> obj_languages_2_3 = {{
        {EN, ENG}, {ES, ESP}, {UK, UKR}, {RU, RUS}, {IT, ITA}, {PO, POL}, {PR, PRT}, {FR, FRA}, {DE, DEU},
    }};

    static std::string upperCase(std::string text) { return platform::upperCase(std::move(text)); }

    // The three-letter code of an (upper-case) two-letter one; nothing when the table lacks it.
    static std::optional<std::string> threeLetterCode(std::string_view twoLetters) {
        auto found = std::find_if(obj_languages_2_3.begin(), obj_languages_2_3.end(),
                                  [&](const auto& entry) { return entry.first == twoLetters; });
        if (found == obj_languages_2_3.end()) return std::nullopt;
        return std::string(found->second);
    }

    // The three-letter code of a system language such as "uk" or "uk-UA"; nothing when the
    // language part has no entry in the table.
    static std::optional<std::string> fromSystemLanguage(const std::string& systemLanguage) {
        std::string code = upperCase(systemLanguage);
        return threeLetterCode(std::string_view(code).substr(0, code.find('-')));
    }
};

}  // namespace ambrix
