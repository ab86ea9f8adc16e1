#include "platform/pyrel/FontLibrary.hpp"

namespace pyrel {

void FontLibrary::registerFamily(const std::string& family, const std::string& fontFile) {
    _families[family] = fontFile;
}

std::string FontLibrary::fileFor(const std::string& family, bool bold) const {
    if (bold) {
        if (auto found = _families.find(family + BOLD_SUFFIX); found != _families.end()) return found->second;
    }
    if (auto found = _families.find(family); found != _families.end()) return found->second;
    return _defaultFile;
}

void FontLibrary::reset() {
    _families.clear();
    _defaultFile = BUILT_IN_DEFAULT;
}

TTF_Font* FontLibrary::font(const std::string& family, bool bold, int pixelSize) {
    std::string file = fileFor(family, bold);
    if (TTF_Font* found = _cache.font(file, pixelSize, bold)) return found;
    return file == _defaultFile ? nullptr : _cache.font(_defaultFile, pixelSize, bold);
}

}  // namespace pyrel
