#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// A touch the run injects: a tap at design coordinates, pressed on one pass of the loop
// and released on the next.
struct ScriptedTap {
    double x = 0;
    double y = 0;
    std::uint64_t frame = 0;
};

struct Options {
    bool help = false;  // --help: print the options and exit
    bool headless = false;
    std::optional<std::uint64_t> frames;  // stop after this many passes of the loop
    std::string screenshot;               // where the last frame goes as PNG
    int screenWidth = 768;                // the emulated screen; the window's size when given
    int screenHeight = 1364;
    bool sizeGiven = false;
    std::vector<ScriptedTap> taps;
    // --round PACK:MODE: play one round of that pack and mode at once, without the screens.
    std::string roundPack;
    std::string roundMode;
    // --seed N fixes every random draw of the run; --seed random asks for a fresh seed.
    std::optional<std::uint64_t> seed;
    bool randomSeed = false;
    // --script FILE: a headless session played from the file; its frames and taps are the
    // script's, so it combines with neither --frames, --tap nor --round.
    std::string script;
};

// The seed of a headless run that names none, so such runs repeat.
inline constexpr std::uint64_t HEADLESS_SEED = 1;

// Parses the command line; nothing (and a message in `error`) for anything unknown or
// malformed, an option without its value, --script with an option it replaces, or a
// --screenshot path that names anything but a regular file.
std::optional<Options> parseCommandLine(const std::vector<std::string>& arguments, std::string& error);
// The seed the run draws from: the one given, else HEADLESS_SEED when headless; nothing
// (a fresh random seed) for a window or --seed random.
std::optional<std::uint64_t> runSeed(const Options& options);
// The usage line and every option with what it does: the text of --help.
std::string usage(const std::string& program);

}  // namespace app
