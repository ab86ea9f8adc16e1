#pragma once
#include <cstdlib>
#include <string>

namespace platform {

// Takes over a text the page's script allocated for us, and frees it.
inline std::string takeText(char* text) {
    if (text == nullptr) return {};
    std::string taken(text);
    std::free(text);
    return taken;
}

// Whether `name` can be a global function's name of the page: a plain identifier, so
// that no name reaches anything but the page's own globals.
inline bool isScriptName(const std::string& name) {
    if (name.empty()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
        if (!letter && !(i > 0 && c >= '0' && c <= '9')) return false;
    }
    return true;
}

}  // namespace platform
