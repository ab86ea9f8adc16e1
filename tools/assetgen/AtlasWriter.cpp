/*
 * Turns a list of named drawings into one XML description and two PNG pages. render() first calls
 * pack(), which checks names and sizes and fixes the positions; the description and both pages
 * then use that one layout, so they agree with each other. Positions are kept in full-size pixels
 * and point at the packed rectangle including its border, and regionOf() steps inside the border
 * wherever the picture itself is meant. Pieces and positions are matched by index.
 */
#include "tools/assetgen/AtlasWriter.hpp"

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>

#include <pugixml.hpp>

#include "tools/assetgen/AtlasPacker.hpp"
#include "tools/assetgen/CairoCanvas.hpp"

namespace assetgen {
namespace {

// Where the piece's own pixels start: inside its border, at the place packed for both.
PackPosition regionOf(const AtlasPiece& piece, const PackPosition& packed) {
    return {packed.x + piece.border, packed.y + piece.border};
}

std::optional<std::string> drawPage(const std::vector<AtlasPiece>& pieces, const PackedPage& page, int divisor,
                                    std::string& error) {
    CairoCanvas canvas(page.width / divisor, page.height / divisor);
    if (!canvas.ok()) {
        error = "cannot make a page of " + std::to_string(page.width) + " x " + std::to_string(page.height);
        return std::nullopt;
    }
    cairo_t* cr = canvas.context();
    // The context does the scaling, so a draw function works in full-size units for both pages.
    cairo_scale(cr, 1.0 / divisor, 1.0 / divisor);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const PackPosition at = regionOf(pieces[i], page.positions[i]);
        cairo_save(cr);
        cairo_translate(cr, at.x, at.y);
        cairo_rectangle(cr, 0, 0, pieces[i].width, pieces[i].height);
        // The clip keeps a drawing from spilling onto its neighbours; the restore drops it, with
        // the offset, before the next piece.
        cairo_clip(cr);
        pieces[i].draw(cr);
        cairo_restore(cr);
        // The border repeats the piece's edge pixels, so this has to follow the drawing. It takes
        // the canvas's own pixels, not scaled units: a piece packed at x = 100 with border 2
        // starts at 102, which is 51 on the half-size page.
        canvas.extrude(at.x / divisor, at.y / divisor, pieces[i].width / divisor, pieces[i].height / divisor,
                       pieces[i].border / divisor);
    }
    return canvas.png(error);
}

void describeRegion(pugi::xml_node atlas, const std::string& name, const AtlasPiece& piece, const PackPosition& packed) {
    pugi::xml_node entry = atlas.append_child("SubTexture");
    entry.append_attribute("name") = name.c_str();
    const PackPosition at = regionOf(piece, packed);
    entry.append_attribute("x") = at.x;
    entry.append_attribute("y") = at.y;
    entry.append_attribute("width") = piece.width;
    entry.append_attribute("height") = piece.height;
}

std::string describe(const std::string& imagePath, const std::vector<AtlasPiece>& pieces,
                     const std::vector<std::pair<std::string, std::string>>& aliases, const PackedPage& page) {
    pugi::xml_document document;
    pugi::xml_node atlas = document.append_child("TextureAtlas");
    atlas.append_attribute("imagePath") = imagePath.c_str();
    for (std::size_t i = 0; i < pieces.size(); ++i) describeRegion(atlas, pieces[i].name, pieces[i], page.positions[i]);
    // pack() has already made sure that `of` matches exactly one piece, so an alias gives exactly
    // one entry.
    for (const auto& [name, of] : aliases) {
        for (std::size_t i = 0; i < pieces.size(); ++i)
            if (pieces[i].name == of) describeRegion(atlas, name, pieces[i], page.positions[i]);
    }
    std::ostringstream out;
    document.save(out, "  ");
    return out.str();
}

}  // namespace

AtlasWriter::AtlasWriter(std::string pageName) : _pageName(std::move(pageName)) {}

