#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

// Names of the piano samples in scientific pitch notation: lower case, sharps only, the
// octave number changing at c ("b3", "c4", "c#4"), with MIDI numbering (c4 = 60) and
// equal temperament around a4 = 440 Hz.
class NoteNames {
public:
    static constexpr int LOWEST = 16;   // e0
    static constexpr int HIGHEST = 83;  // b5

    // Every sample name from e0 to b5, in rising pitch.
    static std::vector<std::string> all();
    // "c#4" for 61; the octave below 0 is not named (nothing).
    static std::optional<std::string> name(int midi);
    // 61 for "c#4" (lower case only); nothing for anything else.
    static std::optional<int> midi(std::string_view name);
    static double frequency(int midi);
};

}  // namespace assetgen
