#pragma once
#include <optional>
#include <string_view>

#include "platform/images/Bitmap.hpp"

namespace platform {

// Turns the bytes of a picture file (PNG and the other formats SDL2_image recognises by
// their content) into straight RGBA pixels. Bytes that are no picture give nothing.
class ImageDecoder {
public:
    static std::optional<Bitmap> decode(std::string_view bytes);
};

}  // namespace platform
