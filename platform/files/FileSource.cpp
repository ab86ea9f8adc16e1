#include "platform/files/FileSource.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {

namespace fs = std::filesystem;

std::optional<std::string> DiskFileSource::read(const fs::path& relative) {
    std::error_code error;
    fs::path full = _root / relative;
    if (!fs::is_regular_file(full, error)) return std::nullopt;
    std::ifstream in(full, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return bytes.str();
}

fs::path DiskFileSource::defaultRoot() {
    if (const char* assets = std::getenv("HULVENOR_ASSETS"); assets != nullptr && *assets != '\0')
        return fs::path(assets);
    std::error_code error;
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) return fs::path("assets");
    return executable.parent_path() / "assets";
}

}  // namespace platform
