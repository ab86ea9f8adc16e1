#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::optional<std::uint64_t> frames;  // stop after this many passes of the loop
};

// Parses the command line; nothing (and a message in `error`) for anything unknown.
std::optional<Options> parseCommandLine(const std::vector<std::string>& arguments, std::string& error);
std::string usage(const std::string& program);

}  // namespace app
