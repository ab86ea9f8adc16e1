/*
 * Checks how textures derive their region, design size and opacity from a page of pixels, and how
 * drawTexture() and Image turn them into canvas calls. Regions are cut from a page or from another
 * region and share its image. The drawing tests use a recording canvas with a fixed transform and
 * alpha, and compare source, quad size and matrix. The image tests at the end cover bounds under a
 * transform and the redraw request that reaches the stage.
 */
#include <gtest/gtest.h>

#include "platform/render/SdlCanvas.hpp"

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

#include "platform/pyrel/Image.hpp"
#include "tests/platform/pyrel/TextureFixtures.hpp"

namespace {

using platform::Matrix;
using platform::Rect;
using pyrel::Texture;

// The small tolerance absorbs rounding, for instance from the sine and cosine of a quarter turn.
void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.width, expected.width, 1e-9);
    EXPECT_NEAR(actual.height, expected.height, 1e-9);
}

void expectMatrix(const Matrix& actual, const Matrix& expected) {
    const double got[] = {actual.a, actual.b, actual.c, actual.d, actual.tx, actual.ty};
    const double want[] = {expected.a, expected.b, expected.c, expected.d, expected.tx, expected.ty};
    // The index in the message follows the order above: 0 to 3 are a to d, 4 is tx and 5 is ty.
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << "field " << i;
}

TEST(TextureTest, DesignSizeIsPixelsOverAUsableScale) {
    struct Case {
        double scale;
        double expectedSize;
    };
    // The size is 8 pixels over the scale: 4 at scale 2 and 16 at 0.5. Zero, negative and NaN
    // scales count as 1 and leave 8.
    for (Case c : {Case{2, 4}, Case{0.5, 16}, Case{0, 8}, Case{-2, 8},
                   Case{std::numeric_limits<double>::quiet_NaN(), 8}}) {
        SCOPED_TRACE(c.scale);
        auto texture = test::solidTexture(8, 8, c.scale);
        ASSERT_TRUE(texture);
        EXPECT_DOUBLE_EQ(texture->width(), c.expectedSize);
        EXPECT_DOUBLE_EQ(texture->height(), c.expectedSize);
    }
}

TEST(TextureTest, EmptyBitmapGivesNoTexture) {
    EXPECT_EQ(Texture::fromBitmap(platform::Bitmap{}), nullptr);
    // One side of zero is enough, so callers have to expect null from fromBitmap().
    EXPECT_EQ(Texture::fromBitmap(platform::Bitmap{0, 4, {}}), nullptr);
}

TEST(TextureTest, SubTexturesOffsetFromTheirParentAndKeepImageAndScale) {
    auto page = test::solidTexture(64, 32, 2);
    auto sheet = Texture::fromTexture(page, {16, 8, 32, 16});
    // The region is relative to the sheet, so on the page it starts at (16 + 4, 8 + 2) = (20, 10).
    // The negative frame origin puts it at (1, 3) inside a frame of 10 x 8 pixels.
    auto trimmed = Texture::fromTexture(sheet, {4, 2, 6, 4}, Rect{-1, -3, 10, 8});

    expectRect(sheet->region(), {16, 8, 32, 16});
    expectRect(trimmed->region(), {20, 10, 6, 4});
    EXPECT_EQ(trimmed->image(), page->image());
    EXPECT_DOUBLE_EQ(trimmed->scale(), 2);
    // The frame sets the design size: 10 x 8 pixels at scale 2.
    EXPECT_DOUBLE_EQ(trimmed->width(), 5);
    EXPECT_DOUBLE_EQ(trimmed->height(), 4);
    // Without a frame the region itself sets the size: 32 pixels at scale 2.
    EXPECT_DOUBLE_EQ(sheet->width(), 16);
}

TEST(TextureTest, OpaqueWhenEveryPixelOfItsRegionIsAndAfterEachChangeOfThePixels) {
    // A 4 x 4 page, opaque but for the texel at (3, 1).
    platform::Bitmap pixels{4, 4, std::vector<std::uint8_t>(64, 255)};
    // Byte 31, the alpha of column 3 in row 1. At 254 it is only one step short of opaque, so
    // nearly opaque must not pass.
    pixels.rgba[(1 * 4 + 3) * 4 + 3] = 254;
    auto page = Texture::fromBitmap(pixels);
    ASSERT_TRUE(page);
    struct Case {
        const char* what;
        Rect region;
        bool opaque;
    };
    // The last region asks for rows 2 to 4 of a page that ends at row 3. The pixels it does cover
    // are opaque, but the missing row makes the answer false.
    const Case cases[] = {{"the left half", {0, 0, 2, 4}, true},
                          {"the column with the texel", {3, 0, 1, 4}, false},
                          {"the bottom rows", {0, 2, 4, 2}, true},
                          {"reaching past the page", {0, 2, 4, 3}, false}};
    for (const Case& c : cases) EXPECT_EQ(Texture::fromTexture(page, c.region)->opaque(), c.opaque) << c.what;
    EXPECT_FALSE(page->opaque());

    // A page the canvas holds alone: regions made after the upload still know, until the
    // pixels change where nothing can look at them any more.
    auto reloadable = Texture::fromBitmap(pixels, 1, [pixels] { return std::optional<platform::Bitmap>(pixels); });
    // The image keeps no pixels of its own after this, as the next check confirms. What regions
    // made later know about opacity must therefore have been noted before the pixels went.
    platform::SdlCanvas::headless(4, 4)->upload(*reloadable->image());
    ASSERT_TRUE(reloadable->image()->pixels().rgba.empty());
    auto madeLater = Texture::fromTexture(reloadable, {0, 0, 2, 4});
    EXPECT_TRUE(madeLater->opaque());
    EXPECT_FALSE(Texture::fromTexture(reloadable, {3, 0, 1, 4})->opaque());
    // Makes the noted opacity void. The region that answered true before now answers false, so
    // opacity is not fixed when a region is made.
    reloadable->image()->sourceChanged();
    EXPECT_FALSE(madeLater->opaque()) << "no pixels at hand";
}

