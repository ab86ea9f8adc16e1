#include "platform/pyrel/TextLayout.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Numbers.hpp"

namespace pyrel {

namespace {

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";  // U+FFFD

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at `at`, or 0 when the byte there does
// not start one (overlong forms, surrogates and values past U+10FFFF included).
std::size_t sequenceLength(std::string_view text, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (at + length > text.size() || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(byte(i))) return 0;
    }
    return length;
}

int textWidth(TTF_Font* font, const std::string& text) {
    int width = 0;
    int height = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) return 0;
    return width;
}

// Bytes of the longest head of `word` (at least one character) that fits `maxWidth`.
std::size_t fittingHead(TTF_Font* font, const std::string& word, int maxWidth) {
    int extent = 0;
    int characters = 0;
    if (TTF_MeasureUTF8(font, word.c_str(), maxWidth, &extent, &characters) != 0) characters = 0;
    std::size_t bytes = 0;
    for (int counted = 0; bytes < word.size() && counted < std::max(characters, 1); ++counted) {
        ++bytes;
        while (bytes < word.size() && isContinuation(static_cast<unsigned char>(word[bytes]))) ++bytes;
    }
    return bytes;
}

std::vector<std::string> splitParagraphs(const std::string& text) {
    std::vector<std::string> paragraphs(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            paragraphs.emplace_back();
        } else {
            paragraphs.back() += c;
        }
    }
    return paragraphs;
}

// Greedy wrapping at single spaces (runs of spaces are kept inside a line, the space a
// line breaks at is dropped).
void wrapParagraph(TTF_Font* font, const std::string& paragraph, int maxWidth, std::vector<std::string>& lines) {
    std::string line;
    bool open = false;
    std::size_t start = 0;
    while (start <= paragraph.size()) {
        std::size_t end = std::min(paragraph.find(' ', start), paragraph.size());
        std::string word = paragraph.substr(start, end - start);
        start = end + 1;
        if (open) {
            std::string joined = line + ' ' + word;
            if (textWidth(font, joined) <= maxWidth) {
                line = std::move(joined);
                continue;
            }
            lines.push_back(std::move(line));
        }
        while (textWidth(font, word) > maxWidth) {
            std::size_t head = fittingHead(font, word, maxWidth);
            lines.push_back(word.substr(0, head));
            word.erase(0, head);
        }
        line = std::move(word);
        open = true;
    }
    lines.push_back(std::move(line));
}

// Lays white glyph coverage into `target` at (left, top), keeping the stronger alpha
// where lines touch; whatever falls outside the target is clipped.
void blitCoverage(SDL_Surface* glyphs, platform::Bitmap& target, int left, int top) {
    SDL_Surface* argb = glyphs->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? glyphs
                            : SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb == nullptr) return;
    int fromX = std::max(0, -left);
    int toX = std::min(argb->w, target.width - left);
    int fromY = std::max(0, -top);
    int toY = std::min(argb->h, target.height - top);
    for (int y = fromY; y < toY; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        std::uint8_t* out = target.rgba.data() + (static_cast<std::size_t>(top + y) * target.width + left) * 4;
        for (int x = fromX; x < toX; ++x) {
            auto alpha = static_cast<std::uint8_t>(row[x] >> 24);
            std::uint8_t& dst = out[x * 4 + 3];
            dst = std::max(dst, alpha);
        }
    }
    if (argb != glyphs) SDL_FreeSurface(argb);
}

}  // namespace

std::string TextLayout::sanitizeUtf8(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '\0') {
            ++at;
            continue;
        }
        std::size_t length = sequenceLength(text, at);
        if (length == 0) {
            clean += REPLACEMENT;
            ++at;
        } else {
            clean.append(text.substr(at, length));
            at += length;
        }
    }
    return clean;
}

