/*
 * Turns the argument list into an Options by way of two tables that pair an option's name with a
 * reader function. parseCommandLine walks the arguments from left to right, and the readers write
 * into the one Options it holds, answering false for a value they cannot take. Rules that involve
 * several options wait until the walk is over, so the order of the arguments does not matter to
 * them. usage prints from the same tables, so an added row is parsed and documented together.
 * runSeed is for afterwards, on the finished Options.
 */
#include "app/CommandLine.hpp"

#include <algorithm>
#include <string_view>

#include "app/Screenshot.hpp"
#include "app/TextNumbers.hpp"

namespace app {

namespace {

bool readFrames(const std::string& text, Options& options) {
    std::uint64_t frames = 0;
    if (!parseNumber(std::string_view(text), frames)) return false;
    options.frames = frames;
    return true;
}

// The path is stored before it is judged; that does no harm, since a false answer makes
// parseCommandLine drop the whole Options.
bool readScreenshot(const std::string& text, Options& options) {
    options.screenshot = text;
    return !text.empty();
}

// "WxH" with both sides at least 1.
bool readSize(const std::string& text, Options& options) {
    std::string_view view(text);
    // "800x600" has its first x at index 3, giving a width of 800 and a height of 600.
    auto cross = view.find('x');
    if (cross == std::string_view::npos) return false;
    int width = 0;
    int height = 0;
    if (!parseNumber(view.substr(0, cross), width) || !parseNumber(view.substr(cross + 1), height)) return false;
    // The sides are signed, so zero and negatives are turned away here; 16384 passes and 16385
    // does not. The options change only once both sides have passed.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return false;
    options.screenWidth = width;
    options.screenHeight = height;
    options.sizeGiven = true;
    return true;
}

// "PACK:MODE", both named; whether the game has them is checked against its data.
bool readRound(const std::string& text, Options& options) {
    auto colon = text.find(':');
    // Neither side may be empty, which lets parseCommandLine test roundPack alone to learn whether
    // --round was given. The split is at the first colon, so "a:b:c" means pack "a" and mode
    // "b:c".
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) return false;
    options.roundPack = text.substr(0, colon);
    options.roundMode = text.substr(colon + 1);
    return true;
}

// "X,Y@FRAME" in design coordinates.
bool readTap(const std::string& text, Options& options) {
    std::string_view view(text);
    auto at = view.find('@');
    if (at == std::string_view::npos) return false;
    // Filled locally, so a tap whose point parses but whose frame does not never reaches the list.
    ScriptedTap tap;
    if (!parsePoint(view.substr(0, at), tap.x, tap.y) || !parseNumber(view.substr(at + 1), tap.frame)) return false;
    options.taps.push_back(tap);
    return true;
}

// Both branches set seed and randomSeed together, so the last --seed wins: "--seed 5 --seed
// random" leaves no seed and randomSeed true.
bool readSeed(const std::string& text, Options& options) {
    if (text == "random") {
        options.seed.reset();
        options.randomSeed = true;
        return true;
    }
    std::uint64_t seed = 0;
    if (!parseNumber(std::string_view(text), seed)) return false;
    options.seed = seed;
    options.randomSeed = false;
    return true;
}

// A script implies a headless run, so runSeed gives it HEADLESS_SEED unless --seed says otherwise.
// An empty name is refused because an empty options.script means that no script was given.
bool readScript(const std::string& text, Options& options) {
    options.script = text;
    options.headless = true;
    return !text.empty();
}

void readHeadless(Options& options) { options.headless = true; }
void readHelp(Options& options) { options.help = true; }

// An option alone.
struct FlagOption {
    std::string_view name;
    void (*read)(Options& options);
    std::string_view help;
};

// An option followed by its value.
struct ValueOption {
    std::string_view name;
    std::string_view placeholder;  // the value in the usage line
    std::string_view form;         // what the value looks like, for the messages
    bool (*read)(const std::string& value, Options& options);
    // Only adds "..." to the usage line. The parser does not consult it: a second --size simply
    // replaces the first, while --tap appends.
    bool repeatable;
    std::string_view help;  // lines after the first are indented under it
};

constexpr FlagOption FLAG_OPTIONS[] = {
    {"--help", readHelp, "print these options and exit"},
    {"--headless", readHeadless, "run without a window, as fast as the loop goes"},
};

constexpr ValueOption VALUE_OPTIONS[] = {
    {"--frames", "N", "a whole number", readFrames, false, "stop after N frames"},
    {"--size", "WxH", "WIDTHxHEIGHT in pixels", readSize, false,
     "the emulated screen, or the window, in pixels (headless default 768x1364)"},
    {"--screenshot", "PATH", "a file path", readScreenshot, false,
     "save the last frame as a PNG file (a path naming anything but a\nregular file is refused)"},
    {"--tap", "X,Y@FRAME", "X,Y@FRAME", readTap, true, "tap at design coordinates on that frame (repeatable)"},
    {"--round", "PACK:MODE", "PACK:MODE, as 1:easy", readRound, false,
     "play one round of that pack and mode at once, printing its events"},
    {"--seed", "N|random", "a whole number or 'random'", readSeed, false,
     "fix every random draw of the run (headless runs use seed 1 unless\n'random' is given; a window draws a fresh seed)"},
    {"--script", "FILE", "a file path", readScript, false,
     "play a headless session from FILE: taps, screenshots, printed and\nexpected values, each on its frame (see the README)"},
};

// Matches the whole name, so "--frames=5" finds nothing and is reported as unknown. The pointer
// leads into the constant table and stays valid; null means no such option.
template <class Option, std::size_t Count>
const Option* findOption(const Option (&options)[Count], std::string_view name) {
    for (const Option& option : options) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

// The next argument is the value unless there is none or it is an option itself.
bool isValue(const std::vector<std::string>& arguments, std::size_t at) {
    // rfind from position 0 can only match at the very start, so this is a prefix test. "-5"
    // therefore counts as a value and goes to the reader, while "--help" does not.
    return at < arguments.size() && arguments[at].rfind("--", 0) != 0;
}

// "  --frames N         stop after N frames", continuation lines under the description.
void addOptionLines(std::string& text, std::string_view option, std::string_view help) {
    constexpr std::size_t kDescriptionColumn = 21;
    std::string lead = "  " + std::string(option);
    // "  --frames N" has 12 characters and is padded to 21. A label of 21 or more would be cut by
    // a plain resize to the column, so it grows by one space instead.
    lead.resize(std::max(kDescriptionColumn, lead.size() + 1), ' ');
    text += lead;
    for (char c : help) text += c == '\n' ? "\n" + std::string(kDescriptionColumn, ' ') : std::string(1, c);
    text += '\n';
}

}  // namespace

std::optional<Options> parseCommandLine(const std::vector<std::string>& arguments, std::string& error) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (const FlagOption* flag = findOption(FLAG_OPTIONS, argument)) {
            // Reading goes on after --help, so a bad option behind it still fails the parse.
            flag->read(options);
            continue;
        }
        const ValueOption* option = findOption(VALUE_OPTIONS, argument);
        if (option == nullptr) {
            error = "unknown option '" + argument + "'";
            return std::nullopt;
        }
        if (!isValue(arguments, i + 1)) {
            error = argument + " is missing its value, " + std::string(option->form);
            return std::nullopt;
        }
        // Steps over the value so the loop does not read it as an option: in "--frames 10 --help"
        // i moves from 0 to 1 here, and the loop goes on at 2.
        const std::string& value = arguments[++i];
        if (!option->read(value, options)) {
            error = argument + " takes " + std::string(option->form) + ", not '" + value + "'";
            return std::nullopt;
        }
    }
    // options.frames is tested for being present, not for its number, so a count of 0 conflicts as
    // well.
    if (!options.script.empty() && (options.frames || !options.taps.empty() || !options.roundPack.empty())) {
        error = "--script plays its own frames and taps: it does not combine with --frames, --tap or --round";
        return std::nullopt;
    }
    // Checked here, so a path that no picture may replace is refused before anything runs.
    if (auto refusal = screenshotRefusal(options.screenshot)) {
        error = "--screenshot " + *refusal;
        return std::nullopt;
    }
    return options;
}

std::optional<std::uint64_t> runSeed(const Options& options) {
    if (options.seed) return options.seed;
    // An empty seed alone cannot tell "--seed random" from no --seed at all; randomSeed makes the
    // difference for headless runs.
    if (options.headless && !options.randomSeed) return HEADLESS_SEED;
    return std::nullopt;
}

std::string usage(const std::string& program) {
    std::string line = "usage: " + program;
    for (const FlagOption& flag : FLAG_OPTIONS) line += " [" + std::string(flag.name) + "]";
    for (const ValueOption& option : VALUE_OPTIONS)
        line += " [" + std::string(option.name) + " " + std::string(option.placeholder) + "]" + (option.repeatable ? "..." : "");
    std::string text = line + "\n";
    for (const FlagOption& flag : FLAG_OPTIONS) addOptionLines(text, flag.name, flag.help);
    for (const ValueOption& option : VALUE_OPTIONS)
        addOptionLines(text, std::string(option.name) + " " + std::string(option.placeholder), option.help);
    return text;
}

}  // namespace app
