#pragma once
#include <cctype>
#include <string>

namespace platform {

// ASCII case changes, as the platform tests and codes need them (no locale involved).
inline std::string upperCase(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

inline std::string lowerCase(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace platform
