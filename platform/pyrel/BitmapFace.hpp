#pragma once
#include <memory>

#include "platform/pyrel/BitmapFont.hpp"
#include "platform/pyrel/LayoutFace.hpp"

namespace pyrel {

// A bitmap font at one pixel size: its figures and glyph pictures scaled by the pixel
// size over the font's own size. The pen moves by each glyph's advance plus the kerning
// of the pair; characters the font has no glyph for are passed over.
class BitmapFace : public LayoutFace {
public:
    BitmapFace(std::shared_ptr<const BitmapFont> font, int pixelSize);

    int lineSkip() const override;
    int lineHeight() const override { return lineSkip(); }
    int width(const std::string& text) const override;
    std::size_t fittingHead(const std::string& word, int maxWidth) const override;
    // The glyph pictures, composited over the raster (sampled nearest when scaled).
    void draw(const std::string& line, platform::Bitmap& target, int left, int top) const override;

private:
    int toPixels(double fontUnits) const;
    // Calls visit(glyph, pen, end) for each drawn character of `text`: the pen where the
    // glyph goes and the byte after the character, in font units and bytes. Returns the
    // pen after the last glyph.
    template <typename Visit>
    double walk(const std::string& text, Visit visit) const;

    std::shared_ptr<const BitmapFont> _font;
    double _scale;
};

}  // namespace pyrel
