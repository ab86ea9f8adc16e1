#include "app/CommandLine.hpp"

#include <charconv>

namespace app {

std::optional<Options> parseCommandLine(const std::vector<std::string>& arguments, std::string& error) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--frames" && i + 1 < arguments.size()) {
            const std::string& value = arguments[++i];
            std::uint64_t frames = 0;
            auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), frames);
            if (failure != std::errc() || end != value.data() + value.size()) {
                error = "--frames takes a whole number, not '" + value + "'";
                return std::nullopt;
            }
            options.frames = frames;
        } else {
            error = "unknown option '" + argument + "'";
            return std::nullopt;
        }
    }
    return options;
}

std::string usage(const std::string& program) {
    return "usage: " + program + " [--headless] [--frames N]\n"
           "  --headless   run without a window, as fast as the loop goes\n"
           "  --frames N   stop after N frames\n";
}

}  // namespace app
