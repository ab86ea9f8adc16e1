#pragma once
#include <set>
#include <string>

namespace test {

// Every word id the game's data asks the dictionary for: the mode titles of the game
// rules and the captions of the forms file's items. Sources of ids join here as they are
// written (the screen layouts' text records, the screens' own constants).
std::set<std::string> wordIdsInUse();

}  // namespace test
