/*
 * Opens SDL_ttf fonts on demand and keeps them in a map where each entry carries the count of its
 * last use. A hit renews that count; a miss opens the file, makes room when the map is full and
 * stores the new font. Every lookup depends on TTF_Init having succeeded: without it font()
 * returns null.
 */
#include "platform/pyrel/FontCache.hpp"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/loop/Runtime.hpp"

namespace pyrel {

namespace {

void report(const std::string& line) { platform::Runtime::instance().trace().write("FontCache: " + line); }

}  // namespace

FontCache::FontCache() {
    _initialised = TTF_Init() == 0;
    if (!_initialised) report(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

FontCache::~FontCache() {
    for (auto& [key, entry] : _fonts) TTF_CloseFont(entry.font);
    _fonts.clear();
    if (_initialised) TTF_Quit();
}

TTF_Font* FontCache::font(const std::string& file, int pixelSize, bool bold) {
    if (!_initialised || pixelSize <= 0 || _failedFiles.contains(file)) return nullptr;
    Key key{file, pixelSize, bold};
    if (auto found = _fonts.find(key); found != _fonts.end()) {
        found->second.lastUse = ++_uses;
        return found->second.font;
    }
    TTF_Font* opened = TTF_OpenFont(file.c_str(), pixelSize);
    if (opened == nullptr) {
        // Failure is remembered by file alone, so one failed open bars the file at every size and
        // weight.
        _failedFiles.insert(file);
        report("cannot open " + file + ": " + TTF_GetError());
        return nullptr;
    }
    // SDL_ttf leaves a face that is bold already as it is.
    if (bold) TTF_SetFontStyle(opened, TTF_STYLE_BOLD);
    if (_fonts.size() >= CAPACITY) closeLeastRecentlyUsed();
    _fonts.emplace(std::move(key), Entry{opened, ++_uses});
    return opened;
}

void FontCache::closeLeastRecentlyUsed() {
    // Needs a map that is not empty, since the result is dereferenced; font() calls this only with
    // CAPACITY entries or more.
    auto oldest = std::min_element(_fonts.begin(), _fonts.end(), [](const auto& left, const auto& right) {
        return left.second.lastUse < right.second.lastUse;
    });
    TTF_CloseFont(oldest->second.font);
    _fonts.erase(oldest);
}

}  // namespace pyrel
