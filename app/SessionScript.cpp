/*
 * Parses a session script into commands, one per line: a frame, a command name and its arguments.
 * parseScript cuts the text into lines and words, finds the command in COMMANDS and lets its
 * reader return either an action or a message. The first bad line ends the parse with that message
 * and its line number. Screen, pack and mode names are checked against the vocabulary, so a
 * misspelt one fails before the game runs. A successful result is never empty and its frames never
 * decrease, which the playing of the script relies on.
 */
#include "app/SessionScript.hpp"

#include "app/NameLists.hpp"
#include "app/TextNumbers.hpp"

namespace app {

namespace {

using Words = std::vector<std::string_view>;

constexpr std::string_view UTF8_BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// The outcome of reading one command's arguments.
using LineResult = std::variant<ScriptAction, std::string>;

// Splits at runs of spaces and tabs, so "5  tap 1,2" gives three words and a blank line none. The
// words are views into the line and must not outlive the script's text.
Words splitWords(std::string_view line) {
    Words words;
    std::size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t", at);
        if (at == std::string_view::npos) return words;
        std::size_t end = line.find_first_of(" \t", at);
        if (end == std::string_view::npos) end = line.size();
        words.push_back(line.substr(at, end - at));
        at = end;
    }
}

// Shown in messages only; it has to be kept in step with the two tables in readValue.
constexpr const char* VALUE_NAMES = "screen, coins, crystals, lives, best:PACK:MODE, unlocked:PACK:MODE";

// "best:1:easy" and "unlocked:1:medium": a kind, a pack and a mode the game has.
std::variant<ScriptValue, std::string> packModeValue(ScriptValue value, std::string_view rest,
                                                     const ScriptVocabulary& vocabulary) {
    // The prefix is already gone: "best:1:easy" arrives as "1:easy" and splits into pack "1" and
    // mode "easy". All that follows the first colon is looked up as the mode.
    auto colon = rest.find(':');
    if (colon == std::string_view::npos) return "no value '" + value.name + "' (values: " + VALUE_NAMES + ")";
    value.pack = std::string(rest.substr(0, colon));
    value.mode = std::string(rest.substr(colon + 1));
    if (!hasName(vocabulary.packs, value.pack))
        return "no pack '" + value.pack + "' in '" + value.name + "' (packs: " + joinNames(vocabulary.packs) + ")";
    if (!hasName(vocabulary.modes, value.mode))
        return "no mode '" + value.mode + "' in '" + value.name + "' (modes: " + joinNames(vocabulary.modes) + ")";
    return value;
}

// Tries the plain names first, which must match the whole word, then the prefixes that a pack and
// mode follow. The word itself is kept as the value's name, for printing and for messages.
std::variant<ScriptValue, std::string> readValue(std::string_view word, const ScriptVocabulary& vocabulary) {
    using Kind = ScriptValue::Kind;
    ScriptValue value;
    value.name = std::string(word);
    constexpr std::pair<std::string_view, Kind> PLAIN[] = {
        {"screen", Kind::Screen}, {"coins", Kind::Coins}, {"crystals", Kind::Crystals}, {"lives", Kind::Lives}};
    for (const auto& [name, kind] : PLAIN) {
        if (word == name) {
            value.kind = kind;
            return value;
        }
    }
    // The colon belongs to the prefix, so a bare "best" matches nothing here and gets the list of
    // values.
    constexpr std::pair<std::string_view, Kind> BY_PACK_AND_MODE[] = {{"best:", Kind::Best}, {"unlocked:", Kind::Unlocked}};
    for (const auto& [prefix, kind] : BY_PACK_AND_MODE) {
        if (word.starts_with(prefix)) {
            value.kind = kind;
            // Moving value is fine beside word, which views the script's text and not value.name.
            return packModeValue(std::move(value), word.substr(prefix.size()), vocabulary);
        }
    }
    return "no value '" + value.name + "' (values: " + VALUE_NAMES + ")";
}

LineResult readTap(const Words& arguments, const ScriptVocabulary& vocabulary) {
    const std::string form = "tap takes X,Y or SCREEN/ELEMENT";
    if (arguments.size() != 1) return form;
    const std::string_view argument = arguments[0];
    TapAt point;
    // Coordinates are tried first; only what does not parse as a point is read as SCREEN/ELEMENT.
    if (parsePoint(argument, point.x, point.y)) return point;
    // Exactly one slash with text on both sides: "menu/play" is element "play" on screen "menu",
    // while "menu/", "/play" and "a/b/c" are refused.
    auto slash = argument.find('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == argument.size() ||
        argument.find('/', slash + 1) != std::string_view::npos)
        return form + ", not '" + std::string(argument) + "'";
    TapOn element{std::string(argument.substr(0, slash)), std::string(argument.substr(slash + 1))};
    // Only the screen can be checked now. Whether it has the element is found out when the tap is
    // played.
    if (!hasName(vocabulary.screens, element.screen))
        return "no screen '" + element.screen + "' (screens: " + joinNames(vocabulary.screens) + ")";
    return element;
}

LineResult readScreenshot(const Words& arguments, const ScriptVocabulary&) {
    // Words end at blanks, so a path containing one arrives as several arguments and is refused
    // here.
    if (arguments.size() != 1) return "screenshot takes a file path (without blanks)";
    return TakeScreenshot{std::string(arguments[0])};
}

LineResult readPrint(const Words& arguments, const ScriptVocabulary& vocabulary) {
    if (arguments.size() != 1) return std::string("print takes a value name (") + VALUE_NAMES + ")";
    auto value = readValue(arguments[0], vocabulary);
    if (auto* reason = std::get_if<std::string>(&value)) return *reason;
    return PrintValue{std::get<ScriptValue>(value)};
}

LineResult readExpect(const Words& arguments, const ScriptVocabulary& vocabulary) {
    // The expected value is a single word for the same reason.
    if (arguments.size() != 2) return "expect takes a value name and the value it should have";
    auto value = readValue(arguments[0], vocabulary);
    if (auto* reason = std::get_if<std::string>(&value)) return *reason;
    ExpectValue expectation{std::get<ScriptValue>(value), std::string(arguments[1])};
    // A misspelt screen could never match; "none" is what no open screen reads as.
    if (expectation.value.kind == ScriptValue::Kind::Screen && expectation.expected != NO_VALUE &&
        !hasName(vocabulary.screens, expectation.expected))
        return "no screen '" + expectation.expected + "' (screens: " + joinNames(vocabulary.screens) + ", " + NO_VALUE + ")";
    return expectation;
}

struct Command {
    std::string_view name;
    LineResult (*read)(const Words& arguments, const ScriptVocabulary& vocabulary);
};

// The readers share one signature so that they fit this table, which is why readScreenshot takes a
// vocabulary it does not use.
constexpr Command COMMANDS[] = {
    {"tap", readTap}, {"screenshot", readScreenshot}, {"print", readPrint}, {"expect", readExpect}};

const Command* command(std::string_view name) {
    for (const Command& known : COMMANDS) {
        if (known.name == name) return &known;
    }
    return nullptr;
}

std::string commandNames() {
    std::string text;
    for (const Command& known : COMMANDS) text += (text.empty() ? "" : ", ") + std::string(known.name);
    return text;
}

}  // namespace

