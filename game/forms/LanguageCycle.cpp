/*
 * Picks the following language by its position in the list, matching the current one exactly, case
 * included.
 */
#include "game/forms/LanguageCycle.hpp"

#include <algorithm>

namespace game {

std::string nextLanguage(const std::vector<std::string>& languages, const std::string& current) {
    if (languages.empty()) return current;
    auto found = std::find(languages.begin(), languages.end(), current);
    // The increment runs only after the not-found test, because end() must not be advanced.
    if (found == languages.end() || ++found == languages.end()) return languages.front();
    return *found;
}

}  // namespace game
