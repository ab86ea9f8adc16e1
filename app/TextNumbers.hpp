#pragma once
#include <charconv>
#include <cmath>
#include <string_view>
#include <type_traits>

#include "platform/core/FloatChars.hpp"

namespace app {

// The whole text as one number of that type: no sign where the type has none, no blanks,
// nothing left over.
template <class Number>
bool parseNumber(std::string_view text, Number& value) {
    if (text.empty()) return false;
    std::from_chars_result result;
    if constexpr (std::is_floating_point_v<Number>) {
        double number = 0;
        result = platform::floatFromChars(text.data(), text.data() + text.size(), number);
        if (result.ec == std::errc()) value = static_cast<Number>(number);
    } else {
        result = std::from_chars(text.data(), text.data() + text.size(), value);
    }
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// "X,Y" as two finite numbers: a point in design coordinates.
inline bool parsePoint(std::string_view text, double& x, double& y) {
    auto comma = text.find(',');
    if (comma == std::string_view::npos) return false;
    return parseNumber(text.substr(0, comma), x) && parseNumber(text.substr(comma + 1), y) && std::isfinite(x) &&
           std::isfinite(y);
}

}  // namespace app
