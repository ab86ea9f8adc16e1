/*
 * Times two costs of the display tree apart from the game: drawing a crowded scene and finding the
 * object under a point. The drawing benchmark builds its own renderer on a headless screen and
 * runs whole passes of the loop. The hit test needs only a bare stage, with no renderer or screen.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/core/Singletons.hpp"
#include "platform/display/HeadlessScreen.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/Image.hpp"
#include "platform/pyrel/Renderer.hpp"
#include "platform/pyrel/TextField.hpp"
#include "platform/pyrel/Texture.hpp"

namespace {

constexpr double PI = 3.141592653589793;

std::shared_ptr<pyrel::Texture> tileTexture(int side) {
    platform::Bitmap bitmap;
    bitmap.width = side;
    bitmap.height = side;
    bitmap.rgba.resize(static_cast<std::size_t>(side * side * 4));
    // Steps one RGBA pixel at a time. Red is the byte offset modulo 251, so it climbs by 4 per
    // pixel and wraps at offset 252, which gives 1; alpha 255 keeps each tile opaque.
    for (std::size_t i = 0; i < bitmap.rgba.size(); i += 4) {
        bitmap.rgba[i] = static_cast<std::uint8_t>(i % 251);
        bitmap.rgba[i + 1] = 120;
        bitmap.rgba[i + 2] = 200;
        bitmap.rgba[i + 3] = 255;
    }
    return pyrel::Texture::fromBitmap(std::move(bitmap));
}

// The play screen's load: 300 images of tiles and 20 text fields on a 768 x 1364 stage,
// drawn headless at the design size. Every frame moves the images, so nothing is skipped.
void BM_HeadlessFrameOf300ImagesAnd20Texts(benchmark::State& state) {
    platform::Singletons::resetAll();
    auto& runtime = platform::Runtime::instance();
    runtime.setScreen(std::make_unique<platform::HeadlessScreen>(768, 1364));
    pyrel::Renderer renderer(nullptr, "auto", "baseline");
    renderer.createContext();
    renderer.setViewPort({0, 0, 768, 1364});
    renderer.start();
    auto texture = tileTexture(96);
    auto layer = std::make_shared<pyrel::Sprite>();
    renderer.stage().addChild(layer);
    for (int i = 0; i < 300; ++i) {
        auto image = std::make_shared<pyrel::Image>(texture);
        // Fifteen columns by twenty rows, the last image at (700, 1254). The 96-pixel tiles
        // overlap, being wider than the 50-pixel step and taller than the 66-pixel one.
        image->setPosition((i % 15) * 50.0, (i / 15) * 66.0);
        layer->addChild(image);
    }
    for (int i = 0; i < 20; ++i) {
        auto text = std::make_shared<pyrel::TextField>(300, 60, "Score " + std::to_string(i * 1234), "", 32, 0xFFFFFF);
        text->setPosition(20 + (i % 2) * 400.0, 40 + (i / 2) * 120.0);
        layer->addChild(text);
    }
    double shift = 0;
    for (auto _ : state) {
        // Runs 1, 2, ... 65, 0, so the layer drifts down by less than one row step and then jumps
        // back. Moving the layer alone shifts the images and texts together.
        shift = std::fmod(shift + 1, 66);
        layer->setY(shift);
        runtime.runPass();
    }
    state.SetItemsProcessed(state.iterations());
    layer.reset();
    platform::Singletons::resetAll();
}
BENCHMARK(BM_HeadlessFrameOf300ImagesAnd20Texts)->Unit(benchmark::kMillisecond);

// Judging a tap on a field of 100 tiles turned by half a turn about the screen's centre.
void BM_HitTestOver100TilesInATurnedField(benchmark::State& state) {
    auto stage = std::make_shared<pyrel::Stage>();
    auto field = std::make_shared<pyrel::Sprite>();
    // Pivot and position are the same point, so the half turn leaves the centre in place and sends
    // a stage point (x, y) to (768 - x, 1364 - y) in the field.
    field->setPivotX(384);
    field->setPivotY(682);
    field->setPosition(384, 682);
    field->setRotation(PI);
    stage->addChild(field);
    for (int row = 0; row < 25; ++row) {
        auto line = std::make_shared<pyrel::Sprite>();
        // Rows run from y = -2000 to 4400, far past the screen at both ends. A tap at stage y 700
        // is 664 in the field, which lies in row 10 (560 to 816).
        line->setY(row * 256.0 - 2000);
        for (int column = 0; column < 4; ++column) {
            auto tile = std::make_shared<pyrel::Quad>(192, 256);
            tile->setX(column * 192.0);
            line->addChild(tile);
        }
        field->addChild(line);
    }
    double x = 0;
    for (auto _ : state) {
        // 37 shares no factor with 768, so the taps visit every whole x from 0 to 767 before
        // repeating and reach all four columns.
        x = std::fmod(x + 37, 768);
        benchmark::DoNotOptimize(stage->hitTest({x, 700}));
    }
}
BENCHMARK(BM_HitTestOver100TilesInATurnedField);

}  // namespace
