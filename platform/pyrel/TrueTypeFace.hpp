#pragma once
#include "platform/pyrel/LayoutFace.hpp"

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace pyrel {

// An outline font opened at one pixel size, measured and drawn through SDL_ttf. It does
// not own the font, which must outlive it.
class TrueTypeFace : public LayoutFace {
public:
    explicit TrueTypeFace(TTF_Font* font) : _font(font) {}

    int lineSkip() const override;
    int lineHeight() const override;
    int width(const std::string& text) const override;
    std::size_t fittingHead(const std::string& word, int maxWidth) const override;
    // White glyph coverage, keeping the stronger alpha where lines touch.
    void draw(const std::string& line, platform::Bitmap& target, int left, int top) const override;

private:
    TTF_Font* _font;
};

}  // namespace pyrel
