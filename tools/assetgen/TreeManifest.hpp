#pragma once
#include <filesystem>
#include <string>

namespace assetgen {

// Every file of a generated tree with its size and a hash of its bytes, as text. The
// generator keeps it in the tree's stamp file, so a build can tell a whole tree from one
// where a file went missing or was changed since, and regenerate only then.
class TreeManifest {
public:
    // The tree as it is now, every regular file but `stamp` (relative to `root`), in path order.
    static std::string describe(const std::filesystem::path& root, const std::filesystem::path& stamp);
    // Whether the stamp holds the manifest of the tree as it is now.
    static bool matches(const std::filesystem::path& root, const std::filesystem::path& stamp);
};

}  // namespace assetgen
