#pragma once
#include <string>

#include "app/SessionScript.hpp"

namespace app {

// Reads and parses the session script at `path` against the game's own names (its
// screens, packs and modes). An unreadable file is an error of the file as a whole.
ParsedScript loadScriptFile(const std::string& path);

}  // namespace app
