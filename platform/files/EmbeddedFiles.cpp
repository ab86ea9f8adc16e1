#include "platform/files/EmbeddedFiles.hpp"

#include <map>

namespace platform {
namespace {
// Immutable after start-up registration: not state that tests could share.
std::map<std::string, std::string_view>& table() {
    static std::map<std::string, std::string_view> files;
    return files;
}
}  // namespace

void EmbeddedFiles::add(const std::string& path, const unsigned char* bytes, std::size_t size) {
    table()[path] = std::string_view(reinterpret_cast<const char*>(bytes), size);
}

std::optional<std::string_view> EmbeddedFiles::find(const std::string& path) {
    auto found = table().find(path);
    if (found == table().end()) return std::nullopt;
    return found->second;
}

}  // namespace platform
