#pragma once
#include <cstdint>
#include <string>

#include "platform/images/Bitmap.hpp"

namespace test {

// A picture of one colour (0xRRGGBBAA).
platform::Bitmap solidBitmap(int width, int height, std::uint32_t rgba);
// The bytes of a PNG file of the bitmap, as a server would send them.
std::string pngBytes(const platform::Bitmap& bitmap);

}  // namespace test
