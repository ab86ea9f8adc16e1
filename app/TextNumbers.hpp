#pragma once
#include <cmath>
#include <string_view>

#include "platform/core/NumberText.hpp"

namespace app {

// The whole text as one number of that type: no sign where the type has none, no blanks,
// nothing left over.
template <class Number>
bool parseNumber(std::string_view text, Number& value) {
    auto number = platform::wholeNumber<Number>(text);
    if (number) value = *number;
    return number.has_value();
}

// "X,Y" as two finite numbers: a point in design coordinates.
inline bool parsePoint(std::string_view text, double& x, double& y) {
    auto comma = text.find(',');
    if (comma == std::string_view::npos) return false;
    return parseNumber(text.substr(0, comma), x) && parseNumber(text.substr(comma + 1), y) && std::isfinite(x) &&
           std::isfinite(y);
}

}  // namespace app
