#include "tools/assetgen/AssetTree.hpp"

#include <fstream>
#include <optional>
#include <sstream>

#include "tools/assetgen/AtomicFile.hpp"
#include "tools/assetgen/FrameworkAtlas.hpp"
#include "tools/assetgen/MediaLibrary.hpp"
#include "tools/assetgen/Preroll.hpp"

namespace assetgen {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> readWhole(const fs::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in || bytes.str().empty()) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    return bytes.str();
}

bool writeMade(const fs::path& path, const std::optional<std::string>& bytes, std::string& error) {
    return bytes && AtomicFile::write(path, *bytes, error);
}

bool writeAtlas(const fs::path& root, const AtlasWriter& atlas, std::string& error) {
    const std::optional<AtlasFiles> files = atlas.render(error);
    return files && AtomicFile::write(root / atlas.highPath(), files->highPng, error) &&
           AtomicFile::write(root / atlas.lowPath(), files->lowPng, error) &&
           AtomicFile::write(root / atlas.xmlPath(), files->xml, error);
}

}  // namespace

AssetTree::Sources AssetTree::installedSources() { return {HULVENOR_BOLD_FONT}; }

bool AssetTree::generate(const fs::path& root, const Sources& sources, std::string& error) {
    return writeMade(root / FONT_PATH, readWhole(sources.boldFont, error), error) &&
           writeMade(root / PREROLL_PATH, Preroll::png(sources.boldFont, error), error) && writeAtlas(root, FrameworkAtlas::page(), error) &&
           writeMade(root / MediaLibrary::PATH, MediaLibrary::build(error), error);
}

}  // namespace assetgen
