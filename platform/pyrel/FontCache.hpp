#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace pyrel {

// Open TrueType fonts by (file, pixel size, bold), so a text that is laid out again, or
// a shrink-to-fit search, does not reopen the file. Holds one SDL_ttf initialisation for
// as long as it lives and closes every font it opened before giving it back. At most
// CAPACITY fonts stay open; the one used longest ago is closed first, so a pointer
// handed out is valid until the next call to font(). A file that fails to open is
// reported once and not tried again.
class FontCache {
public:
    static constexpr std::size_t CAPACITY = 24;

    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font at `pixelSize`, emboldened by SDL_ttf when asked bold and the face is not
    // a bold one already; nullptr when the file cannot be opened.
    TTF_Font* font(const std::string& file, int pixelSize, bool bold);
    std::size_t openCount() const { return _fonts.size(); }

private:
    using Key = std::tuple<std::string, int, bool>;
    struct Entry {
        TTF_Font* font;
        std::uint64_t lastUse;
    };
    void closeLeastRecentlyUsed();

    bool _initialised = false;
    std::map<Key, Entry> _fonts;
    std::set<std::string> _failedFiles;
    std::uint64_t _uses = 0;
};

}  // namespace pyrel
