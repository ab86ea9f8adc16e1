#pragma once
#include <set>
#include <string>

namespace test {

// Every word id the game's data asks the dictionary for: the mode titles of the game
// rules and the screens' words (the forms file's captions and the layouts' texts).
// Sources of ids join here as they are written (the screens' own constants).
std::set<std::string> wordIdsInUse();

}  // namespace test
