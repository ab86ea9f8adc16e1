#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/pyrel/DisplayObject.hpp"
#include "platform/pyrel/TextLayout.hpp"
#include "platform/pyrel/Texture.hpp"

namespace pyrel {

// Maps the font family names that layouts use onto font files. Unknown families use the
// default font; a family mapped to a file that cannot be opened falls back to it too.
class Fonts {
public:
    static void registerFamily(const std::string& family, const std::string& fontFile);
    static std::string fileFor(const std::string& family, bool bold);
    static void setDefault(const std::string& fontFile);
    static void reset();  // forget every mapping (tests)
};

// A box of width x height design units with UTF-8 text (Latin and Cyrillic) laid out
// inside it, wrapped at word boundaries (unless `wordWrap` is off), aligned both ways.
// With `autoScale` the font shrinks until the text fits the box. A font name under which
// a bitmap font is registered draws with that font's glyphs. The rendered text is
// kept until something that changes it is set; it is drawn at the renderer's content
// scale so it stays sharp.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string text = "", std::string fontName = "",
              double fontSize = 12, std::uint32_t color = 0x000000, bool bold = false);
    ~TextField() override;

    const std::string& text() const { return _text; }
    void setText(std::string text);
    const std::string& fontName() const { return _fontName; }
    void setFontName(std::string name);
    double fontSize() const { return _fontSize; }
    void setFontSize(double size);
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t rgb);
    bool bold() const { return _bold; }
    void setBold(bool bold);
    HAlign hAlign() const { return _hAlign; }
    void setHAlign(HAlign align);
    VAlign vAlign() const { return _vAlign; }
    void setVAlign(VAlign align);
    bool autoScale() const { return _autoScale; }
    void setAutoScale(bool shrinkToFit);
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wrap);
    double boxWidth() const { return _boxWidth; }
    double boxHeight() const { return _boxHeight; }
    void setBoxSize(double width, double height);

    // The font size the text was last laid out with (smaller than fontSize when shrunk).
    double renderedFontSize();
    // The area the glyphs cover, in the field's space; empty for no text.
    Rect textBounds();
    // How many times the text has been rendered (the cache works when this stays put).
    std::uint64_t renderCount() const { return _renderCount; }

    void render(RenderState& state) override;
    void dispose() override;

protected:
    Rect localBounds() const override { return {0, 0, _boxWidth, _boxHeight}; }

private:
    void invalidate();
    void ensureRendered(double contentScale);

    double _boxWidth;
    double _boxHeight;
    std::string _text;
    std::string _fontName;
    double _fontSize;
    std::uint32_t _color;
    bool _bold;
    HAlign _hAlign = HAlign::CENTER;
    VAlign _vAlign = VAlign::CENTER;
    bool _autoScale = false;
    bool _wordWrap = true;

    bool _stale = true;
    double _renderedScale = 0;
    double _renderedFontSize = 0;
    Rect _textBounds;
    std::shared_ptr<Texture> _rendered;  // the laid-out text over the whole box
    std::uint64_t _renderCount = 0;
};

}  // namespace pyrel
