#pragma once
#include <filesystem>
#include <string_view>

#include <cairo.h>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace assetgen {

// Text as a cairo path, drawn from the glyph outlines of one font file read through
// FreeType, unhinted, in the font's own units. No font configuration is consulted, so
// the same file always gives the same outlines on any machine (and nothing stays behind
// in a font cache). Code points are taken byte by byte (ASCII titles).
class FontOutline {
public:
    explicit FontOutline(const std::filesystem::path& file);
    ~FontOutline();
    FontOutline(const FontOutline&) = delete;
    FontOutline& operator=(const FontOutline&) = delete;

    // False when the file is missing or is no font FreeType reads.
    bool ok() const { return _face != nullptr; }

    // The advance of `text` at `size` pixels per em, kerning included.
    double width(std::string_view text, double size) const;
    // Adds the outline of `text` to the current path, its baseline starting at (x, y).
    void appendText(cairo_t* cr, std::string_view text, double x, double y, double size) const;

private:
    // Walks the glyphs, calling `glyph(index, penX)` with the pen in font units.
    template <typename Glyph>
    double layOut(std::string_view text, Glyph glyph) const;

    ::FT_LibraryRec_* _library = nullptr;
    ::FT_FaceRec_* _face = nullptr;
};

}  // namespace assetgen
