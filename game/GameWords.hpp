#pragma once
#include <vector>

#include "framework/core/AmbrixGameFrameworkMultilanguageWord.hpp"

namespace game {

// The game's built-in dictionary words, the first layer of its texts: each carries texts
// for English, Russian, Ukrainian, German, French and Spanish and none for the other
// three codes, where the dictionary shows the id. The translations file loaded later by
// the game singleton replaces any of them it also defines.
struct GameWords {
    // Every word, in the order the main class hands them to the dictionary.
    static std::vector<ambrix::AmbrixGameFrameworkMultilanguageWord> words();
};

}  // namespace game
