/*
 * Sorts path strings into addresses with a scheme and relative paths, and rebuilds the latter part
 * by part so that the result cannot climb out of the folder it is joined to.
 */
#include "platform/files/InstallPaths.hpp"

#include <cctype>

namespace platform {

bool isRemoteAddress(const std::string& path) {
    auto separator = path.find("://");
    if (separator == std::string::npos || separator == 0) return false;
    if (!std::isalpha(static_cast<unsigned char>(path[0]))) return false;
    for (std::size_t i = 1; i < separator; ++i) {
        char c = path[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

bool isWebAddress(const std::string& path) {
    if (!isRemoteAddress(path)) return false;
    std::string scheme = path.substr(0, path.find("://"));
    for (auto& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "http" || scheme == "https";
}

std::optional<std::filesystem::path> confineToInstallRoot(const std::string& path) {
    if (path.empty() || isRemoteAddress(path)) return std::nullopt;
    // On POSIX a backslash is an ordinary character, so "..\x" would pass the loop below as a
    // single part.
    if (path.find('\0') != std::string::npos || path.find('\\') != std::string::npos) return std::nullopt;
    std::filesystem::path candidate(path);
    if (candidate.is_absolute() || candidate.has_root_name() || candidate.has_root_directory()) return std::nullopt;
    std::filesystem::path clean;
    for (const auto& part : candidate) {
        // A ".." is refused even where it would cancel out: "a/../b" gives nothing, while "a/./b/"
        // becomes "a/b".
        if (part == "..") return std::nullopt;
        if (part == "." || part.empty()) continue;
        clean /= part;
    }
    // A path such as "." has only skipped parts and would name the root itself.
    if (clean.empty()) return std::nullopt;
    return clean;
}

}  // namespace platform
