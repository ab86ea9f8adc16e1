#pragma once
#include <map>
#include <optional>
#include <string>

#include "framework/core/LanguageCodes.hpp"

namespace ambrix {

// One word the game hands to the dictionary: its id (free text, often the English phrase
// itself) and a text per language code. A text is absent until it is set.
class AmbrixGameFrameworkMultilanguageWord {
public:
    explicit AmbrixGameFrameworkMultilanguageWord(std::string id) : st_id(std::move(id)) {}

    const std::string& id() const { return st_id; }

    // By the code given as text, as the translations loader reads it.
    void set(const std::string& code, const std::string& text) { obj_word[code] = text; }
    std::optional<std::string> get(const std::string& code) const;

    std::optional<std::string> ENG() const { return get(LanguageCodes::ENG); }
    std::optional<std::string> ESP() const { return get(LanguageCodes::ESP); }
    std::optional<std::string> ITA() const { return get(LanguageCodes::ITA); }
    std::optional<std::string> RUS() const { return get(LanguageCodes::RUS); }
    std::optional<std::string> DEU() const { return get(LanguageCodes::DEU); }
    std::optional<std::string> FRA() const { return get(LanguageCodes::FRA); }
    std::optional<std::string> POL() const { return get(LanguageCodes::POL); }
    std::optional<std::string> UKR() const { return get(LanguageCodes::UKR); }
    std::optional<std::string> PRT() const { return get(LanguageCodes::PRT); }

    void setENG(const std::string& text) { set(LanguageCodes::ENG, text); }
    void setESP(const std::string& text) { set(LanguageCodes::ESP, text); }
    void setITA(const std::string& text) { set(LanguageCodes::ITA, text); }
    void setRUS(const std::string& text) { set(LanguageCodes::RUS, text); }
    void setDEU(const std::string& text) { set(LanguageCodes::DEU, text); }
    void setFRA(const std::string& text) { set(LanguageCodes::FRA, text); }
    void setPOL(const std::string& text) { set(LanguageCodes::POL, text); }
    void setUKR(const std::string& text) { set(LanguageCodes::UKR, text); }
    void setPRT(const std::string& text) { set(LanguageCodes::PRT, text); }

private:
    std::string st_id;
    std::map<std::string, std::string> obj_word;
};

}  // namespace ambrix
