/*
 * Turns a string into a tinted picture: the two setters store a real change and call redraw(),
 * which lays the text out, colours the raster and hands it to the Bitmap base. Box, font, size and
 * colour are fixed at construction, so no other path needs a redraw. Nothing is drawn until the
 * first non-empty setText().
 */
#include "platform/native/NativeTextField.hpp"

#include <memory>
#include <utility>

#include "platform/pyrel/FontLibrary.hpp"
#include "platform/pyrel/TextLayout.hpp"

namespace native {

NativeTextField::NativeTextField(double boxWidth, double boxHeight, std::string fontFamily, double fontSize,
                                 std::uint32_t rgb)
    : _boxWidth(boxWidth), _boxHeight(boxHeight), _fontFamily(std::move(fontFamily)), _fontSize(fontSize), _rgb(rgb) {}

void NativeTextField::setText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    redraw();
}

void NativeTextField::setAlign(pyrel::HAlign align) {
    if (align == _align) return;
    _align = align;
    redraw();
}

void NativeTextField::redraw() {
    if (_text.empty()) {
        setBitmapData(nullptr);
        return;
    }
    pyrel::TextLayout::Options options;
    options.fontSize = _fontSize;
    options.boxWidth = _boxWidth;
    options.boxHeight = _boxHeight;
    options.hAlign = _align;
    pyrel::TextLayout layout(pyrel::FontLibrary::instance().faces(_fontFamily, false), _text, options);
    platform::Bitmap glyphs = layout.raster();
    // The layout draws white glyphs whose alpha is their coverage: tint them.
    for (std::size_t i = 0; i + 3 < glyphs.rgba.size(); i += 4) {
        // The casts keep the low byte, so 0xFF8000 gives 255, 128, 0. Alpha at i + 3 stays
        // untouched, as it carries the glyph's shape.
        glyphs.rgba[i] = static_cast<std::uint8_t>(_rgb >> 16);
        glyphs.rgba[i + 1] = static_cast<std::uint8_t>(_rgb >> 8);
        glyphs.rgba[i + 2] = static_cast<std::uint8_t>(_rgb);
    }
    // A raster without pixels clears the picture, just as empty text does.
    setBitmapData(glyphs.rgba.empty() ? nullptr : std::make_shared<BitmapData>(std::move(glyphs)));
}

}  // namespace native
