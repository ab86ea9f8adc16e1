/*
 * Serves file reads from a map and gives the runtime such a source.
 */
#include "tests/support/MemoryFileSource.hpp"

#include <memory>

#include "platform/loop/Runtime.hpp"

namespace test {

// Failed lookups count in `reads()` too. The key is the path with forward slashes, so `add` needs
// that form.
std::optional<std::string> MemoryFileSource::read(const std::filesystem::path& relative) {
    ++_reads;
    auto found = _files.find(relative.generic_string());
    if (found == _files.end()) return std::nullopt;
    return found->second;
}

MemoryFileSource& installMemoryFiles() {
    auto files = std::make_unique<MemoryFileSource>();
    MemoryFileSource& handle = *files;
    platform::Runtime::instance().setFiles(std::move(files));
    return handle;
}

}  // namespace test
