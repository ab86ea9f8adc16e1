/*
 * Describes a directory tree as text, a line per file with hash, size and path, and compares it
 * with the stamp kept inside that tree. Both sides rest on the format describe writes, so changing
 * it makes older stamps mismatch.
 */
#include "tools/assetgen/TreeManifest.hpp"

#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <string_view>

namespace assetgen {

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as empty.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::string TreeManifest::describe(const fs::path& root, const fs::path& stamp) {
    // The set sorts the paths, since directory iteration promises no order.
    std::set<fs::path> files;
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(root, error); !error && entry != fs::recursive_directory_iterator();
         entry.increment(error)) {
        fs::path relative = entry->path().lexically_relative(root);
        // The stamp is left out because it holds this very text and could not contain its own
        // hash.
        if (entry->is_regular_file(error) && relative != stamp) files.insert(relative);
    }
    std::ostringstream text;
    text << "hulvenor assets\n";
    for (const fs::path& relative : files) {
        const std::string bytes = contents(root / relative);
        text << std::hex << std::hash<std::string_view>{}(bytes) << std::dec << ' ' << bytes.size() << ' '
             << relative.generic_string() << '\n';
    }
    return text.str();
}

bool TreeManifest::matches(const fs::path& root, const fs::path& stamp) {
    std::error_code error;
    return fs::is_regular_file(root / stamp, error) && contents(root / stamp) == describe(root, stamp);
}

}  // namespace assetgen
