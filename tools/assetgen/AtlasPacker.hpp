#pragma once
#include <optional>
#include <vector>

namespace assetgen {

struct PackSize {
    int width;
    int height;
};

struct PackPosition {
    int x;
    int y;
};

// Positions in the order the sizes were given.
struct PackedPage {
    int width;
    int height;
    std::vector<PackPosition> positions;
};

// A shelf packer: pieces go tallest first, left to right along shelves no wider than
// `maxWidth`, each shelf as tall as its tallest piece; `padding` pixels keep pieces
// apart from one another and from the page edges. The page is as wide as its widest
// shelf and as tall as its shelves, so every piece lies inside it and none overlaps
// another.
class AtlasPacker {
public:
    AtlasPacker(int maxWidth, int padding);

    // Nothing when a piece is empty or too wide for a shelf.
    std::optional<PackedPage> pack(const std::vector<PackSize>& sizes) const;

private:
    int _maxWidth;
    int _padding;
};

}  // namespace assetgen
