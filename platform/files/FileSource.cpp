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
    const std::uintmax_t size = fs::file_size(full, error);
    if (error) return std::nullopt;
    std::ifstream in(full, std::ios::binary);
    if (!in) return std::nullopt;
    // One read into a buffer of the file's size: pages are megabytes, and a stream
    // copy grows and copies its buffer several times over. A file that changed size
    // since is still read as it is now.
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in && in.peek() != std::ifstream::traits_type::eof()) {
        std::ostringstream rest;
        rest << in.rdbuf();
        bytes += rest.str();
    }
    if (in.bad()) return std::nullopt;
    return bytes;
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
