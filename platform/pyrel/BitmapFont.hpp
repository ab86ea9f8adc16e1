#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/geom/Matrix.hpp"
#include "platform/images/Bitmap.hpp"

namespace pyrel {

// A font drawn from glyph pictures on one page, read from a description in the bitmap
// font XML format:
//   <font><info face size/><common lineHeight/>
//     <chars><char id x y width height [xoffset yoffset] xadvance [page]/>...</chars>
//     [<kernings><kerning first second amount/>...</kernings>]</font>
// Figures are pixels of the page at the font's own size. Invariant: every glyph's region
// lies on the page, and size and line height are positive.
class BitmapFont {
public:
    struct Glyph {
        platform::Rect region;  // on the page
        double xOffset = 0;     // where the picture sits from the pen, rightwards
        double yOffset = 0;     // and from the line's top, downwards
        double xAdvance = 0;    // how far the pen moves after it
    };
    // A font, or nothing and the reason the description was refused.
    struct Parsed {
        std::shared_ptr<const BitmapFont> font;
        std::string error;
    };

    static Parsed parse(const std::string& description, std::shared_ptr<const platform::Bitmap> page);

    // The name the font is registered and looked up under.
    const std::string& face() const { return _face; }
    double size() const { return _size; }
    double lineHeight() const { return _lineHeight; }
    // Nothing for a character the font has no glyph for.
    const Glyph* glyph(char32_t code) const;
    // The pen's extra move between the two characters; 0 for a pair the font does not name.
    double kerning(char32_t first, char32_t second) const;
    const platform::Bitmap& page() const { return *_page; }

private:
    BitmapFont() = default;

    std::string _face;
    double _size = 0;
    double _lineHeight = 0;
    std::map<char32_t, Glyph> _glyphs;
    std::map<std::pair<char32_t, char32_t>, double> _kernings;
    std::shared_ptr<const platform::Bitmap> _page;
};

}  // namespace pyrel
