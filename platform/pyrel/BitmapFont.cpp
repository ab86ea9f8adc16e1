/*
 * Builds a font from an XML description and its page picture, then answers glyph and kerning
 * lookups. parse() checks everything up front and returns either a complete font or a null one
 * with a reason, so the lookups and the drawing code need no checks of their own on the figures.
 * It fills a local font step by step, and a refusal at any point discards it.
 */
#include "platform/pyrel/BitmapFont.hpp"

#include <cmath>
#include <optional>
#include <pugixml.hpp>

#include "platform/core/NumberText.hpp"

namespace pyrel {

namespace {

// The highest Unicode code point.
constexpr char32_t LAST_CODE_POINT = 0x10FFFF;

// The attribute as a finite number; nothing when it is missing or not one.
std::optional<double> numberOf(const pugi::xml_node& node, const char* name) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return std::nullopt;
    std::optional<double> value = platform::wholeNumber<double>(attribute.value());
    // Infinities and NaN are refused here, so the range checks of the callers can rely on plain
    // comparisons; NaN would slip past a test such as `<= 0`.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<char32_t> codePointOf(const pugi::xml_node& node, const char* name) {
    std::optional<double> value = numberOf(node, name);
    // The range is checked before the cast, which would be undefined for a value that does not
    // fit. 65 passes; -1 and 65.5 do not.
    if (!value || *value < 0 || *value > LAST_CODE_POINT || std::floor(*value) != *value) return std::nullopt;
    return static_cast<char32_t>(*value);
}

std::string describe(const char* element, char32_t id) {
    return std::string(element) + " " + std::to_string(static_cast<std::uint32_t>(id));
}

}  // namespace

BitmapFont::Parsed BitmapFont::parse(const std::string& description, std::shared_ptr<const platform::Bitmap> page) {
    auto refuse = [](std::string reason) { return Parsed{nullptr, std::move(reason)}; };
    // The buffer must hold exactly four bytes per pixel, because drawing computes offsets into it
    // from width and height alone.
    if (!page || page->width <= 0 || page->height <= 0 ||
        page->rgba.size() != static_cast<std::size_t>(page->width) * page->height * 4)
        return refuse("no page picture");
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_string(description.c_str());
    if (!parsed) return refuse(std::string("description does not parse: ") + parsed.description());
    pugi::xml_node root = doc.child("font");
    if (!root) return refuse("no font element");

    std::shared_ptr<BitmapFont> font(new BitmapFont());
    font->_page = std::move(page);
    // In pugixml a missing node or attribute reads as an empty one, so a missing info element and
    // a missing face both end in the refusal below.
    font->_face = root.child("info").attribute("face").as_string();
    if (font->_face.empty()) return refuse("info has no face");
    std::optional<double> size = numberOf(root.child("info"), "size");
    // Pixel sizes are divided by this value to get the scale, so zero cannot be allowed.
    if (!size || *size <= 0) return refuse("info size is not a positive number");
    font->_size = *size;
    std::optional<double> lineHeight = numberOf(root.child("common"), "lineHeight");
    if (!lineHeight || *lineHeight <= 0) return refuse("common lineHeight is not a positive number");
    font->_lineHeight = *lineHeight;

    const platform::Rect pageArea{0, 0, static_cast<double>(font->_page->width),
                                  static_cast<double>(font->_page->height)};
    for (pugi::xml_node entry : root.child("chars").children("char")) {
        std::optional<char32_t> id = codePointOf(entry, "id");
        if (!id) return refuse("a char has no id that is a code point");
        // These five are required; the offsets below fall back to 0 when missing or not numeric.
        std::optional<double> figures[] = {numberOf(entry, "x"), numberOf(entry, "y"), numberOf(entry, "width"),
                                           numberOf(entry, "height"), numberOf(entry, "xadvance")};
        for (const auto& figure : figures) {
            if (!figure) return refuse(describe("char", *id) + ": x, y, width, height and xadvance must be numbers");
        }
        Glyph glyph{{*figures[0], *figures[1], *figures[2], *figures[3]},
                    numberOf(entry, "xoffset").value_or(0),
                    numberOf(entry, "yoffset").value_or(0),
                    *figures[4]};
        // A char without a page attribute is accepted as being on the single page.
        if (entry.attribute("page") && entry.attribute("page").as_int(-1) != 0)
            return refuse(describe("char", *id) + " is not on page 0, the only page");
        // BitmapFace::draw() reads page pixels from this region without bounds checks, so both
        // corners are tested here. Negative sizes are refused first, and a zero size is allowed
        // for characters that only advance the pen.
        const platform::Rect& region = glyph.region;
        if (region.width < 0 || region.height < 0 || !pageArea.contains(region.x, region.y) ||
            !pageArea.contains(region.right(), region.bottom()))
            return refuse(describe("char", *id) + " lies outside the page");
        // emplace() leaves an existing entry in place and reports false, which turns a repeated id
        // into a refusal.
        if (!font->_glyphs.emplace(*id, glyph).second) return refuse(describe("char", *id) + " is given twice");
    }
    if (font->_glyphs.empty()) return refuse("no chars");

    // Kernings are optional, and their code points need not have glyphs. Unlike with chars, a
    // repeated pair is accepted and the last amount wins.
    for (pugi::xml_node entry : root.child("kernings").children("kerning")) {
        std::optional<char32_t> first = codePointOf(entry, "first");
        std::optional<char32_t> second = codePointOf(entry, "second");
        std::optional<double> amount = numberOf(entry, "amount");
        if (!first || !second || !amount) return refuse("a kerning needs first, second and amount");
        font->_kernings[{*first, *second}] = *amount;
    }
    return Parsed{std::move(font), {}};
}

// The pointer refers into the font's own table, so it must not be kept longer than the font; null
// means there is no such glyph.
const BitmapFont::Glyph* BitmapFont::glyph(char32_t code) const {
    auto found = _glyphs.find(code);
    return found == _glyphs.end() ? nullptr : &found->second;
}

// The order of the pair matters: an amount stored for (A, V) is not found for (V, A), which gives
// 0 unless it has its own entry.
double BitmapFont::kerning(char32_t first, char32_t second) const {
    auto found = _kernings.find({first, second});
    return found == _kernings.end() ? 0 : found->second;
}

}  // namespace pyrel
