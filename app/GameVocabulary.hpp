#pragma once
#include "app/SessionScript.hpp"

namespace app {

// The names the game's data gives: the screens of the forms document, the packs of the
// game's rules (in their order) and the three modes.
ScriptVocabulary gameVocabulary();

}  // namespace app
