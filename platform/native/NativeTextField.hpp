#pragma once
#include <cstdint>
#include <string>

#include "platform/native/Bitmap.hpp"
#include "platform/pyrel/TextLayout.hpp"

namespace native {

// A text box of the native display list, as the art's symbols carry them ("txt" fields
// that code writes a number or a word into). It is a bitmap of its own text, laid out in
// its box (centred unless aligned otherwise) in one font and colour, drawn again whenever
// the text or its alignment changes, so captures and the stage show it as they show any
// bitmap. Empty text shows nothing.
class NativeTextField : public Bitmap {
public:
    NativeTextField(double boxWidth, double boxHeight, std::string fontFamily = "", double fontSize = 12,
                    std::uint32_t rgb = 0x000000);

    const std::string& text() const { return _text; }
    void setText(std::string text);
    pyrel::HAlign align() const { return _align; }
    void setAlign(pyrel::HAlign align);

    double boxWidth() const { return _boxWidth; }
    double boxHeight() const { return _boxHeight; }
    const std::string& fontFamily() const { return _fontFamily; }
    double fontSize() const { return _fontSize; }
    std::uint32_t color() const { return _rgb; }

private:
    void redraw();

    double _boxWidth;
    double _boxHeight;
    std::string _fontFamily;
    double _fontSize;
    std::uint32_t _rgb;
    std::string _text;
    pyrel::HAlign _align = pyrel::HAlign::CENTER;
};

}  // namespace native
