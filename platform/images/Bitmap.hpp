#pragma once
#include <cstdint>
#include <vector>

namespace platform {

// Decoded pixels: straight (not premultiplied) RGBA, 8 bits a channel, rows top to bottom.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

}  // namespace platform
