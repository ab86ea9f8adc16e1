/*
 * Turns text into placed lines and then into pixels. The constructor cleans the UTF-8, splits it
 * into paragraphs and lays them out at the asked size; if they do not fit and autoScale is on, it
 * searches for a smaller size. Each trial overwrites the line and block fields that bounds() and
 * raster() read later, so the last layOut() call must be the one for the chosen size. Positions
 * are whole raster pixels, and results in design units are divided by contentScale.
 */
#include "platform/pyrel/TextLayout.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Numbers.hpp"
#include "platform/pyrel/TrueTypeFace.hpp"
#include "platform/pyrel/Utf8.hpp"

namespace pyrel {

namespace {

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";  // U+FFFD

std::vector<std::string> splitParagraphs(const std::string& text) {
    // Starts with one empty paragraph, so empty text still has a line. "a\r\n\nb" gives "a", ""
    // and "b", and a trailing break leaves an empty last paragraph.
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
void wrapParagraph(const LayoutFace& face, const std::string& paragraph, int maxWidth, std::vector<std::string>& lines) {
    std::string line;
    // Tells a line that is still empty from no line at all, which keeps leading spaces: " a"
    // splits into "" and "a" and is joined again as " a".
    bool open = false;
    std::size_t start = 0;
    // The bound includes size(), so an empty paragraph yields one empty line and a trailing space
    // yields a last empty word, which puts that space back.
    while (start <= paragraph.size()) {
        std::size_t end = std::min(paragraph.find(' ', start), paragraph.size());
        std::string word = paragraph.substr(start, end - start);
        start = end + 1;
        if (open) {
            std::string joined = line + ' ' + word;
            if (face.width(joined) <= maxWidth) {
                line = std::move(joined);
                continue;
            }
            lines.push_back(std::move(line));
        }
        // Cuts a word wider than the box into full lines; the rest stays open so that the next
        // word can join it. The loop ends only because fittingHead() takes at least one byte each
        // time.
        while (face.width(word) > maxWidth) {
            std::size_t head = face.fittingHead(word, maxWidth);
            lines.push_back(word.substr(0, head));
            word.erase(0, head);
        }
        line = std::move(word);
        open = true;
    }
    lines.push_back(std::move(line));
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
        std::size_t length = utf8::sequenceLength(text, at);
        if (length == 0) {
            clean += REPLACEMENT;
            // Steps over one bad byte only, so the bytes after it are examined afresh: "a\xFFb"
            // becomes "a", U+FFFD, "b".
            ++at;
        } else {
            clean.append(text.substr(at, length));
            at += length;
        }
    }
    return clean;
}

TextLayout::FaceSource TextLayout::trueTypeFaces(FontSource fonts) {
    // An empty source must stay an empty FaceSource, since layOut() tests for that; wrapped in the
    // lambda it would look usable and throw when called.
    if (!fonts) return nullptr;
    return [fonts = std::move(fonts)](int pixelSize) -> std::unique_ptr<LayoutFace> {
        TTF_Font* font = fonts(pixelSize);
        if (font == nullptr) return nullptr;
        return std::make_unique<TrueTypeFace>(font);
    };
}

TextLayout::TextLayout(FontSource fonts, std::string_view text, const Options& options)
    : TextLayout(trueTypeFaces(std::move(fonts)), text, options) {}

TextLayout::TextLayout(FaceSource faces, std::string_view text, const Options& options)
    : _faces(std::move(faces)), _paragraphs(splitParagraphs(sanitizeUtf8(text))), _options(options) {
    // Must come before the first toPixels() call, which multiplies by the scale. The negated
    // comparison also catches NaN.
    if (!(_options.contentScale > 0) || !std::isfinite(_options.contentScale)) _options.contentScale = 1;
    _rasterWidth = toPixels(_options.boxWidth);
    _rasterHeight = toPixels(_options.boxHeight);
    int asked = std::max(1, toPixels(_options.fontSize));
    if (!layOut(asked)) return;
    _fontSize = _options.fontSize;
    if (_fits || !_options.autoScale || _options.fontSize <= MIN_FONT_SIZE) return;

    // The largest pixel size that fits, between the smallest allowed and the asked one.
    int smallest = std::min(asked, std::max(1, toPixels(MIN_FONT_SIZE)));
    // Binary search that takes a smaller size to fit wherever a larger one does. With 4 and 20 as
    // limits and 13 as the largest fit, it tries 11, 15, 13 and 14. If nothing fits, `best` stays
    // at the smallest size and the text overflows.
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
    // The last trial may have been a size that failed (14 in that case), so the chosen one is laid
    // out again. At contentScale 2, 13 pixels are reported as 6.5 units.
    if (layOut(best)) _fontSize = best / _options.contentScale;
}

int TextLayout::toPixels(double designUnits) const {
    // Capped while still unsigned, so the conversion to int cannot overflow.
    return static_cast<int>(std::min<std::uint32_t>(platform::roundToUnsigned(designUnits * _options.contentScale),
                                                    MAX_PIXELS));
}

bool TextLayout::layOut(int pixelSize) {
    // Reset before the face is requested, so a failure leaves hasFont() false and no lines from an
    // earlier trial.
    _lines.clear();
    _pixelSize = 0;
    _fits = false;
    std::unique_ptr<LayoutFace> face = _faces ? _faces(pixelSize) : nullptr;
    if (face == nullptr) return false;
    _pixelSize = pixelSize;
    _lineHeight = face->lineSkip();
    int glyphHeight = face->lineHeight();

    std::vector<std::string> texts;
    for (const std::string& paragraph : _paragraphs) {
        if (_options.wordWrap) {
            wrapParagraph(*face, paragraph, _rasterWidth, texts);
        } else {
            texts.push_back(paragraph);
        }
    }
    int count = static_cast<int>(texts.size());
    // The last line counts with its glyph height, not the line skip: three lines with skip 20 and
    // height 18 take 2 * 20 + 18 = 58.
    _blockHeight = (count - 1) * _lineHeight + glyphHeight;
    // Negative when the block is taller than the box. Bottom alignment then pushes the excess out
    // at the top, and centring shares it, with floor turning -3 into -2 rather than -1.
    int spare = _rasterHeight - _blockHeight;
    _blockTop = _options.vAlign == VAlign::TOP ? 0
                : _options.vAlign == VAlign::BOTTOM
                    ? spare
                    : static_cast<int>(std::floor(spare / 2.0));

    bool widthFits = true;
    for (int i = 0; i < count; ++i) {
        Line line{std::move(texts[i]), 0, _blockTop + i * _lineHeight, 0};
        line.width = face->width(line.text);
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
    // The edges start crossed, so if no line has a width, `right` stays at 0 and the result is
    // empty.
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
    // Requested again because layOut() releases its face on return.
    std::unique_ptr<LayoutFace> face = _faces(_pixelSize);
    if (face == nullptr) return bitmap;
    bitmap.width = _rasterWidth;
    bitmap.height = _rasterHeight;
    // White everywhere, so smoothing at glyph edges never blends in a dark colour.
    bitmap.rgba.resize(static_cast<std::size_t>(_rasterWidth) * _rasterHeight * 4, 255);
    // Index 3 is the alpha byte of the first RGBA pixel; the picture starts fully transparent.
    for (std::size_t i = 3; i < bitmap.rgba.size(); i += 4) bitmap.rgba[i] = 0;
    for (const Line& line : _lines) {
        if (line.width <= 0) continue;
        face->draw(line.text, bitmap, line.x, line.y);
    }
    return bitmap;
}

}  // namespace pyrel