TextLayout::TextLayout(FontSource fonts, std::string_view text, const Options& options)
    : _fonts(std::move(fonts)), _paragraphs(splitParagraphs(sanitizeUtf8(text))), _options(options) {
    if (!(_options.contentScale > 0) || !std::isfinite(_options.contentScale)) _options.contentScale = 1;
    _rasterWidth = toPixels(_options.boxWidth);
    _rasterHeight = toPixels(_options.boxHeight);
    int asked = std::max(1, toPixels(_options.fontSize));
    if (!layOut(asked)) return;
    _fontSize = _options.fontSize;
    if (_fits || !_options.autoScale || _options.fontSize <= MIN_FONT_SIZE) return;

    // The largest pixel size that fits, between the smallest allowed and the asked one.
    int smallest = std::min(asked, std::max(1, toPixels(MIN_FONT_SIZE)));
    int low = smallest;
    int high = asked - 1;
    int best = smallest;
    while (low <= high) {
        int middle = low + (high - low) / 2;
        if (layOut(middle) && _fits) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    if (layOut(best)) _fontSize = best / _options.contentScale;
}

int TextLayout::toPixels(double designUnits) const {
    return static_cast<int>(std::min<std::uint32_t>(platform::roundToUnsigned(designUnits * _options.contentScale),
                                                    MAX_PIXELS));
}

bool TextLayout::layOut(int pixelSize) {
    _lines.clear();
    _pixelSize = 0;
    _fits = false;
    TTF_Font* font = _fonts ? _fonts(pixelSize) : nullptr;
    if (font == nullptr) return false;
    _pixelSize = pixelSize;
    _lineHeight = TTF_FontLineSkip(font);
    int glyphHeight = TTF_FontHeight(font);

    std::vector<std::string> texts;
    for (const std::string& paragraph : _paragraphs) {
        if (_options.wordWrap) {
            wrapParagraph(font, paragraph, _rasterWidth, texts);
        } else {
            texts.push_back(paragraph);
        }
    }
    int count = static_cast<int>(texts.size());
    _blockHeight = (count - 1) * _lineHeight + glyphHeight;
    int spare = _rasterHeight - _blockHeight;
    _blockTop = _options.vAlign == VAlign::TOP ? 0
                : _options.vAlign == VAlign::BOTTOM
                    ? spare
                    : static_cast<int>(std::floor(spare / 2.0));

    bool widthFits = true;
    for (int i = 0; i < count; ++i) {
        Line line{std::move(texts[i]), 0, _blockTop + i * _lineHeight, 0};
        line.width = textWidth(font, line.text);
        int room = _rasterWidth - line.width;
        line.x = _options.hAlign == HAlign::LEFT ? 0
                 : _options.hAlign == HAlign::RIGHT ? room
                                                    : static_cast<int>(std::floor(room / 2.0));
        widthFits = widthFits && room >= 0;
        _lines.push_back(std::move(line));
    }
    _fits = widthFits && spare >= 0;
    return true;
}

platform::Rect TextLayout::bounds() const {
    int left = _rasterWidth;
    int right = 0;
    for (const Line& line : _lines) {
        if (line.width <= 0) continue;
        left = std::min(left, line.x);
        right = std::max(right, line.x + line.width);
    }
    if (right <= left) return {};
    double scale = _options.contentScale;
    return {left / scale, _blockTop / scale, (right - left) / scale, _blockHeight / scale};
}

platform::Bitmap TextLayout::raster() const {
    platform::Bitmap bitmap;
    if (!hasFont() || _rasterWidth <= 0 || _rasterHeight <= 0) return bitmap;
    TTF_Font* font = _fonts(_pixelSize);
    if (font == nullptr) return bitmap;
    bitmap.width = _rasterWidth;
    bitmap.height = _rasterHeight;
    // White everywhere, so smoothing at glyph edges never blends in a dark colour.
    bitmap.rgba.resize(static_cast<std::size_t>(_rasterWidth) * _rasterHeight * 4, 255);
    for (std::size_t i = 3; i < bitmap.rgba.size(); i += 4) bitmap.rgba[i] = 0;
    for (const Line& line : _lines) {
        if (line.width <= 0) continue;
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, line.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (glyphs == nullptr) continue;
        blitCoverage(glyphs, bitmap, line.x, line.y);
        SDL_FreeSurface(glyphs);
    }
    return bitmap;
}

}  // namespace pyrel
