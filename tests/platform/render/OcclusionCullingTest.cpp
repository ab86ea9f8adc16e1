/*
 * Checks which calls of a frame still reach a canvas once an occlusion layer has dropped those
 * hidden by later opaque draws. The tests send frames into the layer, from begin to finish, and
 * compare the ordered list of calls that a recording canvas received. That canvas paints nothing,
 * so what counts as hidden follows from its reported size of 100 x 80 and the arguments of each
 * draw.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/OcclusionCulling.hpp"

using platform::Bitmap;
using platform::GpuImage;
using platform::Matrix;
using platform::OcclusionCulling;
using platform::Rect;

namespace {

// Names what reached it, in order: "clear", "fill RRGGBB", or "image" with its tint
// (and "add" when it is added).
class CallLog : public platform::Canvas {
public:
    int pixelWidth() const override { return 100; }
    int pixelHeight() const override { return 80; }
    void begin(std::uint32_t) override { calls.push_back("clear"); }
    void drawImage(const GpuImage&, const Rect&, double, double, const Matrix&, double, bool, std::uint32_t tint,
                   bool, platform::BlendMode blend) override {
        calls.push_back("image " + hex(tint) + (blend == platform::BlendMode::Add ? " add" : ""));
    }
    void fillRect(double, double, const Matrix&, std::uint32_t rgb, double) override { calls.push_back("fill " + hex(rgb)); }
    void finish() override { calls.push_back("finish"); }
    std::optional<Bitmap> readPixels() override { return std::nullopt; }

    std::vector<std::string> calls;

private:
    static std::string hex(std::uint32_t rgb) {
        // Six digits and the terminating zero take 7 of the 8 bytes; snprintf would cut an
        // eight-digit value rather than overrun.
        char text[8];
        std::snprintf(text, sizeof text, "%06X", rgb);
        return text;
    }
};

Bitmap pixels(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 255)};
}

class OcclusionCullingTest : public testing::Test {
protected:
    // Declared before the layer that draws to it, so it is destroyed after it.
    CallLog target;
    OcclusionCulling culling{target};
    GpuImage strip{pixels(100, 40)};

    // The strip's whole image at its own size, tinted so each draw can be told apart.
    void drawStrip(double y, std::uint32_t tint, bool opaque = true, double alpha = 1) {
        culling.drawImage(strip, {0, 0, 100, 40}, 100, 40, Matrix::translation(0, y), alpha, true, tint, opaque);
    }
};

}  // namespace

// The strips fill rows 0 to 30, 30 to 70 and 70 to 80, so between them they hide the clear and the
// stage colour. The half-transparent square on top is drawn but hides nothing.
TEST_F(OcclusionCullingTest, DrawsHiddenByOpaqueOnesAboveAreLeftOutAndTheRestKeepTheirOrder) {
    culling.begin(0x000000);
    culling.fillRect(100, 80, Matrix{}, 0x112233, 1);  // the stage colour under everything
    drawStrip(-10, 0x000001);
    culling.fillRect(10, 10, Matrix::translation(200, 0), 0x445566, 1);  // off the canvas
    drawStrip(30, 0x000002);
    drawStrip(70, 0x000003);  // covers the strip below only in part
    culling.fillRect(20, 20, Matrix::translation(5, 5), 0xFFFFFF, 0.5);
    culling.finish();
    EXPECT_EQ(target.calls, (std::vector<std::string>{"image 000001", "image 000002", "image 000003", "fill FFFFFF",
                                                      "finish"}));
}

TEST_F(OcclusionCullingTest, OnlyWhatSurelyCoversHidesWhatIsBelow) {
    struct Case {
        const char* what;
        bool opaque;
        double alpha;
        Matrix placed;
        Rect source;
        platform::BlendMode blend = platform::BlendMode::Normal;
        const char* drawn = "image 000001";
    };
    // The fill takes rows 10 to 30, inside the rows 0 to 40 that a plain opaque strip would hide.
    // Each case breaks one condition for hiding, so the fill must stay: moved by (1, 0), for
    // instance, the strip leaves column 0 open.
    const Case cases[] = {
        {"an image not promised opaque", false, 1, Matrix{}, {0, 0, 100, 40}},
        {"an opaque image drawn translucent", true, 0.99, Matrix{}, {0, 0, 100, 40}},
        {"an opaque image turned a little", true, 1, Matrix::rotation(0.01), {0, 0, 100, 40}},
        {"an opaque image from fractional texels", true, 1, Matrix{}, {0, 0.5, 100, 39}},
        {"an opaque image one pixel short", true, 1, Matrix::translation(1, 0), {0, 0, 100, 40}},
        {"an opaque image added", true, 1, Matrix{}, {0, 0, 100, 40}, platform::BlendMode::Add, "image 000001 add"},
    };
    for (const Case& c : cases) {
        // The cases share one log; calls left from the case before would fail the comparison.
        target.calls.clear();
        culling.begin(0x000000);
        culling.fillRect(100, 20, Matrix::translation(0, 10), 0x0000FF, 1);
        culling.drawImage(strip, c.source, 100, 40, c.placed, c.alpha, true, 0x000001, c.opaque, c.blend);
        culling.finish();
        EXPECT_EQ(target.calls, (std::vector<std::string>{"clear", "fill 0000FF", c.drawn, "finish"})) << c.what;
    }
}

// The strips hide rows 0 to 40 and 40 to 80, so the clear and the fill go only if covered areas
// are added up.
TEST_F(OcclusionCullingTest, CopiesTogetherHideWhatNoOneOfThemHides) {
    culling.begin(0x000000);
    culling.fillRect(100, 80, Matrix{}, 0x112233, 1);
    drawStrip(0, 0x000001);
    drawStrip(40, 0x000002);
    culling.finish();
    EXPECT_EQ(target.calls, (std::vector<std::string>{"image 000001", "image 000002", "finish"}));
}

TEST_F(OcclusionCullingTest, ForwardsWhatItDoesNotDraw) {
    EXPECT_EQ(culling.pixelWidth(), 100);
    EXPECT_EQ(culling.pixelHeight(), 80);
    culling.begin(0x000000);
    culling.finish();
    // Anything still queued from the first frame would show up as extra entries in the second.
    culling.begin(0x000000);
    culling.finish();
    EXPECT_EQ(target.calls, (std::vector<std::string>{"clear", "finish", "clear", "finish"})) << "one frame at a time";
}
