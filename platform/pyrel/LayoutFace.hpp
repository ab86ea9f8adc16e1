#pragma once
#include <cstddef>
#include <string>

#include "platform/images/Bitmap.hpp"

namespace pyrel {

// A font at one pixel size, as text layout measures and draws with it: an outline font
// (TrueTypeFace) or a bitmap font's glyph pictures (BitmapFace). All figures are pixels;
// texts are well-formed UTF-8.
class LayoutFace {
public:
    virtual ~LayoutFace() = default;

    // The distance from one line's top to the next one's.
    virtual int lineSkip() const = 0;
    // The height of one line of glyphs.
    virtual int lineHeight() const = 0;
    // How far the pen moves over `text`.
    virtual int width(const std::string& text) const = 0;
    // Bytes of the longest head of `word` (at least one character) no wider than maxWidth.
    virtual std::size_t fittingHead(const std::string& word, int maxWidth) const = 0;
    // Draws `line` with its top left at (left, top) over a raster of white pixels whose
    // alpha is what covers them; whatever falls outside the raster is clipped.
    virtual void draw(const std::string& line, platform::Bitmap& target, int left, int top) const = 0;
};

}  // namespace pyrel
