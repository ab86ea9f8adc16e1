#pragma once
#include <string>
#include <vector>

namespace game {

// The language the settings' language button switches to: the one after `current` in
// `languages`, the first after the last, and the first too when `current` is not listed
// (so the button always lands on a language the dictionary has). `current` itself for an
// empty list.
std::string nextLanguage(const std::vector<std::string>& languages, const std::string& current);

}  // namespace game
