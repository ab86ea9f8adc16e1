/*
 * Looks up a word's text by exact code, telling an unset text from an empty one.
 */
#include "framework/core/AmbrixGameFrameworkMultilanguageWord.hpp"

namespace ambrix {

std::optional<std::string> AmbrixGameFrameworkMultilanguageWord::get(const std::string& code) const {
    auto found = obj_word.find(code);
    if (found == obj_word.end()) return std::nullopt;
    return found->second;
}

}  // namespace ambrix
