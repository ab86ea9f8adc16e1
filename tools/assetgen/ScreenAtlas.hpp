#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/assetgen/AtlasWriter.hpp"
#include "tools/assetgen/ScreenSymbols.hpp"

namespace assetgen {

// The screen art on three atlas pages, "assets_forms_01" to "_03": every symbol the
// screen layouts name, at the size its records give, plus the transitions' panels. A
// symbol's pictures are named after it with four digits from 0000 ("AssetGameCloseBtn0000"
// up, "...0001" pressed; a clip's frames in order), so a prefix look-up finds them in order,
// and they lie together on one page: symbols go tallest first onto the first page they
// still fit.
class ScreenAtlas {
public:
    static constexpr int PAGE_COUNT = 3;

    // The symbols the pages hold: those of the layouts, then the transitions' panels.
    static std::optional<std::vector<ScreenSymbol>> symbols(std::string_view layoutJson, std::string& error);
    // The name of picture `index` (from 0) of a symbol.
    static std::string pictureName(const std::string& symbol, int index);

    // Nothing (and `error` says why) when the layouts do not read, a symbol has no art or
    // the symbols do not fit the pages.
    static std::optional<std::vector<AtlasWriter>> pages(std::string_view layoutJson, std::string& error);
};

}  // namespace assetgen
