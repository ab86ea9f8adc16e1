#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// A touch the headless run injects: a tap at design coordinates, pressed on one pass
// of the loop and released on the next.
struct ScriptedTap {
    double x = 0;
    double y = 0;
    std::uint64_t frame = 0;
};

struct Options {
    bool headless = false;
    std::optional<std::uint64_t> frames;  // stop after this many passes of the loop
    std::string screenshot;               // headless: where the last frame goes as PNG
    int screenWidth = 768;                // headless: the emulated screen
    int screenHeight = 1364;
    std::vector<ScriptedTap> taps;
    // --round PACK:MODE: play one round of that pack and mode at once, without the screens.
    std::string roundPack;
    std::string roundMode;
};

// Parses the command line; nothing (and a message in `error`) for anything unknown or
// malformed.
std::optional<Options> parseCommandLine(const std::vector<std::string>& arguments, std::string& error);
std::string usage(const std::string& program);

}  // namespace app
