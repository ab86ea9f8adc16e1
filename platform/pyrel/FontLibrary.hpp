#pragma once
#include <map>
#include <string>

#include "platform/core/Singletons.hpp"
#include "platform/pyrel/FontCache.hpp"

namespace pyrel {

// The process's fonts: which file each family name stands for, the default file that
// unknown families and unopenable files fall back to, and the cache of open fonts. Fonts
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

    // The family's font at `pixelSize`, or the default font when the family's file cannot
    // be opened; nullptr when neither can. Valid until the next call.
    TTF_Font* font(const std::string& family, bool bold, int pixelSize);

private:
    std::map<std::string, std::string> _families;
    std::string _defaultFile = BUILT_IN_DEFAULT;
    FontCache _cache;
};

}  // namespace pyrel
