#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// The JSON text of a value, as the game writes every JSON text (stores, analytics lines,
// requests, logs): compact, and with bytes that are not UTF-8 replaced by U+FFFD, so text
// that came from outside (a descriptor, a server's list) never makes a write throw.
std::string jsonText(const nlohmann::json& value);

// A text value as it is; any other value as its JSON text (a key or a number in a log line).
std::string plainText(const nlohmann::json& value);

// `text` with every byte that is not part of a UTF-8 sequence replaced by U+FFFD, the
// same repair as jsonText's.
std::string repairedUtf8(const std::string& text);

}  // namespace platform
