// hulvenor_assetgen [--if-changed] OUTPUT-DIR: writes the game's generated asset tree into
// OUTPUT-DIR, then the stamp file by which the build knows the tree is complete: the
// tree's manifest. With --if-changed a tree that still matches its stamp is left as it is.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "tools/assetgen/AssetTree.hpp"
#include "tools/assetgen/AtomicFile.hpp"
#include "tools/assetgen/TreeManifest.hpp"

namespace {

constexpr const char* STAMP = ".generated";

}  // namespace

int main(int argc, char** argv) {
    const bool ifChanged = argc == 3 && std::string_view(argv[1]) == "--if-changed";
    if (argc != 2 && !ifChanged) {
        std::cerr << "usage: hulvenor_assetgen [--if-changed] OUTPUT-DIR\n";
        return 2;
    }
    const std::filesystem::path root = argv[argc - 1];
    std::string error;
    try {
        if (ifChanged && assetgen::TreeManifest::matches(root, STAMP)) return 0;
        if (ifChanged) std::cout << "hulvenor_assetgen: " << root.string() << " changed since it was made; regenerating\n";
        if (assetgen::AssetTree::generate(root, assetgen::AssetTree::installedSources(), error) &&
            assetgen::AtomicFile::write(root / STAMP, assetgen::TreeManifest::describe(root, STAMP), error))
            return 0;
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    std::cerr << "hulvenor_assetgen: " << error << "\n";
    return 1;
}
