#pragma once
#include <optional>
#include <string>

#include <pugixml.hpp>

namespace platform {

// Parses the embedded data file `path` into `document`. Nothing on success; otherwise
// why it failed ("missing" or the parser's description), and the document is left empty.
std::optional<std::string> loadEmbeddedXml(const std::string& path, pugi::xml_document& document);

}  // namespace platform
