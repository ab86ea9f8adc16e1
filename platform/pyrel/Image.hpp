#pragma once
#include <memory>

#include "platform/pyrel/DisplayObject.hpp"
#include "platform/pyrel/Texture.hpp"

namespace pyrel {

// A texture drawn at its design size from (0, 0); width and height setters scale it.
class Image : public DisplayObject {
public:
    explicit Image(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    // Swaps the picture; the scale stays, so the size follows the new texture.
    void setTexture(std::shared_ptr<Texture> texture);
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool smoothing);
    std::uint32_t color() const { return _tint; }
    void setColor(std::uint32_t rgb);  // tint; 0xFFFFFF leaves the texture's colours

    void render(RenderState& state) override;

protected:
    Rect localBounds() const override;

private:
    std::shared_ptr<Texture> _texture;
    bool _smoothing = true;
    std::uint32_t _tint = 0xFFFFFF;
};

// Draws `texture` so that its full (untrimmed) area covers (0, 0)-(width, height) of the
// state's space. Shared by every node that shows a texture.
void drawTexture(RenderState& state, const Texture& texture, double width, double height, bool smoothing,
                 std::uint32_t tint = 0xFFFFFF, platform::BlendMode blend = platform::BlendMode::Normal);

}  // namespace pyrel
