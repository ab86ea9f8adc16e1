/*
 * Serves altered files from the map, a hidden one as nullopt, and the rest from disk.
 */
#include "tests/support/AlteredFileSource.hpp"

namespace test {

std::optional<std::string> AlteredFileSource::read(const std::filesystem::path& relative) {
    auto found = _altered.find(relative.generic_string());
    if (found != _altered.end()) return found->second;
    return _disk.read(relative);
}

}  // namespace test
