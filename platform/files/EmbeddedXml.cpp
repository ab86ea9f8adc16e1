/*
 * Parses an XML file compiled into the binary, and turns a parser failure into text that names the
 * line and column where it stopped.
 */
#include "platform/files/EmbeddedXml.hpp"

#include <algorithm>

#include "platform/files/EmbeddedFiles.hpp"

namespace platform {

std::optional<std::string> loadEmbeddedXml(const std::string& path, pugi::xml_document& document) {
    document.reset();
    auto text = EmbeddedFiles::find(path);
    if (!text) return "missing";
    pugi::xml_parse_result parsed = document.load_buffer(text->data(), text->size());
    if (parsed) return std::nullopt;
    // A failed parse can leave the nodes read so far in the document, so it is emptied again. The
    // result keeps its own status and offset, so the message can still be built from it.
    document.reset();
    return describeXmlFailure(parsed, *text);
}

std::string describeXmlFailure(const pugi::xml_parse_result& parsed, std::string_view text) {
    // The parser gives a byte offset; lines and columns count from 1, columns in bytes.
    const std::size_t offset = std::clamp<std::ptrdiff_t>(parsed.offset, 0, static_cast<std::ptrdiff_t>(text.size()));
    const std::string_view before = text.substr(0, offset);
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lastBreak = before.rfind('\n');
    const std::size_t lineStart = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
    return std::string(parsed.description()) + " at line " + std::to_string(line) + ", column " +
           std::to_string(before.size() - lineStart + 1);
}

}  // namespace platform
