/*
 * Gives the tests textures made in memory and a canvas that records draw calls instead of
 * painting. A test renders something with a RecordingCanvas in its render state and then compares
 * the entries in draws with what it expects.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/pyrel/Texture.hpp"
#include "platform/render/Canvas.hpp"

namespace test {

// An opaque white texture of width x height pixels.
inline std::shared_ptr<pyrel::Texture> solidTexture(int width, int height, double scale = 1) {
    // The value 255 fills all four channels, which makes each pixel both white and opaque.
    platform::Bitmap bitmap{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 255)};
    return pyrel::Texture::fromBitmap(std::move(bitmap), scale);
}

// A canvas that only remembers what it was asked to draw.
class RecordingCanvas : public platform::Canvas {
public:
    struct Draw {
        // Not owned: the pointer is good only while the texture that was drawn keeps its image.
        const platform::GpuImage* image;
        platform::Rect source;
        double width;
        double height;
        platform::Matrix toCanvas;
        double alpha;
        bool smoothing;
        std::uint32_t tint;
        bool opaque;
        platform::BlendMode blend;
    };

    int pixelWidth() const override { return 768; }
    int pixelHeight() const override { return 1364; }
    // A new frame forgets the previous one, so draws holds what came after the latest begin().
    void begin(std::uint32_t) override { draws.clear(); }
    void drawImage(const platform::GpuImage& image, const platform::Rect& source, double width, double height,
                   const platform::Matrix& toCanvas, double alpha, bool smoothing, std::uint32_t tint,
                   bool opaque, platform::BlendMode blend) override {
        // The order must match the fields of Draw. Neighbours of the same type, such as width and
        // height, would swap without a compile error.
        draws.push_back({&image, source, width, height, toCanvas, alpha, smoothing, tint, opaque, blend});
    }
    void fillRect(double, double, const platform::Matrix&, std::uint32_t, double) override {}
    void finish() override {}
    // There are no pixels to read, so tests that need them use an SdlCanvas.
    std::optional<platform::Bitmap> readPixels() override { return std::nullopt; }

    std::vector<Draw> draws;
};

}  // namespace test
