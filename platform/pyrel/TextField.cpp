/*
 * Shows a string by laying it out once into a texture as large as its box and drawing that texture
 * until something that shapes it changes. Setters that affect the layout only mark the cache
 * stale; the work waits for render() or a measuring getter, so several changes in a row cost one
 * layout. The renderer's content scale is part of the cache key too, so a resized viewport leads
 * to a new raster.
 */
#include "platform/pyrel/TextField.hpp"

#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/FontLibrary.hpp"
#include "platform/pyrel/Image.hpp"
#include "platform/pyrel/Renderer.hpp"

namespace pyrel {

namespace {

// Text is rasterised at the screen's pixels per design unit, so it stays sharp.
double currentContentScale() {
    Renderer* renderer = platform::Runtime::instance().renderer();
    return renderer != nullptr ? renderer->contentScaleFactor() : 1;
}

}  // namespace

TextField::TextField(double width, double height, std::string text, std::string fontName, double fontSize,
                     std::uint32_t color, bool bold)
    : _boxWidth(width),
      _boxHeight(height),
      _text(std::move(text)),
      _fontName(std::move(fontName)),
      _fontSize(fontSize),
      _color(color & 0xFFFFFF),
      _bold(bold) {}

TextField::~TextField() = default;

void TextField::setText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    invalidate();
}

void TextField::setFontName(std::string name) {
    if (name == _fontName) return;
    _fontName = std::move(name);
    invalidate();
}

void TextField::setFontSize(double size) {
    if (size == _fontSize) return;
    _fontSize = size;
    invalidate();
}

// The glyphs are rendered white and tinted while drawing, so a new colour keeps them.
void TextField::setColor(std::uint32_t rgb) {
    // Masked before the comparison, so values that differ only in the top byte count as the same
    // colour and cause no redraw.
    rgb &= 0xFFFFFF;
    if (rgb == _color) return;
    _color = rgb;
    setRequiresRedraw();
}

void TextField::setBold(bool bold) {
    if (bold == _bold) return;
    _bold = bold;
    invalidate();
}

void TextField::setHAlign(HAlign align) {
    if (align == _hAlign) return;
    _hAlign = align;
    invalidate();
}

void TextField::setVAlign(VAlign align) {
    if (align == _vAlign) return;
    _vAlign = align;
    invalidate();
}

void TextField::setAutoScale(bool shrinkToFit) {
    if (shrinkToFit == _autoScale) return;
    _autoScale = shrinkToFit;
    invalidate();
}

void TextField::setWordWrap(bool wrap) {
    if (wrap == _wordWrap) return;
    _wordWrap = wrap;
    invalidate();
}

void TextField::setBoxSize(double width, double height) {
    if (width == _boxWidth && height == _boxHeight) return;
    _boxWidth = width;
    _boxHeight = height;
    invalidate();
}

double TextField::renderedFontSize() {
    // Brings the layout up to date first, so the answer is right straight after a setter, before
    // any frame is drawn.
    ensureRendered(currentContentScale());
    return _renderedFontSize;
}

Rect TextField::textBounds() {
    ensureRendered(currentContentScale());
    return _textBounds;
}

void TextField::render(RenderState& state) {
    if (disposed() || _text.empty()) return;
    ensureRendered(currentContentScale());
    if (_rendered) drawTexture(state, *_rendered, _boxWidth, _boxHeight, true, _color);
}

void TextField::dispose() {
    _rendered.reset();
    // Keeps the cache flags in step with the dropped texture; otherwise ensureRendered() would
    // take the missing raster for a current one.
    _stale = true;
    DisplayObject::dispose();
}

void TextField::invalidate() {
    _stale = true;
    setRequiresRedraw();
}

void TextField::ensureRendered(double contentScale) {
    if (!_stale && contentScale == _renderedScale) return;
    // The key is updated and the old results are reset before the early returns. Empty text or a
    // missing font thus leaves the asked font size, empty bounds and no texture, and the attempt
    // is not repeated each frame but only after an invalidation or a change of scale.
    _stale = false;
    _renderedScale = contentScale;
    _rendered.reset();
    _textBounds = {};
    _renderedFontSize = _fontSize;
    if (_text.empty()) return;

    TextLayout::Options options{_fontSize, _boxWidth, _boxHeight, _hAlign, _vAlign, _autoScale, _wordWrap, contentScale};
    TextLayout layout(FontLibrary::instance().faces(_fontName, _bold), _text, options);
    // Without any font the library has said so once; the field stays blank.
    if (!layout.hasFont()) return;
    _renderedFontSize = layout.fontSize();
    _textBounds = layout.bounds();
    // The scale goes along so that the texture measures in design units: a box 200 wide at scale 2
    // gives 400 pixels, and 400 / 2 is 200 again. A box without pixels gives a null texture, which
    // render() checks for.
    _rendered = Texture::fromBitmap(layout.raster(), contentScale);
    ++_renderCount;
}

}  // namespace pyrel
