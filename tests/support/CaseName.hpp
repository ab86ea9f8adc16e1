#pragma once
#include <string>
#include <string_view>

namespace test {

// A test case's name made of `text`: letters and digits kept, anything else '_' (test
// names allow nothing more), and "Empty" for an empty text.
inline std::string caseName(std::string_view text) {
    if (text.empty()) return "Empty";
    std::string name(text);
    for (char& c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!plain) c = '_';
    }
    return name;
}

}  // namespace test
