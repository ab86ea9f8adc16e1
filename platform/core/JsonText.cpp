#include "platform/core/JsonText.hpp"

namespace platform {

using nlohmann::json;

std::string jsonText(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

std::string plainText(const json& value) { return value.is_string() ? value.get<std::string>() : jsonText(value); }

// The text written as a JSON string and read back: the library's own repair, byte for
// byte what a write would store.
std::string repairedUtf8(const std::string& text) { return json::parse(jsonText(json(text))).get<std::string>(); }

}  // namespace platform
