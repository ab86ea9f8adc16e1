/*
 * Measures, splits and draws text with a scaled bitmap font. width(), fittingHead() and draw() all
 * go through walk(), so they agree on advances, kerning and skipped characters. The pen stays in
 * unrounded font units, and toPixels() rounds only at the point of use, so rounding errors do not
 * add up along a line.
 */
#include "platform/pyrel/BitmapFace.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/Numbers.hpp"
#include "platform/pyrel/Utf8.hpp"

namespace pyrel {

namespace {

// Straight-alpha `source` over `target`, both RGBA.
void composite(const std::uint8_t* source, std::uint8_t* target) {
    // Example: a source value of 255 with alpha 128 over an opaque 0 gives 128 with alpha 255.
    double sourceAlpha = source[3] / 255.0;
    double targetAlpha = target[3] / 255.0;
    double alpha = sourceAlpha + targetAlpha * (1 - sourceAlpha);
    // Both pixels are fully transparent; going on would divide by zero.
    if (alpha <= 0) return;
    for (int channel = 0; channel < 3; ++channel) {
        double mixed = (source[channel] * sourceAlpha + target[channel] * targetAlpha * (1 - sourceAlpha)) / alpha;
        target[channel] = static_cast<std::uint8_t>(platform::roundHalfUp(mixed));
    }
    target[3] = static_cast<std::uint8_t>(platform::roundHalfUp(alpha * 255));
}

}  // namespace

// The scale reads _font, not the moved-from parameter, which relies on _font being declared before
// _scale. The font must not be null.
BitmapFace::BitmapFace(std::shared_ptr<const BitmapFont> font, int pixelSize)
    : _font(std::move(font)), _scale(pixelSize / _font->size()) {}

int BitmapFace::toPixels(double fontUnits) const {
    return static_cast<int>(platform::roundHalfUp(fontUnits * _scale));
}

template <typename Visit>
double BitmapFace::walk(const std::string& text, Visit visit) const {
    double pen = 0;
    std::optional<char32_t> previous;
    utf8::forEachCodePoint(text, [&](char32_t code, std::size_t at, std::size_t length) {
        const BitmapFont::Glyph* glyph = _font->glyph(code);
        if (glyph == nullptr) return;
        // A character without a glyph leaves `previous` alone, so the glyphs on either side of it
        // are kerned as neighbours.
        if (previous) pen += _font->kerning(*previous, code);
        visit(*glyph, pen, at + length);
        pen += glyph->xAdvance;
        previous = code;
    });
    return pen;
}

// At least 1, so lines still move down when a tiny scale rounds the height to 0.
int BitmapFace::lineSkip() const { return std::max(1, toPixels(_font->lineHeight())); }

int BitmapFace::width(const std::string& text) const {
    return toPixels(walk(text, [](const BitmapFont::Glyph&, double, std::size_t) {}));
}

// Returns a length in bytes that ends on a character boundary. With one-byte glyphs advancing 10
// pixels, no kerning and a maxWidth of 25, two fit (20) and the third (30) does not, so the result
// is 2.
std::size_t BitmapFace::fittingHead(const std::string& word, int maxWidth) const {
    std::size_t fitting = 0;
    bool full = false;
    walk(word, [&](const BitmapFont::Glyph& glyph, double pen, std::size_t end) {
        // The walk cannot be stopped early, so the remaining characters are ignored once one has
        // failed to fit.
        if (full) return;
        // The first glyph is accepted even when it is too wide, so a caller splitting a word
        // always gets a head to take off.
        if (fitting > 0 && toPixels(pen + glyph.xAdvance) > maxWidth) {
            full = true;
            return;
        }
        fitting = end;
    });
    // A word of characters without glyphs draws nothing: it is all one head.
    return fitting > 0 ? fitting : word.size();
}

void BitmapFace::draw(const std::string& line, platform::Bitmap& target, int left, int top) const {
    const platform::Bitmap& page = _font->page();
    walk(line, [&](const BitmapFont::Glyph& glyph, double pen, std::size_t) {
        const platform::Rect& region = glyph.region;
        int width = toPixels(region.width);
        int height = toPixels(region.height);
        // Glyphs without a picture area, or scaled down to nothing, still move the pen in walk().
        if (width <= 0 || height <= 0) return;
        int glyphLeft = left + toPixels(pen + glyph.xOffset);
        int glyphTop = top + toPixels(glyph.yOffset);
        // Clips to the target: a glyph at left -3 starts at its column 3, and one wholly outside
        // gives an empty range.
        int fromX = std::max(0, -glyphLeft), toX = std::min(width, target.width - glyphLeft);
        int fromY = std::max(0, -glyphTop), toY = std::min(height, target.height - glyphTop);
        for (int y = fromY; y < toY; ++y) {
            // Samples at the centre of the target pixel: a region 10 high drawn 5 high reads rows
            // 1, 3, 5, 7 and 9. The offset stays below region.height, so no row past the region is
            // read.
            int sourceY = static_cast<int>(region.y + std::floor((y + 0.5) * region.height / height));
            for (int x = fromX; x < toX; ++x) {
                int sourceX = static_cast<int>(region.x + std::floor((x + 0.5) * region.width / width));
                const std::uint8_t* source =
                    page.rgba.data() + (static_cast<std::size_t>(sourceY) * page.width + sourceX) * 4;
                std::uint8_t* out =
                    target.rgba.data() + (static_cast<std::size_t>(glyphTop + y) * target.width + glyphLeft + x) * 4;
                composite(source, out);
            }
        }
    });
}

}  // namespace pyrel
