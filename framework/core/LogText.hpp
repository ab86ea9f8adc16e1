#pragma once
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/NumberText.hpp"

namespace ambrix {

// The text form of a value as the log writes it: numbers in their shortest exact form
// ("1", "0.25", "NaN"), Booleans as "true"/"false", lists as their elements joined by
// commas without blanks.
inline std::string logText(std::string_view text) { return std::string(text); }
inline std::string logText(const char* text) { return text != nullptr ? std::string(text) : "null"; }
inline std::string logText(const std::string& text) { return text; }
inline std::string logText(bool value) { return value ? "true" : "false"; }

inline std::string logText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto result = platform::floatToChars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

template <class T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, double>)
std::string logText(T value) {
    if constexpr (std::is_floating_point_v<T>) {
        return logText(static_cast<double>(value));
    } else {
        return std::to_string(value);
    }
}

template <class T>
std::string logText(const std::vector<T>& list) {
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += ',';
        text += logText(list[i]);
    }
    return text;
}

}  // namespace ambrix
