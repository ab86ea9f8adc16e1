#pragma once
#include <filesystem>
#include <system_error>

namespace platform {

// Store files that could not be read, kept for a look later: the newest as
// "<file>.corrupt", older ones as "<file>.corrupt.1" up to "<file>.corrupt.<KEPT - 1>";
// a copy older than that is dropped, so repeated failures neither pile up nor erase the
// one before.
class CorruptCopies {
public:
    static constexpr int KEPT = 3;

    // Moves `file` to the newest copy's place; the path it went to.
    static std::filesystem::path setAside(const std::filesystem::path& file, std::error_code& error);
    static std::filesystem::path copy(const std::filesystem::path& file, int age);
};

}  // namespace platform
