#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace assetgen {

// Writes a whole file or nothing: the bytes go to a temporary file beside the target,
// which is flushed and renamed over it, so a reader (or an interrupted build) never sees
// a half-written asset. Missing parent folders are made.
class AtomicFile {
public:
    // False (and `error` says why) when the file could not be written.
    static bool write(const std::filesystem::path& path, std::string_view bytes, std::string& error);
};

}  // namespace assetgen
