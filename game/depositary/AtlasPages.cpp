/*
 * Builds the page names of an atlas set from one pattern, so descriptions and images of both sizes
 * list the same pages in the same order.
 */
#include "game/depositary/AtlasPages.hpp"

#include <cstdio>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"

namespace game {
namespace {

using PageSource = AtlasPages::Atlas::PageSource;

// "<folder>assets_<set>_0<page><ending>" for each page from 1.
std::vector<PageSource> paths(const std::string& folder, const std::string& set, const char* ending) {
    std::vector<PageSource> list;
    for (int page = 1; page <= AtlasPages::COUNT; ++page) {
        char number[8];
        // Pads to two digits: page 3 gives "_03", which fits the buffer with its closing zero.
        std::snprintf(number, sizeof number, "_%02d", page);
        list.emplace_back(folder + "assets_" + set + number + ending);
    }
    return list;
}

}  // namespace

std::vector<PageSource> AtlasPages::descriptions(const std::string& set) { return paths("dep/xml/", set, ".xml"); }

AtlasPages::Atlas::PageImages AtlasPages::images(const std::string& set) {
    const bool iOS = ambrix::AmbrixGameFrameworkAddons::instance().isIOs();
    // For the set "games" the first full-size page is "dep/png/x2/assets_games_01.atf" on iOS and
    // "dep/png/x2/assets_games_01_opt.png" elsewhere.
    return Atlas::PageImages::sets(paths("dep/png/x2/", set, iOS ? ".atf" : "_opt.png"),
                                   paths("dep/png/x1/", set, "_opt.png"));
}

}  // namespace game
