#include "platform/images/ImageDecoder.hpp"

#include <new>
#include <string>

#include <png.h>

#include "platform/images/PngStructure.hpp"

namespace platform {

std::optional<Bitmap> ImageDecoder::decode(std::string_view bytes) {
    const PngStructure structure = PngStructure::inspect(bytes);
    if (structure.verdict != PngStructure::Verdict::Fine) return std::nullopt;
    // libpng inflates every compressed text chunk it meets, each up to megabytes, and no
    // picture needs one: they are cut out before it reads the file.
    std::string withoutText;
    if (!structure.textChunks.empty()) {
        withoutText = structure.withoutTextChunks(bytes);
        bytes = withoutText;
    }

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) return std::nullopt;
    // libpng read the same header; anything else means the bytes lie about themselves.
    if (image.width != structure.width || image.height != structure.height) {
        png_image_free(&image);
        return std::nullopt;
    }
    // 8-bit RGBA in memory order with straight alpha: what textures are made from.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap;
    bitmap.width = static_cast<int>(image.width);
    bitmap.height = static_cast<int>(image.height);
    try {
        bitmap.rgba.resize(PNG_IMAGE_SIZE(image));
    } catch (const std::bad_alloc&) {
        png_image_free(&image);
        return std::nullopt;  // no room for it: as undecodable, never thrown at the loader
    }
    if (png_image_finish_read(&image, nullptr, bitmap.rgba.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return std::nullopt;
    }
    return bitmap;
}

}  // namespace platform
