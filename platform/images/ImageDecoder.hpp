#pragma once
#include <optional>
#include <string_view>

#include "platform/images/Bitmap.hpp"

namespace platform {

// Turns the bytes of a PNG file into straight RGBA pixels, written once, straight into
// the bitmap the canvas uploads. Pages and pictures are PNG only: other formats, a chunk
// list that does not fit the file and pictures past PngStructure's caps give nothing,
// decided from the header before any pixel is allocated. Text chunks are passed over
// unread. Safe to call from any thread.
class ImageDecoder {
public:
    static std::optional<Bitmap> decode(std::string_view bytes);
};

}  // namespace platform
