#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A step: the note strings ("c#4:1/8") sounded together. A melody: its steps in play order.
using MelodyStep = std::vector<std::string>;
using Melody = std::vector<MelodyStep>;
using MelodyTable = std::map<std::string, Melody>;

// Reads the melody table: a JSON object from melody id to a list of steps, each a list of
// note strings. A text of any other shape is refused as a whole, so a half-read table
// never plays.
class MelodyData {
public:
    static constexpr const char* FILE = "melodies.json";

    // The table in `text`; nothing, with the reason in `error`, when it is malformed.
    static std::optional<MelodyTable> parse(std::string_view text, std::string& error);
    // The table in `text`; empty, with one log line, when it is malformed.
    static MelodyTable read(std::string_view text);
    // The table built into the game; empty, with one log line, when missing or malformed.
    static MelodyTable embedded();
};

}  // namespace game
