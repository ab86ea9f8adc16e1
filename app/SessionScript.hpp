#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace app {

// What a value reads as when there is none: no screen open, no player record yet.
inline constexpr const char* NO_VALUE = "none";

// A value a session script can print and expect, read from the running game.
struct ScriptValue {
    enum class Kind { Screen, Coins, Crystals, Lives, Best, Unlocked };
    Kind kind = Kind::Screen;
    std::string name;  // as the script wrote it, and as `print` writes it
    // For the best score and the unlocked flag: the pack and mode they are of.
    std::string pack;
    std::string mode;
};

// What one line of a script does.
struct TapAt {
    double x = 0;
    double y = 0;
};
struct TapOn {
    std::string screen;
    std::string element;
};
struct TakeScreenshot {
    std::string path;
};
struct PrintValue {
    ScriptValue value;
};
struct ExpectValue {
    ScriptValue value;
    std::string expected;
};
using ScriptAction = std::variant<TapAt, TapOn, TakeScreenshot, PrintValue, ExpectValue>;

struct ScriptCommand {
    std::size_t line = 0;    // 1-based, for the messages
    std::uint64_t frame = 0;  // the pass of the loop it belongs to, from 1
    ScriptAction action;
};

// The names a script may use, from the game's data, so a misspelt one is refused before
// the run rather than found missing in the middle of it.
struct ScriptVocabulary {
    std::vector<std::string> screens;
    std::vector<std::string> packs;
    std::vector<std::string> modes;
};

// Why a script was refused; line 0 is the file as a whole.
struct ScriptError {
    std::size_t line = 0;
    std::string reason;
};

using ParsedScript = std::variant<std::vector<ScriptCommand>, ScriptError>;

// The last frame a script may name: about 46 hours of play at 60 frames a second, far past
// any session worth scripting, and far from the end of the frame counter.
inline constexpr std::uint64_t MAX_SCRIPT_FRAME = 10'000'000;

// Reads a whole script, one command a line ("FRAME COMMAND ARGUMENTS...", blank lines and
// lines starting with '#' skipped, a UTF-8 byte-order mark at the start passed over).
// Either every command, in order, or the first error.
ParsedScript parseScript(std::string_view text, const ScriptVocabulary& vocabulary);

// "FILE:LINE: reason", or "FILE: reason" for the file as a whole.
std::string describe(const ScriptError& error, const std::string& file);

}  // namespace app
