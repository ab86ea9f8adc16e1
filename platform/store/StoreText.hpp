#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// The text form of a store document. Reading refuses a text nested deeper than
// MAX_DEPTH, since writing and copying a document recurse once per level, so a deep one
// would overflow the stack later; the nesting is measured before anything is built.
// Reading takes time in proportion to the text's length, whatever its shape. Bytes that
// are not UTF-8 are replaced with U+FFFD on reading as on writing (jsonText), so such a
// byte costs one character, never the document.
namespace store_text {

// Levels of arrays and objects, the store's own object counted as the first.
inline constexpr int MAX_DEPTH = 64;

// The document the text holds; nothing when it does not parse or nests too deep.
std::optional<nlohmann::json> read(const std::string& text);
// The value with every text made valid UTF-8, as it will read back after a write.
nlohmann::json repaired(const nlohmann::json& value);

}  // namespace store_text
}  // namespace platform
