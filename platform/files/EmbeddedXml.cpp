#include "platform/files/EmbeddedXml.hpp"

#include "platform/files/EmbeddedFiles.hpp"

namespace platform {

std::optional<std::string> loadEmbeddedXml(const std::string& path, pugi::xml_document& document) {
    document.reset();
    auto text = EmbeddedFiles::find(path);
    if (!text) return "missing";
    pugi::xml_parse_result parsed = document.load_buffer(text->data(), text->size());
    if (parsed) return std::nullopt;
    document.reset();
    return std::string(parsed.description());
}

}  // namespace platform
