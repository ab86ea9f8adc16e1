#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/core/Singletons.hpp"
#include "platform/pyrel/BitmapFont.hpp"
#include "platform/pyrel/FontCache.hpp"
#include "platform/pyrel/TextLayout.hpp"

namespace pyrel {

// The process's fonts: the bitmap fonts registered under their face names, which file
// each other family name stands for, the default file that unknown families and
// unopenable files fall back to, and the cache of open fonts. Fonts
// (the static face of it) forwards here, so a reset of the singletons forgets it all.
class FontLibrary : public platform::Singleton<FontLibrary> {
public:
    static constexpr const char* BUILT_IN_DEFAULT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // A bold face of a family can be registered as its own family under this suffix.
    static constexpr const char* BOLD_SUFFIX = " Bold";

    explicit FontLibrary(Token) {}

    void registerFamily(const std::string& family, const std::string& fontFile);
    std::string fileFor(const std::string& family, bool bold) const;
    const std::string& defaultFile() const { return _defaultFile; }
    void setDefault(const std::string& fontFile) { _defaultFile = fontFile; }
    void reset();

    // Files the font under its face name, in place of one of that name; a family of that
    // name is drawn with it from then on.
    void registerBitmapFont(std::shared_ptr<const BitmapFont> font);
    std::shared_ptr<const BitmapFont> bitmapFont(const std::string& face) const;
    // The faces a text of `family` is laid out with: the bitmap font of that name when one
    // is registered, else the family's outline font (see font()).
    TextLayout::FaceSource faces(const std::string& family, bool bold);

    // The family's font at `pixelSize`, or the default font when the family's file cannot
    // be opened; nullptr when neither can. Valid until the next call.
    TTF_Font* font(const std::string& family, bool bold, int pixelSize);

private:
    std::map<std::string, std::shared_ptr<const BitmapFont>> _bitmapFonts;
    std::map<std::string, std::string> _families;
    std::string _defaultFile = BUILT_IN_DEFAULT;
    FontCache _cache;
};

}  // namespace pyrel
