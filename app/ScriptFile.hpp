#pragma once
#include <cstddef>
#include <string>

#include "app/SessionScript.hpp"

namespace app {

// No session script comes near this size; past it a file is refused unread, so an endless
// or huge one never fills the memory.
inline constexpr std::size_t MAX_SCRIPT_BYTES = 1024 * 1024;

// Reads and parses the session script at `path` against the game's own names (its
// screens, packs and modes). A file that cannot be read, is not a regular file (a
// directory, a FIFO, a device) or is over MAX_SCRIPT_BYTES is an error of the file as a
// whole; a screenshot path that names anything but a regular file, of its line.
ParsedScript loadScriptFile(const std::string& path);

}  // namespace app