class DrawTextureTest : public testing::Test {
protected:
    // Scales first and then moves: the point (1, 1) lands on (102, 53).
    const Matrix _toCanvas = Matrix::scaling(2, 3).concat(Matrix::translation(100, 50));
    test::RecordingCanvas _canvas;
    // Built from the two members above, which must stay declared before it because members are
    // initialised in that order.
    pyrel::RenderState _state{_canvas, _toCanvas, 0.5};
    std::shared_ptr<Texture> _page = test::solidTexture(64, 64);
};

TEST_F(DrawTextureTest, PlainRegionCoversTheWholeQuad) {
    auto texture = Texture::fromTexture(_page, {10, 20, 4, 2});
    pyrel::drawTexture(_state, *texture, 8, 6, false, 0x808080);

    ASSERT_EQ(_canvas.draws.size(), 1u);
    const auto& draw = _canvas.draws[0];
    EXPECT_EQ(draw.image, _page->image().get());
    expectRect(draw.source, {10, 20, 4, 2});
    // The requested size arrives unchanged, although the region is only 4 x 2; stretching is left
    // to the canvas.
    EXPECT_DOUBLE_EQ(draw.width, 8);
    EXPECT_DOUBLE_EQ(draw.height, 6);
    expectMatrix(draw.toCanvas, _toCanvas);
    EXPECT_DOUBLE_EQ(draw.alpha, 0.5);
    EXPECT_FALSE(draw.smoothing);
    EXPECT_EQ(draw.tint, 0x808080u);
    EXPECT_TRUE(draw.opaque) << "a region of an opaque page";
}

TEST_F(DrawTextureTest, TrimmedRegionIsDrawnWhereItSitsInItsFrame) {
    // A 4x2 region sitting at (1, 3) inside an 8x6 frame, drawn over 16x12: twice as big.
    auto texture = Texture::fromTexture(_page, {10, 20, 4, 2}, Rect{-1, -3, 8, 6});
    // The size passed is that of the whole frame. At 16 / 8 = 2 and 12 / 6 = 2 the region becomes
    // a quad of 8 x 4, and its offset (1, 3) becomes (2, 6); the empty rest of the frame is not
    // drawn.
    pyrel::drawTexture(_state, *texture, 16, 12, true);

    ASSERT_EQ(_canvas.draws.size(), 1u);
    const auto& draw = _canvas.draws[0];
    expectRect(draw.source, {10, 20, 4, 2});
    EXPECT_DOUBLE_EQ(draw.width, 8);
    EXPECT_DOUBLE_EQ(draw.height, 4);
    // The drawn quad lands on (2, 6)-(10, 10) of the node's space.
    expectMatrix(draw.toCanvas, Matrix::translation(2, 6).concat(_toCanvas));
}

TEST_F(DrawTextureTest, ImageDrawsItsTextureAtDesignSize) {
    // The region is 8 x 8 pixels at scale 2, hence the quad of 4 x 4 units below.
    auto image = std::make_shared<pyrel::Image>(Texture::fromTexture(test::solidTexture(16, 8, 2), {0, 0, 8, 8}));
    image->setColor(0xFF0000);
    image->setSmoothing(false);
    image->render(_state);

    ASSERT_EQ(_canvas.draws.size(), 1u);
    EXPECT_DOUBLE_EQ(_canvas.draws[0].width, 4);
    EXPECT_DOUBLE_EQ(_canvas.draws[0].height, 4);
    EXPECT_EQ(_canvas.draws[0].tint, 0xFF0000u);
    EXPECT_FALSE(_canvas.draws[0].smoothing);
}

TEST(ImageTest, BoundsFollowNegativeScaleAndRotation) {
    auto parent = std::make_shared<pyrel::DisplayObjectContainer>();
    auto image = std::make_shared<pyrel::Image>(test::solidTexture(8, 4, 2));  // 4 x 2 design units
    parent->addChild(image);
    image->setPosition(10, 20);
    image->setScaleX(-2);
    image->setRotation(std::numbers::pi / 2);

    // Scaled to (-8..0, 0..2), turned a quarter to (-2..0, -8..0), then moved.
    expectRect(image->getBounds(parent.get()), {8, 12, 2, 8});
    // Measured in its own space the image ignores its position, scale and rotation.
    expectRect(image->getBounds(image.get()), {0, 0, 4, 2});
}

TEST(ImageTest, PictureChangesAskForARedraw) {
    auto stage = std::make_shared<pyrel::Stage>();
    auto image = std::make_shared<pyrel::Image>(test::solidTexture(4, 4));
    stage->addChild(image);
    auto other = test::solidTexture(2, 2);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"texture", [&] { image->setTexture(other); }},
        {"colour", [&] { image->setColor(0x00FF00); }},
        {"smoothing", [&] { image->setSmoothing(false); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // Cleared before each change, so the flag can only come from that change and not from
        // adding the child or from an earlier entry.
        stage->clearRedraw();
        change();
        EXPECT_TRUE(stage->requiresRedraw());
    }
    EXPECT_DOUBLE_EQ(image->width(), 2);  // the size followed the new texture
}

}  // namespace
