#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/images/Bitmap.hpp"

namespace test {

// A small bitmap font of the tests' own, "Blocks" at size 10 with lines 12 high:
//   'A' a 4x8 block, 2 below the line's top, advance 5;
//   'B' a 6x8 block whose right column is clear, 1 right of the pen, advance 8;
//   'C' a 2x10 block at the line's top, advance 3; ' ' advance 4, no picture;
//   "AB" kerned by -2. No other characters.
struct BlocksFont {
    static constexpr const char* FACE = "Blocks";
    static constexpr int PAGE_WIDTH = 32;
    static constexpr int PAGE_HEIGHT = 16;

    static std::string description() {
        return R"(<?xml version="1.0"?>
<font>
  <info face="Blocks" size="10"/>
  <common lineHeight="12" base="10" scaleW="32" scaleH="16" pages="1"/>
  <pages><page id="0" file="blocks.png"/></pages>
  <chars count="4">
    <char id="65" x="0" y="0" width="4" height="8" xoffset="0" yoffset="2" xadvance="5" page="0"/>
    <char id="66" x="4" y="0" width="6" height="8" xoffset="1" yoffset="2" xadvance="8" page="0"/>
    <char id="67" x="10" y="0" width="2" height="10" yoffset="0" xadvance="3"/>
    <char id="32" x="0" y="0" width="0" height="0" xadvance="4"/>
  </chars>
  <kernings count="1"><kerning first="65" second="66" amount="-2"/></kernings>
</font>)";
    }

    // White where the glyphs are (B's right column left clear), clear elsewhere.
    static std::shared_ptr<const platform::Bitmap> page() {
        auto page = std::make_shared<platform::Bitmap>();
        page->width = PAGE_WIDTH;
        page->height = PAGE_HEIGHT;
        page->rgba.assign(static_cast<std::size_t>(PAGE_WIDTH) * PAGE_HEIGHT * 4, 0);
        auto fill = [&](int left, int top, int width, int height) {
            for (int y = top; y < top + height; ++y) {
                for (int x = left; x < left + width; ++x) {
                    std::uint8_t* pixel = &page->rgba[(static_cast<std::size_t>(y) * PAGE_WIDTH + x) * 4];
                    pixel[0] = pixel[1] = pixel[2] = pixel[3] = 255;
                }
            }
        };
        fill(0, 0, 4, 8);
        fill(4, 0, 5, 8);
        fill(10, 0, 2, 10);
        return page;
    }
};

}  // namespace test
