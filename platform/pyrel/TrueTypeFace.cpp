/*
 * Measures text and draws it into a bitmap's alpha channel through SDL_ttf, in the pixels of the
 * font's opened size. Failures are not reported: a failed measurement counts as zero and a failed
 * rendering leaves the bitmap as it was.
 */
#include "platform/pyrel/TrueTypeFace.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/pyrel/Utf8.hpp"

namespace pyrel {

int TrueTypeFace::lineSkip() const { return TTF_FontLineSkip(_font); }

int TrueTypeFace::lineHeight() const { return TTF_FontHeight(_font); }

int TrueTypeFace::width(const std::string& text) const {
    int width = 0;
    int height = 0;
    if (text.empty() || TTF_SizeUTF8(_font, text.c_str(), &width, &height) != 0) return 0;
    return width;
}

std::size_t TrueTypeFace::fittingHead(const std::string& word, int maxWidth) const {
    int extent = 0;
    int characters = 0;
    // SDL_ttf answers in characters, while callers cut the string in bytes, so the loop below
    // converts the count by stepping over whole UTF-8 sequences.
    if (TTF_MeasureUTF8(_font, word.c_str(), maxWidth, &extent, &characters) != 0) characters = 0;
    std::size_t bytes = 0;
    // At least one character is taken even when none fits, so a caller splitting a long word
    // always advances. For "éa" with no room the result is 2, the two bytes of "é"; only an empty
    // word gives 0.
    for (int counted = 0; bytes < word.size() && counted < std::max(characters, 1); ++counted) {
        ++bytes;
        while (bytes < word.size() && utf8::isContinuation(static_cast<unsigned char>(word[bytes]))) ++bytes;
    }
    return bytes;
}

void TrueTypeFace::draw(const std::string& line, platform::Bitmap& target, int left, int top) const {
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(_font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (glyphs == nullptr) return;
    SDL_Surface* argb = glyphs->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? glyphs
                            : SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb != nullptr) {
        // Clips the glyphs to the target on all four sides. With left = -3 the first three glyph
        // columns are skipped and column 3 lands in target column 0.
        int fromX = std::max(0, -left);
        int toX = std::min(argb->w, target.width - left);
        int fromY = std::max(0, -top);
        int toY = std::min(argb->h, target.height - top);
        for (int y = fromY; y < toY; ++y) {
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
            std::uint8_t* out = target.rgba.data() + (static_cast<std::size_t>(top + y) * target.width + left) * 4;
            for (int x = fromX; x < toX; ++x) {
                auto alpha = static_cast<std::uint8_t>(row[x] >> 24);
                // Only alpha is written; the colour bytes stay as the caller filled them.
                std::uint8_t& dst = out[x * 4 + 3];
                dst = std::max(dst, alpha);
            }
        }
        // Without a conversion both pointers name one surface, which must be freed only once.
        if (argb != glyphs) SDL_FreeSurface(argb);
    }
    SDL_FreeSurface(glyphs);
}

}  // namespace pyrel
