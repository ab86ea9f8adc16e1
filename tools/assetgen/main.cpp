// hulvenor_assetgen OUTPUT-DIR: writes the game's generated asset tree into OUTPUT-DIR,
// then the stamp file by which the build knows the tree is complete.
#include <exception>
#include <filesystem>
#include <iostream>

#include "tools/assetgen/AssetTree.hpp"
#include "tools/assetgen/AtomicFile.hpp"

namespace {

constexpr const char* STAMP = ".generated";

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: hulvenor_assetgen OUTPUT-DIR\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    std::string error;
    try {
        if (assetgen::AssetTree::generate(root, assetgen::AssetTree::installedSources(), error) &&
            assetgen::AtomicFile::write(root / STAMP, "hulvenor assets\n", error))
            return 0;
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    std::cerr << "hulvenor_assetgen: " << error << "\n";
    return 1;
}
