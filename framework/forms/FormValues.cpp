#include "framework/forms/FormValues.hpp"

#include <cmath>
#include <cstdint>

#include "platform/core/NumberText.hpp"
#include "platform/core/Text.hpp"

namespace ambrix::FormValues {

using platform::trimmed;

std::string text(pugi::xml_node element) {
    // A comment may split the text into several pieces; they read as one.
    std::string joined;
    for (pugi::xml_node piece : element.children()) {
        if (piece.type() == pugi::node_pcdata || piece.type() == pugi::node_cdata) joined += piece.value();
    }
    return std::string(trimmed(joined));
}

std::optional<double> number(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) return std::nullopt;
    if (text.substr(0, 2) == "0x") {
        // Unsigned, so from_chars takes no sign after the prefix.
        auto value = platform::wholeNumber<std::uint64_t>(text.substr(2), 16);
        if (!value) return std::nullopt;
        return static_cast<double>(*value);
    }
    // from_chars takes a leading minus but not a plus.
    if (text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-') return std::nullopt;
    }
    auto value = platform::wholeNumber<double>(text);
    // "inf" and "nan" are words, not numbers.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<double> number(pugi::xml_node element) { return number(text(element)); }

bool flag(pugi::xml_node element) {
    auto value = number(element);
    return value && *value != 0;
}

}  // namespace ambrix::FormValues
