#pragma once
#include <set>
#include <string>

namespace test {

// The word ids the screens look up in the dictionary, from the game's embedded layouts and
// forms: each text element's id (its forms item's caption when the item gives one, else the
// layout record's text, less trailing carriage returns) and every button caption. Texts
// without a letter beside "{value}" ("55", "9/9", "00:00", "{value}") and the few sample
// texts the screens overwrite or show as written are left out. For the dictionary's
// translations: every entry here needs a word.
std::set<std::string> screenWordIds();

// A text as the screen base turns it into a word id: trailing carriage returns removed.
std::string wordIdOf(std::string text);

}  // namespace test
