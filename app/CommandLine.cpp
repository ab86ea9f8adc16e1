#include "app/CommandLine.hpp"

#include <charconv>
#include <cmath>

namespace app {

namespace {

template <class Number>
bool parseNumber(std::string_view text, Number& value) {
    if (text.empty()) return false;
    auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    return failure == std::errc() && end == text.data() + text.size();
}

// "WxH" with both sides at least 1.
bool parseSize(std::string_view text, int& width, int& height) {
    auto cross = text.find('x');
    if (cross == std::string_view::npos) return false;
    return parseNumber(text.substr(0, cross), width) && parseNumber(text.substr(cross + 1), height) && width > 0 &&
           height > 0 && width <= 16384 && height <= 16384;
}

// "X,Y@FRAME" in design coordinates.
bool parseTap(std::string_view text, ScriptedTap& tap) {
    auto comma = text.find(',');
    auto at = text.find('@');
    if (comma == std::string_view::npos || at == std::string_view::npos || at < comma) return false;
    return parseNumber(text.substr(0, comma), tap.x) && parseNumber(text.substr(comma + 1, at - comma - 1), tap.y) &&
           parseNumber(text.substr(at + 1), tap.frame) && std::isfinite(tap.x) && std::isfinite(tap.y);
}

}  // namespace

std::optional<Options> parseCommandLine(const std::vector<std::string>& arguments, std::string& error) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        bool hasValue = i + 1 < arguments.size();
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--frames" && hasValue) {
            std::uint64_t frames = 0;
            if (!parseNumber(std::string_view(arguments[++i]), frames)) {
                error = "--frames takes a whole number, not '" + arguments[i] + "'";
                return std::nullopt;
            }
            options.frames = frames;
        } else if (argument == "--screenshot" && hasValue) {
            options.screenshot = arguments[++i];
        } else if (argument == "--size" && hasValue) {
            if (!parseSize(arguments[++i], options.screenWidth, options.screenHeight)) {
                error = "--size takes WIDTHxHEIGHT in pixels, not '" + arguments[i] + "'";
                return std::nullopt;
            }
        } else if (argument == "--round" && hasValue) {
            const std::string& value = arguments[++i];
            auto colon = value.find(':');
            if (colon == std::string::npos || colon == 0 || colon + 1 == value.size()) {
                error = "--round takes PACK:MODE, as 1:easy, not '" + value + "'";
                return std::nullopt;
            }
            options.roundPack = value.substr(0, colon);
            options.roundMode = value.substr(colon + 1);
        } else if (argument == "--tap" && hasValue) {
            ScriptedTap tap;
            if (!parseTap(arguments[++i], tap)) {
                error = "--tap takes X,Y@FRAME, not '" + arguments[i] + "'";
                return std::nullopt;
            }
            options.taps.push_back(tap);
        } else {
            error = "unknown option '" + argument + "'";
            return std::nullopt;
        }
    }
    if (!options.headless && (!options.screenshot.empty() || !options.taps.empty())) {
        error = "--screenshot and --tap need --headless";
        return std::nullopt;
    }
    return options;
}

std::string usage(const std::string& program) {
    return "usage: " + program + " [--headless] [--frames N] [--size WxH] [--screenshot PATH] [--tap X,Y@FRAME]... [--round PACK:MODE]\n"
           "  --headless         run without a window, as fast as the loop goes\n"
           "  --frames N         stop after N frames\n"
           "  --size WxH         headless: the emulated screen in pixels (default 768x1364)\n"
           "  --screenshot PATH  headless: save the last frame as a PNG file\n"
           "  --tap X,Y@FRAME    headless: tap at design coordinates on that frame (repeatable)\n"
           "  --round PACK:MODE  play one round of that pack and mode at once, printing its events\n";
}

}  // namespace app
