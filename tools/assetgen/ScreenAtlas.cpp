#include "tools/assetgen/ScreenAtlas.hpp"

#include <algorithm>
#include <cstdio>
#include <map>

#include "tools/assetgen/GateArt.hpp"
#include "tools/assetgen/ScreenArt.hpp"

namespace assetgen {
namespace {

std::string pageName(int page) {
    char name[32];
    std::snprintf(name, sizeof name, "assets_forms_%02d", page);
    return name;
}

// Adds the symbol's pictures to `page`: each one drawn, or named again where it repeats one.
void addPictures(AtlasWriter& page, const ScreenSymbol& symbol, const ScreenArt::Draw& draw) {
    for (int index = 0; index < symbol.frames; ++index) {
        const std::string name = ScreenAtlas::pictureName(symbol.name, index);
        const int repeated = ScreenArt::pictureOf(symbol.name, index);
        if (repeated != index) {
            page.addAlias(name, ScreenAtlas::pictureName(symbol.name, repeated));
            continue;
        }
        const double w = symbol.width;
        const double h = symbol.height;
        page.add({name, symbol.width, symbol.height, [draw, w, h, index](cairo_t* cr) { draw(cr, w, h, index); }});
    }
    if (symbol.kind != ScreenSymbol::Kind::Button) return;
    if (auto icon = ScreenArt::iconOf(symbol.name, symbol.height)) {
        const double side = icon->side;
        page.add({ScreenAtlas::pictureName(symbol.name, ScreenArt::ICON_PICTURE), icon->side, icon->side,
                  [draw = icon->draw, side](cairo_t* cr) { draw(cr, side, side, 0); }});
    }
}

}  // namespace

std::optional<std::vector<ScreenSymbol>> ScreenAtlas::symbols(std::string_view layoutJson, std::string& error) {
    auto symbols = ScreenSymbols::read(layoutJson, error);
    if (!symbols) return std::nullopt;
    for (const char* gate : {GateArt::SHUTTER, GateArt::FIRST_HALF, GateArt::SECOND_HALF})
        symbols->push_back({gate, ScreenSymbol::Kind::Image, GateArt::WIDTH, GateArt::HEIGHT, 1});
    return symbols;
}

std::string ScreenAtlas::pictureName(const std::string& symbol, int index) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", index);
    return symbol + digits;
}

std::optional<std::vector<AtlasWriter>> ScreenAtlas::pages(std::string_view layoutJson, std::string& error) {
    auto all = symbols(layoutJson, error);
    if (!all) return std::nullopt;
    // Tallest first, then by name, so the same layouts always give the same pages.
    std::stable_sort(all->begin(), all->end(), [](const ScreenSymbol& a, const ScreenSymbol& b) {
        return a.height != b.height ? a.height > b.height : a.name < b.name;
    });
    std::vector<AtlasWriter> pages;
    for (int page = 1; page <= PAGE_COUNT; ++page) pages.emplace_back(pageName(page));
    std::map<std::string, AtlasWriter*> pageOf;
    std::vector<const ScreenSymbol*> sharing;
    for (const ScreenSymbol& symbol : *all) {
        if (ScreenArt::sharedWith(symbol.name)) {
            sharing.push_back(&symbol);
            continue;
        }
        const auto draw = ScreenArt::of(symbol.name);
        if (!draw) {
            error = "no art for the screen symbol " + symbol.name;
            return std::nullopt;
        }
        bool placed = false;
        for (AtlasWriter& page : pages) {
            AtlasWriter tried = page;
            addPictures(tried, symbol, *draw);
            if (!tried.fits()) continue;
            page = std::move(tried);
            pageOf[symbol.name] = &page;
            placed = true;
            break;
        }
        if (!placed) {
            error = "the screen symbol " + symbol.name + " fits none of the " + std::to_string(PAGE_COUNT) + " pages";
            return std::nullopt;
        }
    }
    // A symbol sharing another's pictures names them again on that symbol's page.
    for (const ScreenSymbol* symbol : sharing) {
        const std::string source = *ScreenArt::sharedWith(symbol->name);
        const auto page = pageOf.find(source);
        if (page == pageOf.end()) {
            error = "the screen symbol " + symbol->name + " shares the pictures of " + source + ", which has none";
            return std::nullopt;
        }
        for (int index = 0; index < symbol->frames; ++index)
            page->second->addAlias(pictureName(symbol->name, index), pictureName(source, index));
    }
    return pages;
}

}  // namespace assetgen
