/*
 * Shows a texture as a display node and holds the drawing routine for trimmed and untrimmed
 * textures. The setters ask for a redraw only when the value really changes, and render() hands
 * the current state to drawTexture().
 */
#include "platform/pyrel/Image.hpp"

namespace pyrel {

Image::Image(std::shared_ptr<Texture> texture) : _texture(std::move(texture)) {}

void Image::setTexture(std::shared_ptr<Texture> texture) {
    if (texture == _texture) return;
    _texture = std::move(texture);
    setRequiresRedraw();
}

void Image::setSmoothing(bool smoothing) {
    if (smoothing == _smoothing) return;
    _smoothing = smoothing;
    setRequiresRedraw();
}

void Image::setColor(std::uint32_t rgb) {
    // Masked before the comparison, so 0xFF336699 and 0x336699 count as the same tint.
    rgb &= 0xFFFFFF;
    if (rgb == _tint) return;
    _tint = rgb;
    setRequiresRedraw();
}

void Image::render(RenderState& state) {
    if (_texture) drawTexture(state, *_texture, _texture->width(), _texture->height(), _smoothing, _tint);
}

Rect Image::localBounds() const {
    if (!_texture) return {};
    return {0, 0, _texture->width(), _texture->height()};
}

void drawTexture(RenderState& state, const Texture& texture, double width, double height, bool smoothing,
                 std::uint32_t tint, platform::BlendMode blend) {
    if (!texture.image()) return;
    const Rect& region = texture.region();
    if (!texture.frame()) {
        state.canvas.drawImage(*texture.image(), region, width, height, state.toCanvas, state.alpha, smoothing, tint,
                               texture.opaque(), blend);
        return;
    }
    // The region sits at (-frameX, -frameY) inside the frame, which spans width x height.
    const Rect& frame = *texture.frame();
    // Both sizes are divisors below, so an empty frame draws nothing.
    if (frame.width <= 0 || frame.height <= 0) return;
    const double sx = width / frame.width;
    const double sy = height / frame.height;
    // With a frame 100 wide, frame.x at -10 and width 50, sx is 0.5: a region 40 wide is drawn 20
    // wide, starting at 5.
    Matrix toCanvas = Matrix::translation(-frame.x * sx, -frame.y * sy).concat(state.toCanvas);
    state.canvas.drawImage(*texture.image(), region, region.width * sx, region.height * sy, toCanvas, state.alpha,
                           smoothing, tint, texture.opaque(), blend);
}

}  // namespace pyrel