void AtlasWriter::add(AtlasPiece piece) { _pieces.push_back(std::move(piece)); }

void AtlasWriter::addAlias(std::string name, std::string of) { _aliases.emplace_back(std::move(name), std::move(of)); }

std::string AtlasWriter::frameName(const std::string& name, int index) {
    char digits[16];
    // Index 7 gives "_0007". Four digits is a minimum, so 12345 gives "_12345".
    std::snprintf(digits, sizeof digits, "_%04d", index);
    return name + digits;
}

std::optional<PackedPage> AtlasWriter::pack(std::string& error) const {
    std::set<std::string> names;
    std::vector<PackSize> sizes;
    for (const AtlasPiece& piece : _pieces) {
        // Evenness carries through: with an even PADDING, even outer sizes give even positions and
        // page sizes, so the divisions by 2 in drawPage lose nothing.
        if (piece.width % 2 != 0 || piece.height % 2 != 0 || piece.border % 2 != 0 || piece.border < 0) {
            error = "piece " + piece.name + " has an odd size or border, which the half-size set cannot hold";
            return std::nullopt;
        }
        if (!names.insert(piece.name).second) {
            error = "piece " + piece.name + " appears twice";
            return std::nullopt;
        }
        // The packer sees the piece with its border on both sides: 64 x 32 with border 2 is packed
        // as 68 x 36.
        sizes.push_back({piece.width + 2 * piece.border, piece.height + 2 * piece.border});
    }
    for (const auto& [name, of] : _aliases) {
        // Aliases share the name set with the pieces, because both become region names in the same
        // description.
        if (!names.insert(name).second) {
            error = "alias " + name + " appears twice";
            return std::nullopt;
        }
        const bool known = std::any_of(_pieces.begin(), _pieces.end(), [&of](const AtlasPiece& piece) { return piece.name == of; });
        if (!known) {
            error = "alias " + name + " names no piece: " + of;
            return std::nullopt;
        }
    }
    const std::optional<PackedPage> page = AtlasPacker(MAX_PAGE_WIDTH, PADDING).pack(sizes);
    // The packer limits only the width, so the height is checked here. An empty `page` means it
    // refused a piece, and the message then has no packed size to show.
    if (!page || page->height > MAX_PAGE_HEIGHT) {
        error = "the pieces of " + _pageName + " do not fit a page" +
                (page ? " (they pack " + std::to_string(page->width) + " x " + std::to_string(page->height) + ")" : "");
        return std::nullopt;
    }
    return page;
}

bool AtlasWriter::fits() const {
    // The reason is dropped; only the packing is tried and nothing is drawn.
    std::string error;
    return pack(error).has_value();
}

std::optional<AtlasFiles> AtlasWriter::render(std::string& error) const {
    const std::optional<PackedPage> page = pack(error);
    if (!page) return std::nullopt;
    AtlasFiles files;
    // Both sets use the same file name in different folders, so one description holding the bare
    // name serves both.
    files.xml = describe(highPath().filename().string(), _pieces, _aliases, *page);
    // Each draw function runs once per set, so it has to produce the same picture on both calls
    // for the sets to match.
    std::optional<std::string> high = drawPage(_pieces, *page, 1, error);
    if (!high) return std::nullopt;
    std::optional<std::string> low = drawPage(_pieces, *page, 2, error);
    if (!low) return std::nullopt;
    files.highPng = std::move(*high);
    files.lowPng = std::move(*low);
    return files;
}

std::filesystem::path AtlasWriter::xmlPath() const { return std::filesystem::path("dep/xml") / (_pageName + ".xml"); }
std::filesystem::path AtlasWriter::highPath() const { return std::filesystem::path("dep/png/x2") / (_pageName + "_opt.png"); }
std::filesystem::path AtlasWriter::lowPath() const { return std::filesystem::path("dep/png/x1") / (_pageName + "_opt.png"); }

}  // namespace assetgen
