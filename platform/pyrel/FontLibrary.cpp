/*
 * Resolves a family name to something text can be drawn with. A registered bitmap font wins;
 * otherwise the name is mapped to a file, which the font cache opens at the wanted size, with the
 * default file as the last resort.
 */
#include "platform/pyrel/FontLibrary.hpp"

#include "platform/pyrel/BitmapFace.hpp"

namespace pyrel {

void FontLibrary::registerFamily(const std::string& family, const std::string& fontFile) {
    _families[family] = fontFile;
}

std::string FontLibrary::fileFor(const std::string& family, bool bold) const {
    if (bold) {
        // Asked for a bold "Foo", this looks for "Foo Bold", then "Foo", then takes the default
        // file.
        if (auto found = _families.find(family + BOLD_SUFFIX); found != _families.end()) return found->second;
    }
    if (auto found = _families.find(family); found != _families.end()) return found->second;
    return _defaultFile;
}

void FontLibrary::reset() {
    // The open fonts stay in _cache: they are keyed by file, so forgetting the families does not
    // make them stale.
    _bitmapFonts.clear();
    _families.clear();
    _defaultFile = BUILT_IN_DEFAULT;
}

TTF_Font* FontLibrary::font(const std::string& family, bool bold, int pixelSize) {
    std::string file = fileFor(family, bold);
    if (TTF_Font* found = _cache.font(file, pixelSize, bold)) return found;
    return file == _defaultFile ? nullptr : _cache.font(_defaultFile, pixelSize, bold);
}

void FontLibrary::registerBitmapFont(std::shared_ptr<const BitmapFont> font) {
    if (font) _bitmapFonts[font->face()] = std::move(font);
}

std::shared_ptr<const BitmapFont> FontLibrary::bitmapFont(const std::string& face) const {
    auto found = _bitmapFonts.find(face);
    return found == _bitmapFonts.end() ? nullptr : found->second;
}

TextLayout::FaceSource FontLibrary::faces(const std::string& family, bool bold) {
    if (std::shared_ptr<const BitmapFont> font = bitmapFont(family)) {
        // The lambda shares ownership, so the font outlives a reset or a replacement under its
        // name.
        return [font](int pixelSize) -> std::unique_ptr<LayoutFace> {
            return std::make_unique<BitmapFace>(font, pixelSize);
        };
    }
    return TextLayout::trueTypeFaces(
        [family, bold](int pixelSize) { return FontLibrary::instance().font(family, bold, pixelSize); });
}

}  // namespace pyrel
