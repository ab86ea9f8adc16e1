#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geom/Matrix.hpp"
#include "platform/images/Bitmap.hpp"
#include "platform/pyrel/LayoutFace.hpp"

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace pyrel {

enum class HAlign { LEFT, CENTER, RIGHT };
enum class VAlign { TOP, CENTER, BOTTOM };

// UTF-8 text laid out in a box and drawn into pixels, apart from any display object.
// The box is given in design units and laid out at `contentScale` pixels per unit:
// lines break at "\n", "\r" and "\r\n", wrap at spaces to the box's width (a word wider
// than the box breaks between characters) unless wordWrap is off, and are aligned both
// ways. With autoScale the font shrinks, never below MIN_FONT_SIZE, until the lines fit
// the box. Invalid UTF-8 is laid out with U+FFFD in place of each bad byte.
//
// Invariant: lines() and bounds() describe exactly what raster() draws.
class TextLayout {
public:
    static constexpr double MIN_FONT_SIZE = 4;
    // Largest raster side in pixels: a bigger box is laid out as if it were this big.
    static constexpr int MAX_PIXELS = 8192;

    // Gives the font at a pixel size, or nullptr when there is none. The pointer is only
    // used until the next call.
    using FontSource = std::function<TTF_Font*(int pixelSize)>;
    // Gives the face at a pixel size, outline or bitmap, or nothing when there is none.
    using FaceSource = std::function<std::unique_ptr<LayoutFace>(int pixelSize)>;

    struct Options {
        double fontSize = 12;
        double boxWidth = 0;
        double boxHeight = 0;
        HAlign hAlign = HAlign::CENTER;
        VAlign vAlign = VAlign::CENTER;
        bool autoScale = false;
        // Off: only the text's own line breaks start a line (with autoScale, the font
        // shrinks until the widest line fits).
        bool wordWrap = true;
        double contentScale = 1;  // raster pixels per design unit
    };

    // One line as it sits in the raster, in pixels.
    struct Line {
        std::string text;
        int x = 0;
        int y = 0;
        int width = 0;
    };

    TextLayout(FaceSource faces, std::string_view text, const Options& options);
    // With outline fonts only.
    TextLayout(FontSource fonts, std::string_view text, const Options& options);
    static FaceSource trueTypeFaces(FontSource fonts);

    // False when the font source had no font: nothing is laid out or drawn.
    bool hasFont() const { return _pixelSize > 0; }
    const std::vector<Line>& lines() const { return _lines; }
    // The size used, in design units (below the asked size when shrunk to fit).
    double fontSize() const { return _fontSize; }
    int pixelSize() const { return _pixelSize; }
    int lineHeight() const { return _lineHeight; }
    // Whether every line lies within the box.
    bool fits() const { return _fits; }
    // The area the lines cover, in design units from the box's top left; empty when no
    // line has a visible width.
    platform::Rect bounds() const;

    int rasterWidth() const { return _rasterWidth; }
    int rasterHeight() const { return _rasterHeight; }
    // The box at contentScale, clipped to it: white glyphs whose alpha is their coverage
    // (a bitmap font's glyph pictures as they are), for the drawing to tint; empty when
    // the box has no pixels or there is no font.
    platform::Bitmap raster() const;

    // `text` with every byte that is not part of a well-formed UTF-8 sequence replaced
    // by U+FFFD, and NUL bytes dropped.
    static std::string sanitizeUtf8(std::string_view text);

private:
    bool layOut(int pixelSize);
    int toPixels(double designUnits) const;

    FaceSource _faces;
    std::vector<std::string> _paragraphs;
    Options _options;
    int _rasterWidth = 0;
    int _rasterHeight = 0;
    std::vector<Line> _lines;
    double _fontSize = 0;
    int _pixelSize = 0;
    int _lineHeight = 0;
    int _blockTop = 0;
    int _blockHeight = 0;
    bool _fits = false;
};

}  // namespace pyrel
