/*
 * Checks a text field from its setters through to the canvas: where the text sits in its box,
 * which texture it hands over, when it renders again, and what happens without text or a usable
 * font. Most tests send the field through the fixture's draw(), which records one frame, and then
 * read the recorded draws together with textBounds() and renderCount(). The font families and the
 * default font are static state of Fonts, shared by the fields. The last test uses a real headless
 * canvas instead and inspects the pixels.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/pyrel/Renderer.hpp"
#include "platform/pyrel/TextField.hpp"
#include "platform/render/SdlCanvas.hpp"
#include "tests/platform/pyrel/TextureFixtures.hpp"
#include "tests/support/TraceCapture.hpp"

using pyrel::Fonts;
using pyrel::HAlign;
using pyrel::TextField;
using pyrel::VAlign;

namespace {

// Besides naming a real font, this is the file Fonts gives for a family that is not registered, as
// long as no other default is set.
constexpr const char* DEJAVU_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* MISSING = "/nonexistent/Missing.ttf";

class TextFieldTest : public testing::Test {
protected:
    // Draws the field once through the recording canvas, as the renderer would.
    void draw(TextField& field, double alpha = 1) {
        // begin() empties the recorded draws, so after several calls of draw() the canvas holds
        // just what the last one drew. Tests that expect one draw, or none, after repeated drawing
        // rely on this.
        _canvas.begin(0);
        pyrel::RenderState state{_canvas, platform::Matrix{}, alpha};
        field.render(state);
    }

    // The check for emptiness comes first because an empty rectangle at the origin would pass the
    // four limits below.
    static void expectInside(const platform::Rect& inner, double width, double height) {
        EXPECT_FALSE(inner.empty());
        EXPECT_GE(inner.x, 0);
        EXPECT_GE(inner.y, 0);
        EXPECT_LE(inner.right(), width);
        EXPECT_LE(inner.bottom(), height);
    }

    test::RecordingCanvas _canvas;
};

TEST_F(TextFieldTest, FontsMapFamiliesOntoFiles) {
    EXPECT_EQ(Fonts::fileFor("Anything", false), DEJAVU_BOLD);
    Fonts::registerFamily("Body", DEJAVU);
    Fonts::registerFamily("Title", DEJAVU);
    Fonts::registerFamily("Title Bold", DEJAVU_BOLD);
    EXPECT_EQ(Fonts::fileFor("Body", false), DEJAVU);
    // No "Body Bold" is registered, so the bold request gets the regular file. "Title" has such an
    // entry, and its bold request finds it under the family name with " Bold" appended.
    EXPECT_EQ(Fonts::fileFor("Body", true), DEJAVU);
    EXPECT_EQ(Fonts::fileFor("Title", false), DEJAVU);
    EXPECT_EQ(Fonts::fileFor("Title", true), DEJAVU_BOLD);

    Fonts::setDefault("/assets/fonts/Game.ttf");
    EXPECT_EQ(Fonts::fileFor("Unknown", true), "/assets/fonts/Game.ttf");
    // reset() drops the registered families and the default together: "Body" gives neither its own
    // file nor Game.ttf afterwards.
    Fonts::reset();
    EXPECT_EQ(Fonts::fileFor("Body", false), DEJAVU_BOLD);
}

TEST_F(TextFieldTest, TheBoxIsTheSizeAndTheTextSitsCentredInIt) {
    TextField field(300, 80, "Play", "Game", 24, 0xFFFFFF);
    EXPECT_DOUBLE_EQ(field.width(), 300);
    EXPECT_DOUBLE_EQ(field.height(), 80);
    platform::Rect bounds = field.textBounds();
    expectInside(bounds, 300, 80);
    // Compares the left margin with the right one: text from 120 to 180 in a box of 300 leaves 120
    // on both sides. The unit of slack allows for whole pixels.
    EXPECT_NEAR(bounds.x, 300 - bounds.right(), 1);
    EXPECT_NEAR(bounds.y, 80 - bounds.bottom(), 1);
    EXPECT_DOUBLE_EQ(field.renderedFontSize(), 24);

    // The field is not drawn in this test, so textBounds() itself has to lay the text out, and do
    // so again after the alignment changes.
    field.setHAlign(HAlign::RIGHT);
    field.setVAlign(VAlign::BOTTOM);
    platform::Rect moved = field.textBounds();
    EXPECT_NEAR(moved.right(), 300, 1);
    EXPECT_NEAR(moved.bottom(), 80, 1);
    EXPECT_GT(moved.x, bounds.x);
}

TEST_F(TextFieldTest, DrawsItsTextureOverTheWholeBoxTintedWithItsColour) {
    TextField field(200, 50, "Рекорд", "", 20, 0x12AB34);
    draw(field, 0.5);
    ASSERT_EQ(_canvas.draws.size(), 1u);
    const auto& drawn = _canvas.draws[0];
    EXPECT_DOUBLE_EQ(drawn.width, 200);
    EXPECT_DOUBLE_EQ(drawn.height, 50);
    EXPECT_EQ(drawn.tint, 0x12AB34u);
    EXPECT_DOUBLE_EQ(drawn.alpha, 0.5);
    // The texture covers the box rather than the text alone, at one pixel per unit here.
    EXPECT_EQ(drawn.image->width(), 200);
    EXPECT_EQ(drawn.image->height(), 50);
}

TEST_F(TextFieldTest, KeepsItsRenderingUntilSomethingThatShapesTheTextChanges) {
    TextField field(200, 50, "Рекорд", "", 20, 0x000000);
    draw(field);
    draw(field);
    EXPECT_EQ(field.renderCount(), 1u);

    // Colour and alpha are applied while drawing; setting a value it already has is no change.
    field.setColor(0xFF0000);
    draw(field, 0.3);
    field.setText("Рекорд");
    field.setFontSize(20);
    draw(field);
    EXPECT_EQ(field.renderCount(), 1u);
    // Index 0 is the draw of the latest frame, so the new colour reached the canvas although the
    // text was not rendered again.
    EXPECT_EQ(_canvas.draws[0].tint, 0xFF0000u);

    // Each entry has to differ from the state the earlier ones left, since the changes pile up on
    // one field. A new font name or the bold flag counts as a change even where it leads to the
    // same font file, as with the unregistered "Other".
    const std::function<void(TextField&)> changes[] = {
        [](TextField& f) { f.setText("Привет, мир"); },
        [](TextField& f) { f.setFontName("Other"); },
        [](TextField& f) { f.setFontSize(18); },
        [](TextField& f) { f.setBold(true); },
        [](TextField& f) { f.setHAlign(HAlign::LEFT); },
        [](TextField& f) { f.setVAlign(VAlign::TOP); },
        [](TextField& f) { f.setAutoScale(true); },
        [](TextField& f) { f.setBoxSize(150, 50); },
    };
    std::uint64_t expected = 1;
    for (const auto& change : changes) {
        change(field);
        draw(field);
        draw(field);
        // The first draw after a change renders, the second reuses the result, so each change adds
        // exactly one: the eight entries take the count from 1 to 9.
        EXPECT_EQ(field.renderCount(), ++expected);
    }
}

TEST_F(TextFieldTest, RendersAgainAtANewContentScale) {
    TextField field(200, 50, "Рекорд", "", 20, 0x000000);
    draw(field);
    platform::Rect atOne = field.textBounds();

    // The renderer is never handed to the field; setting its view port is enough to change the
    // content scale the field renders at. Here the scale becomes 2, so the box of 200 units gets a
    // texture 400 pixels wide.
    pyrel::Renderer renderer(nullptr, "auto", "baseline");
    renderer.setViewPort({0, 0, 1536, 2728});
    draw(field);
    draw(field);
    EXPECT_EQ(field.renderCount(), 2u);
    ASSERT_EQ(_canvas.draws.size(), 1u);
    EXPECT_EQ(_canvas.draws[0].image->width(), 400);
    EXPECT_DOUBLE_EQ(_canvas.draws[0].width, 200);
    // Bounds are in design units and so barely move. The slack is for glyph sizes that do not
    // double exactly between the two font sizes.
    EXPECT_NEAR(field.textBounds().width, atOne.width, 2);
}

TEST_F(TextFieldTest, AutoScaleShrinksLongTextIntoTheBoxOnly) {
    TextField longText(240, 70, "Поздравляем! Вы установили новый рекорд в этой игре", "", 32, 0x000000);
    longText.setAutoScale(true);
    EXPECT_LT(longText.renderedFontSize(), 32);
    expectInside(longText.textBounds(), 240, 70);

    // Auto scale never enlarges: text that already fits keeps its 32.
    TextField shortText(240, 70, "Рекорд", "", 32, 0x000000);
    shortText.setAutoScale(true);
    EXPECT_DOUBLE_EQ(shortText.renderedFontSize(), 32);
}

TEST_F(TextFieldTest, EmptyTextDrawsNothing) {
    TextField field(200, 50, "", "", 20, 0x000000);
    draw(field);
    EXPECT_TRUE(_canvas.draws.empty());
    EXPECT_TRUE(field.textBounds().empty());
    EXPECT_EQ(field.renderCount(), 0u);

    // Going from visible text back to none must also drop the texture that was already rendered.
    field.setText("ok");
    draw(field);
    field.setText("");
    draw(field);
    EXPECT_TRUE(_canvas.draws.empty());
    EXPECT_TRUE(field.textBounds().empty());
}

TEST_F(TextFieldTest, InvalidUtf8IsDrawnWithoutHarm) {
    // Strings together the kinds of malformed bytes that the layout tests check one by one. The
    // field still has to give one draw with bounds that are not empty.
    TextField field(200, 50, "\xD0\x9F\xFF\xC0\xAF\xED\xA0\x80\xF4", "", 20, 0x000000);
    draw(field);
    EXPECT_EQ(_canvas.draws.size(), 1u);
    EXPECT_FALSE(field.textBounds().empty());
}

TEST_F(TextFieldTest, DisposeDropsTheRendering) {
    TextField field(200, 50, "Рекорд", "", 20, 0x000000);
    draw(field);
    field.dispose();
    draw(field);
    EXPECT_TRUE(_canvas.draws.empty());
    EXPECT_TRUE(field.disposed());
}

TEST_F(TextFieldTest, AFamilyWhoseFileCannotBeOpenedFallsBackToTheDefault) {
    // Has to exist before the fields are used, so that it catches what they report.
    test::TraceCapture trace;
    Fonts::registerFamily("Broken", MISSING);
    TextField broken(200, 50, "Рекорд", "Broken", 20, 0x000000);
    TextField plain(200, 50, "Рекорд", "", 20, 0x000000);
    draw(broken);
    EXPECT_EQ(_canvas.draws.size(), 1u);
    // The plain field uses the default font, so equal position and width show that the broken
    // family was measured with that same font.
    platform::Rect expected = plain.textBounds();
    platform::Rect seen = broken.textBounds();
    EXPECT_DOUBLE_EQ(seen.x, expected.x);
    EXPECT_DOUBLE_EQ(seen.width, expected.width);
    EXPECT_EQ(trace.lines().size(), 1u);
}

TEST_F(TextFieldTest, WithoutAnyFontNothingIsDrawnAndItIsSaidOnce) {
    test::TraceCapture trace;
    Fonts::setDefault(MISSING);
    TextField field(200, 50, "Рекорд", "", 20, 0x000000);
    draw(field);
    // New text forces a second attempt to render, which must not repeat the message.
    field.setText("Привет");
    draw(field);
    EXPECT_TRUE(_canvas.draws.empty());
    EXPECT_TRUE(field.textBounds().empty());
    EXPECT_EQ(trace.lines().size(), 1u);
}

TEST_F(TextFieldTest, GlyphsAppearOnACanvasInTheirColourInsideTheBox) {
    auto canvas = platform::SdlCanvas::headless(320, 120);
    ASSERT_NE(canvas, nullptr);
    TextField field(200, 60, "Привет, мир", "", 24, 0xFF2000);
    // Moves the box to (40, 30)-(240, 90), leaving free canvas on each side where stray pixels
    // would show.
    const double left = 40, top = 30;
    canvas->begin(0x000000);
    pyrel::RenderState state{*canvas, platform::Matrix::translation(left, top), 1};
    field.render(state);
    canvas->finish();
    std::optional<platform::Bitmap> pixels = canvas->readPixels();
    ASSERT_TRUE(pixels.has_value());

    int coloured = 0;
    int outside = 0;
    for (int y = 0; y < pixels->height; ++y) {
        for (int x = 0; x < pixels->width; ++x) {
            // Rows follow each other with four bytes a pixel: (40, 30) on a canvas 320 wide starts
            // at byte (30 * 320 + 40) * 4 = 38560.
            const std::uint8_t* p = &pixels->rgba[(static_cast<std::size_t>(y) * pixels->width + x) * 4];
            bool lit = p[0] > 0 || p[1] > 0 || p[2] > 0;
            bool inBox = x >= left && x < left + 200 && y >= top && y < top + 60;
            if (lit && !inBox) ++outside;
            // Accepts pixels the glyphs cover almost fully. Full cover gives 255, 32, 0, while an
            // edge blended with the black background at red 200 has green near 25; fainter edges
            // are not counted.
            if (p[0] > 200 && p[1] > 20 && p[1] < 50 && p[2] < 10) ++coloured;
        }
    }
    EXPECT_GT(coloured, 100);
    EXPECT_EQ(outside, 0);
}

}  // namespace
