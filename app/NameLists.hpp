#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// Lists of names as the messages show them ("1, 2, 3").
inline std::string joinNames(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

inline bool hasName(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace app
