/*
 * Turns text into cairo path segments and measures its advance, both through the one glyph loop in
 * layOut. That loop loads each glyph into the face's single slot and runs its callback while the
 * glyph is still there, which is how appendText reaches the outline. Positions stay in font units
 * until size / units_per_EM turns them into pixels. Without a face, width gives 0 and appendText
 * adds nothing.
 */
#include "tools/assetgen/FontOutline.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace assetgen {
namespace {

// Where the outline walk is: the cairo context, the glyph's origin and the scale from
// font units to pixels (y grows downwards in cairo, upwards in the font).
struct Pen {
    cairo_t* cr;
    double x;
    double y;
    double scale;
    bool open = false;
    // In font units; conicTo needs it because FreeType passes no start point.
    FT_Vector last{0, 0};

    double px(const FT_Vector* v) const { return x + static_cast<double>(v->x) * scale; }
    double py(const FT_Vector* v) const { return y - static_cast<double>(v->y) * scale; }
};

// FreeType gives no call at a contour's end, so the next contour's start closes the one before,
// and appendText closes the last. Returning 0 lets the walk go on.
int moveTo(const FT_Vector* to, void* user) {
    Pen& pen = *static_cast<Pen*>(user);
    if (pen.open) cairo_close_path(pen.cr);
    cairo_move_to(pen.cr, pen.px(to), pen.py(to));
    pen.open = true;
    pen.last = *to;
    return 0;
}

int lineTo(const FT_Vector* to, void* user) {
    Pen& pen = *static_cast<Pen*>(user);
    cairo_line_to(pen.cr, pen.px(to), pen.py(to));
    pen.last = *to;
    return 0;
}

// A quadratic segment raised to the cubic one that traces the same curve.
int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    Pen& pen = *static_cast<Pen*>(user);
    const double x0 = pen.px(&pen.last);
    const double y0 = pen.py(&pen.last);
    const double cx = pen.px(control);
    const double cy = pen.py(control);
    const double x3 = pen.px(to);
    const double y3 = pen.py(to);
    // Each cubic control lies two thirds of the way from an end to the quadratic control: ends 0
    // and 60 with control 30 give 20 and 40.
    cairo_curve_to(pen.cr, x0 + 2.0 / 3 * (cx - x0), y0 + 2.0 / 3 * (cy - y0), x3 + 2.0 / 3 * (cx - x3),
                   y3 + 2.0 / 3 * (cy - y3), x3, y3);
    pen.last = *to;
    return 0;
}

int cubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
    Pen& pen = *static_cast<Pen*>(user);
    cairo_curve_to(pen.cr, pen.px(first), pen.py(first), pen.px(second), pen.py(second), pen.px(to), pen.py(to));
    pen.last = *to;
    return 0;
}

}  // namespace

FontOutline::FontOutline(const std::filesystem::path& file) {
    if (FT_Init_FreeType(&_library) != 0) {
        _library = nullptr;
        return;
    }
    if (FT_New_Face(_library, file.c_str(), 0, &_face) != 0) _face = nullptr;
}

FontOutline::~FontOutline() {
    // The face goes first: FT_Done_FreeType frees the library's faces too, so the other order
    // would release it twice.
    if (_face != nullptr) FT_Done_Face(_face);
    if (_library != nullptr) FT_Done_FreeType(_library);
}

// Needs a loaded face; both callers check ok() first.
template <typename Glyph>
double FontOutline::layOut(std::string_view text, Glyph glyph) const {
    double penX = 0;
    FT_UInt previous = 0;
    for (unsigned char code : text) {
        const FT_UInt index = FT_Get_Char_Index(_face, code);
        // Kerning moves the pen before the glyph is placed. Index 0, a character the font lacks,
        // starts no pair.
        if (previous != 0 && FT_HAS_KERNING(_face)) {
            FT_Vector kerning{0, 0};
            if (FT_Get_Kerning(_face, previous, index, FT_KERNING_UNSCALED, &kerning) == 0)
                penX += static_cast<double>(kerning.x);
        }
        if (FT_Load_Glyph(_face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) continue;
        glyph(penX);
        penX += static_cast<double>(_face->glyph->advance.x);
        previous = index;
    }
    return penX;
}

double FontOutline::width(std::string_view text, double size) const {
    if (!ok()) return 0;
    // With 2000 units per em, an advance of 1000 at size 32 is 16 pixels.
    return layOut(text, [](double) {}) * size / _face->units_per_EM;
}

void FontOutline::appendText(cairo_t* cr, std::string_view text, double x, double y, double size) const {
    if (!ok()) return;
    const double scale = size / _face->units_per_EM;
    const FT_Outline_Funcs walk{moveTo, lineTo, conicTo, cubicTo, 0, 0};
    layOut(text, [&](double penX) {
        if (_face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return;
        Pen pen{cr, x + penX * scale, y, scale};
        FT_Outline_Decompose(&_face->glyph->outline, &walk, &pen);
        // A blank glyph such as a space starts no contour, so there is nothing to close.
        if (pen.open) cairo_close_path(cr);
    });
}

}  // namespace assetgen
