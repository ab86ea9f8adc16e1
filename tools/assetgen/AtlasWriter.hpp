#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <cairo.h>

#include "tools/assetgen/AtlasPacker.hpp"

namespace assetgen {

// A picture for an atlas page, drawn into (0, 0, width, height) in the high set's pixels.
// A piece drawn edge to edge with copies of itself (a strip of ground) takes a border of
// its own edge pixels repeated, EDGE_BORDER wide: smoothed sampling at its edges then
// meets its own colours, not the page's transparent padding, so no seam shows.
struct AtlasPiece {
    static constexpr int EDGE_BORDER = 2;  // one pixel in the half-size set

    std::string name;
    int width;
    int height;
    std::function<void(cairo_t*)> draw;
    int border = 0;  // 0 or EDGE_BORDER
};

struct AtlasFiles {
    std::string xml;
    std::string highPng;
    std::string lowPng;
};

// Packs pieces onto one atlas page and renders it twice: the high set at full size and
// the low set at exactly half size (the same drawing at half scale), with one
// description of the regions in high-set pixels:
//   <TextureAtlas imagePath="NAME_opt.png"><SubTexture name x y width height/>...
// Piece sizes and borders must be even and the padding is even, so every region halves
// exactly.
// Nothing is rotated. Frames of an animation are named "NAME_0001", "NAME_0002", ...
// An alias is one more region entry, with its own name, over a piece's region.
class AtlasWriter {
public:
    static constexpr int MAX_PAGE_WIDTH = 2048;
    static constexpr int MAX_PAGE_HEIGHT = 2048;
    static constexpr int PADDING = 2;

    explicit AtlasWriter(std::string pageName);

    const std::string& pageName() const { return _pageName; }
    void add(AtlasPiece piece);
    // A second name for the region of the piece `of` (added before or after): an
    // animation frame that repeats another is described again but stored once.
    void addAlias(std::string name, std::string of);
    // The zero-padded name of frame `index` (from 1) of an animation.
    static std::string frameName(const std::string& name, int index);

    // Nothing (and `error` says why) for an odd or oversized piece, a repeated name, an
    // alias of no piece, pieces that pack taller than MAX_PAGE_HEIGHT or a failed drawing.
    std::optional<AtlasFiles> render(std::string& error) const;
    // Whether the pieces pack onto one page, as render() would pack them.
    bool fits() const;

    // Where the files belong, relative to the asset root.
    std::filesystem::path xmlPath() const;
    std::filesystem::path highPath() const;
    std::filesystem::path lowPath() const;

private:
    std::optional<PackedPage> pack(std::string& error) const;

    std::string _pageName;
    std::vector<AtlasPiece> _pieces;
    std::vector<std::pair<std::string, std::string>> _aliases;  // name, name of the piece
};

}  // namespace assetgen
