#include "tests/support/PngBytes.hpp"

#include <fstream>
#include <iterator>

#include "platform/render/Canvas.hpp"
#include "tests/support/TempFolder.hpp"

namespace test {

platform::Bitmap solidBitmap(int width, int height, std::uint32_t rgba) {
    platform::Bitmap bitmap{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        bitmap.rgba.insert(bitmap.rgba.end(), {static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                                               static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)});
    }
    return bitmap;
}

std::string pngBytes(const platform::Bitmap& bitmap) {
    TempFolder folder("png");
    const auto file = folder.path() / "picture.png";
    if (!platform::savePng(bitmap, file.string())) return {};
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace test
