/*
 * Works out where rectangles go on a page by filling shelves from the top down; nothing is drawn
 * here.
 */
#include "tools/assetgen/AtlasPacker.hpp"

#include <algorithm>
#include <numeric>

namespace assetgen {

AtlasPacker::AtlasPacker(int maxWidth, int padding) : _maxWidth(maxWidth), _padding(std::max(padding, 0)) {}

std::optional<PackedPage> AtlasPacker::pack(const std::vector<PackSize>& sizes) const {
    for (const PackSize& size : sizes)
        if (size.width <= 0 || size.height <= 0 || size.width + 2 * _padding > _maxWidth) return std::nullopt;

    // Tallest first keeps shelves full; ties keep the given order, so the page is stable.
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return sizes[a].height > sizes[b].height; });

    PackedPage page{0, _padding, std::vector<PackPosition>(sizes.size())};
    int x = _padding;
    int shelfTop = _padding;
    int shelfHeight = 0;
    for (std::size_t index : order) {
        const PackSize& size = sizes[index];
        // With maxWidth 100 and padding 2, sizes 50x10 and 60x20 put the second at (2, 2) and x at
        // 64; 64 + 50 + 2 passes 100, so the first goes to (2, 24) and the page is 64 x 36. A
        // shelf's first piece never wraps, as its width was checked above.
        if (x + size.width + _padding > _maxWidth) {
            shelfTop += shelfHeight + _padding;
            x = _padding;
            shelfHeight = 0;
        }
        page.positions[index] = {x, shelfTop};
        x += size.width + _padding;
        shelfHeight = std::max(shelfHeight, size.height);
        page.width = std::max(page.width, x);
        page.height = shelfTop + shelfHeight + _padding;
    }
    // An empty list skips the loop, and the page still gets room for both side paddings.
    page.width = std::max(page.width, 2 * _padding);
    return page;
}

}  // namespace assetgen
