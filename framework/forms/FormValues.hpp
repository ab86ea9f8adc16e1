#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace ambrix::FormValues {

// The value rules of the forms document, shared by the form record and the screens that
// read its items. Comments inside an element and white space around its text never count.

// The element's text with the white space around it removed; empty when absent.
std::string text(pugi::xml_node element);

// A decimal number (optional sign, fraction, exponent) or "0x" followed by hex digits;
// anything else, including empty text, is not a number.
std::optional<double> number(std::string_view text);
std::optional<double> number(pugi::xml_node element);

// True for a number other than 0; false for 0, empty, absent or not a number.
bool flag(pugi::xml_node element);

}  // namespace ambrix::FormValues
