#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace platform {

// Parses the embedded data file `path` into `document`. Nothing on success; otherwise
// why it failed ("missing", or the parser's description and where, as
// describeXmlFailure gives them), and the document is left empty.
std::optional<std::string> loadEmbeddedXml(const std::string& path, pugi::xml_document& document);

// The parser's description of a failed parse of `text` and where it stopped:
// "Start-end tags mismatch at line 3, column 7".
std::string describeXmlFailure(const pugi::xml_parse_result& parsed, std::string_view text);

}  // namespace platform