ParsedScript parseScript(std::string_view text, const ScriptVocabulary& vocabulary) {
    // Some editors begin a UTF-8 file with a byte-order mark.
    if (text.starts_with(UTF8_BYTE_ORDER_MARK)) text.remove_prefix(UTF8_BYTE_ORDER_MARK.size());
    std::vector<ScriptCommand> commands;
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // For a last line without a newline this goes one past the size, which ends the loop. A
        // newline at the very end does not add an empty line.
        start = end + 1;
        // Counted before blank lines and comments are skipped, so messages give the number an
        // editor shows.
        ++lineNumber;
        // Lines ending in CR LF would otherwise keep the CR in their last word.
        if (line.ends_with('\r')) line.remove_suffix(1);
        Words words = splitWords(line);
        // A '#' starts a comment only at the first word; further along it is part of an argument.
        if (words.empty() || words[0].starts_with('#')) continue;

        ScriptCommand parsed;
        parsed.line = lineNumber;
        if (!parseNumber(words[0], parsed.frame) || parsed.frame == 0)
            return ScriptError{lineNumber, "a line begins with its frame, a whole number from 1, not '" +
                                               std::string(words[0]) + "'"};
        if (parsed.frame > MAX_SCRIPT_FRAME)
            return ScriptError{lineNumber, "frame " + std::to_string(parsed.frame) + " is past the last frame a script may name, " +
                                               std::to_string(MAX_SCRIPT_FRAME)};
        // Equal frames are allowed and keep their order. ScriptRunner stops at the first command
        // of another frame, so one out of order would hold up all that follow it.
        if (!commands.empty() && parsed.frame < commands.back().frame)
            return ScriptError{lineNumber, "frame " + std::to_string(parsed.frame) + " comes after frame " +
                                               std::to_string(commands.back().frame) + " of line " +
                                               std::to_string(commands.back().line) + ": frames never go backwards"};
        if (words.size() < 2) return ScriptError{lineNumber, "frame " + std::to_string(parsed.frame) + " has no command"};
        const Command* known = command(words[1]);
        if (known == nullptr)
            return ScriptError{lineNumber, "unknown command '" + std::string(words[1]) + "' (commands: " + commandNames() + ")"};
        // At least two words are certain here, so the range is valid. With exactly two it is
        // empty, and the reader answers with what it takes.
        LineResult result = known->read(Words(words.begin() + 2, words.end()), vocabulary);
        if (auto* reason = std::get_if<std::string>(&result)) return ScriptError{lineNumber, *reason};
        parsed.action = std::get<ScriptAction>(std::move(result));
        commands.push_back(std::move(parsed));
    }
    if (commands.empty()) return ScriptError{0, "the script has no commands"};
    return commands;
}

std::string describe(const ScriptError& error, const std::string& file) {
    if (error.line == 0) return file + ": " + error.reason;
    return file + ":" + std::to_string(error.line) + ": " + error.reason;
}

}  // namespace app
