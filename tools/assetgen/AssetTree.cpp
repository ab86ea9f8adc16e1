/*
 * Builds the asset folder in one pass and stops at the first failure. generate() makes and writes
 * the bold font, the preroll picture, the atlas pages and the sound library, in that order. The
 * atlas pages come from atlases(), which has to read the screen layouts first; they are rendered
 * side by side and written one by one. The steps that can fail return an empty optional or false
 * and leave the reason in the caller's `error`.
 */
#include "tools/assetgen/AssetTree.hpp"

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "tools/assetgen/AtomicFile.hpp"
#include "tools/assetgen/FrameworkAtlas.hpp"
#include "tools/assetgen/GameAtlas.hpp"
#include "tools/assetgen/MediaLibrary.hpp"
#include "tools/assetgen/ParallelJobs.hpp"
#include "tools/assetgen/Preroll.hpp"
#include "tools/assetgen/ScreenAtlas.hpp"

namespace assetgen {
namespace {

namespace fs = std::filesystem;

// An empty file counts as unreadable, so a zero-length font or layout file stops the run instead
// of being passed on.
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

// Takes the maker's result directly: when `bytes` is empty the maker has already been given
// `error` to fill, so nothing is written and its reason stands.
bool writeMade(const fs::path& path, const std::optional<std::string>& bytes, std::string& error) {
    return bytes && AtomicFile::write(path, *bytes, error);
}

struct RenderedPage {
    std::optional<AtlasFiles> files;
    std::string error;
};

// The pages are drawn in parallel (each on its own cairo surfaces) and written in order.
bool writeAtlases(const fs::path& root, const AssetTree::Sources& sources, std::string& error) {
    const std::optional<std::vector<AtlasWriter>> made = AssetTree::atlases(sources, error);
    if (!made) return false;
    const std::vector<AtlasWriter>& atlases = *made;
    // The jobs hold references into `made`, which has to stay alive and unchanged until run()
    // returns.
    std::vector<std::function<RenderedPage()>> jobs;
    for (const AtlasWriter& atlas : atlases)
        jobs.push_back([&atlas] {
            // The error goes into the page itself, so jobs running at the same time share no
            // string.
            RenderedPage page;
            page.files = atlas.render(page.error);
            return page;
        });
    const std::vector<RenderedPage> rendered = ParallelJobs::run(jobs);
    // Results are matched to atlases by index. A failed page ends the loop, but the pages before
    // it in the list are already on disk by then.
    for (std::size_t i = 0; i < atlases.size(); ++i) {
        const AtlasFiles* files = rendered[i].files ? &*rendered[i].files : nullptr;
        if (files == nullptr) {
            error = rendered[i].error;
            return false;
        }
        if (!AtomicFile::write(root / atlases[i].highPath(), files->highPng, error) ||
            !AtomicFile::write(root / atlases[i].lowPath(), files->lowPng, error) ||
            !AtomicFile::write(root / atlases[i].xmlPath(), files->xml, error))
            return false;
    }
    return true;
}

}  // namespace

AssetTree::Sources AssetTree::installedSources() { return {HULVENOR_BOLD_FONT, HULVENOR_SCREEN_LAYOUTS}; }

std::optional<std::vector<AtlasWriter>> AssetTree::atlases(const Sources& sources, std::string& error) {
    const std::optional<std::string> layouts = readWhole(sources.screenLayouts, error);
    if (!layouts) return std::nullopt;
    std::optional<std::vector<AtlasWriter>> screens = ScreenAtlas::pages(*layouts, error);
    if (!screens) return std::nullopt;
    std::vector<AtlasWriter> pages{FrameworkAtlas::page()};
    for (AtlasWriter& page : *screens) pages.push_back(std::move(page));
    for (AtlasWriter& page : GameAtlas::pages()) pages.push_back(std::move(page));
    return pages;
}

bool AssetTree::generate(const fs::path& root, const Sources& sources, std::string& error) {
    return writeMade(root / FONT_PATH, readWhole(sources.boldFont, error), error) &&
           writeMade(root / PREROLL_PATH, Preroll::png(sources.boldFont, error), error) && writeAtlases(root, sources, error) &&
           writeMade(root / MediaLibrary::PATH, MediaLibrary::build(error), error);
}

}  // namespace assetgen
