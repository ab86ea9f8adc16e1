/*
 * Drives a NativeStage through its public calls and checks what reaches the canvas, the listeners
 * and the redraw flag. Drawing tests build a small tree, render it into a recording canvas or a
 * headless SDL one, and look at images, matrices, alphas or pixels. Touch tests send phases under
 * a touch id to the stage, whose answer tells whether the native tree took the touch, and compare
 * what the listeners noted. The fixture makes a new stage for each test, so nodes and listeners
 * don't carry over, and subscription tokens stay in locals while the test runs.
 */
#include "platform/native/NativeStage.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/native/Bitmap.hpp"
#include "platform/native/SimpleButton.hpp"
#include "platform/render/SdlCanvas.hpp"

using native::BitmapData;
using native::NativeDisplayObject;
using native::NativeStage;
using native::TouchPhase;
using platform::Matrix;

namespace {

// Keeps every image drawn, in order.
class RecordingCanvas : public platform::Canvas {
public:
    // Holds the arguments the tests look at. The unnamed ones of drawImage are dropped, so a test
    // that needs one has to add a field here.
    struct Draw {
        // Not owned. The address serves to tell one image from another, so compare it while the
        // picture that was drawn is still alive.
        const platform::GpuImage* image;
        double width, height;
        Matrix toCanvas;
        double alpha;
        bool smoothing;
    };
    std::vector<Draw> draws;

    int pixelWidth() const override { return 320; }
    int pixelHeight() const override { return 480; }
    void begin(std::uint32_t) override {}
    void drawImage(const platform::GpuImage& image, const platform::Rect&, double width, double height,
                   const Matrix& toCanvas, double alpha, bool smoothing, std::uint32_t, bool, platform::BlendMode) override {
        draws.push_back({&image, width, height, toCanvas, alpha, smoothing});
    }
    void fillRect(double, double, const Matrix&, std::uint32_t, double) override {}
    void finish() override {}
    std::optional<platform::Bitmap> readPixels() override { return std::nullopt; }
};

// Compares cell by cell, so that a failure names the cell that differs. The tolerance absorbs
// rounding from concatenated transforms.
void expectMatrix(const Matrix& seen, const Matrix& expected) {
    EXPECT_NEAR(seen.a, expected.a, 1e-9);
    EXPECT_NEAR(seen.b, expected.b, 1e-9);
    EXPECT_NEAR(seen.c, expected.c, 1e-9);
    EXPECT_NEAR(seen.d, expected.d, 1e-9);
    EXPECT_NEAR(seen.tx, expected.tx, 1e-9);
    EXPECT_NEAR(seen.ty, expected.ty, 1e-9);
}

// Makes new BitmapData per call, so two pictures from here don't share pixels, and a change to one
// can't pass for a change to the other.
std::shared_ptr<native::Bitmap> bitmapOf(int width, int height, std::uint32_t argb = 0xFFFF0000) {
    return std::make_shared<native::Bitmap>(std::make_shared<BitmapData>(width, height, true, argb));
}

class NativeStageTest : public testing::Test {
protected:
    std::shared_ptr<NativeStage> stage = std::make_shared<NativeStage>();
    std::vector<std::string> heard;

    // Records "<name>:<event>" for the touch events on `node`.
    std::vector<platform::Subscription> listen(NativeDisplayObject& node, const std::string& name) {
        std::vector<platform::Subscription> tokens;
        for (const char* type : {NativeDisplayObject::MOUSE_DOWN, NativeDisplayObject::MOUSE_UP,
                                 NativeDisplayObject::CLICK}) {
            // `name` is captured by copy because the reference may be to a temporary built from a
            // literal, gone long before the event comes.
            tokens.push_back(node.addEventListener(type, [this, name, type](const platform::Event&) {
                heard.push_back(name + ":" + type);
            }));
        }
        return tokens;
    }
    // Begins and ends one touch at the same point, which makes it a click on whatever lies there.
    // The answers are compared with EXPECT because gtest's ASSERT macros can't be used in a
    // function that returns a value.
    bool tap(double x, double y) {
        bool began = stage->touch(1, TouchPhase::BEGAN, x, y);
        bool ended = stage->touch(1, TouchPhase::ENDED, x, y);
        EXPECT_EQ(began, ended) << "a touch keeps the answer of its beginning";
        return began;
    }
};

TEST_F(NativeStageTest, RenderDrawsVisibleBitmapsInOrderWithConcatenatedTransformsAndAlpha) {
    auto picture = bitmapOf(10, 20);
    picture->setX(5);
    picture->setSmoothing(true);
    auto group = std::make_shared<native::Sprite>();
    group->setX(100);
    group->setScaleX(2);
    group->setScaleY(2);
    group->setAlpha(0.5);
    auto inner = bitmapOf(4, 4);
    inner->setPosition(1, 1);
    inner->setAlpha(0.5);
    auto hidden = bitmapOf(4, 4);
    hidden->setVisible(false);
    auto faded = bitmapOf(4, 4);
    faded->setAlpha(0);
    group->addChild(inner);
    group->addChild(hidden);
    group->addChild(faded);
    stage->addChild(picture);
    stage->addChild(group);

    RecordingCanvas canvas;
    stage->render(canvas);

    // Four bitmaps are in the tree and two are drawn: the invisible one and the one with alpha 0
    // never reach the canvas.
    ASSERT_EQ(canvas.draws.size(), 2u);
    const auto& first = canvas.draws[0];
    EXPECT_EQ(first.width, 10);
    EXPECT_EQ(first.height, 20);
    expectMatrix(first.toCanvas, Matrix::translation(5, 0));
    EXPECT_DOUBLE_EQ(first.alpha, 1);
    EXPECT_TRUE(first.smoothing);
    const auto& second = canvas.draws[1];
    // The child's position is scaled by its group before the group's offset is added: x is 2 * 1 +
    // 100 = 102 and y is 2 * 1 + 0 = 2. Alpha multiplies down the tree, 0.5 * 0.5 = 0.25, while
    // smoothing stays with the bitmap that set it.
    expectMatrix(second.toCanvas, Matrix{2, 0, 0, 2, 102, 2});
    EXPECT_DOUBLE_EQ(second.alpha, 0.25);
    EXPECT_FALSE(second.smoothing);

    // An unchanged picture is handed over as the same image again, not a copy.
    RecordingCanvas again;
    stage->render(again);
    EXPECT_EQ(again.draws[0].image, first.image);
}

TEST_F(NativeStageTest, RotationIsInRadiansAndComesBeforeTheTranslation) {
    auto turned = bitmapOf(10, 20);
    turned->setRotation(std::numbers::pi / 2);
    turned->setX(30);
    stage->addChild(turned);
    RecordingCanvas canvas;
    stage->render(canvas);
    ASSERT_EQ(canvas.draws.size(), 1u);
    // A quarter turn takes (10, 0) to (0, 10), and the translation then makes it (30, 10). In the
    // other order the corner would come out at (0, 40).
    platform::Point corner = canvas.draws[0].toCanvas.apply(10, 0);
    EXPECT_NEAR(corner.x, 30, 1e-9);
    EXPECT_NEAR(corner.y, 10, 1e-9);
    // Width and height are those of the turned box as its parent sees it, so the 10 by 20 picture
    // measures 20 by 10.
    EXPECT_NEAR(turned->width(), 20, 1e-9);
    EXPECT_NEAR(turned->height(), 10, 1e-9);
}

TEST_F(NativeStageTest, HeadlessCanvasShowsThePixelsAndTheirLaterChanges) {
    auto canvas = platform::SdlCanvas::headless(4, 4);
    ASSERT_TRUE(canvas);
    auto data = std::make_shared<BitmapData>(2, 2, false, 0xFFFF0000);
    auto picture = std::make_shared<native::Bitmap>(data);
    picture->setPosition(2, 2);
    stage->addChild(picture);

    // Renders one whole frame and clears the redraw flag, so that a later requiresRedraw() answers
    // for changes made after this frame. The pixels are read after finish().
    auto frame = [&] {
        canvas->begin(0x000000);
        stage->render(*canvas);
        canvas->finish();
        stage->clearRedraw();
        return *canvas->readPixels();
    };
    auto at = [](const platform::Bitmap& b, int x, int y) {
        // Four bytes a pixel, in rows as wide as the 4 pixel canvas: (3, 3) starts at byte (3 * 4
        // + 3) * 4 = 60. The 4 in the row step has to follow the canvas width if that changes.
        const std::uint8_t* p = &b.rgba[(static_cast<std::size_t>(y) * 4 + static_cast<std::size_t>(x)) * 4];
        return std::vector<int>{p[0], p[1], p[2]};
    };
    auto shown = frame();
    // The 2 by 2 picture at (2, 2) covers columns and rows 2 and 3, so (3, 3) is its last pixel
    // and (1, 1) is still background.
    EXPECT_EQ(at(shown, 3, 3), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(at(shown, 1, 1), (std::vector<int>{0, 0, 0}));

    // Draws into the shared data and not through the picture: the stage has to notice the change,
    // and the next frame has to show the new pixels instead of an image kept from the first.
    data->fillRect(data->rect(), 0xFF0000FF);
    EXPECT_TRUE(stage->requiresRedraw());
    shown = frame();
    EXPECT_EQ(at(shown, 2, 2), (std::vector<int>{0, 0, 255}));
}

TEST_F(NativeStageTest, ChangesOnTheStageRequireARedrawUntilCleared) {
    auto picture = bitmapOf(4, 4);
    auto offStage = bitmapOf(4, 4);
    stage->addChild(picture);
    EXPECT_TRUE(stage->requiresRedraw());
    stage->clearRedraw();
    EXPECT_FALSE(stage->requiresRedraw());

    // This picture has no parent yet, so neither moving it nor drawing into its pixels may mark
    // the stage.
    offStage->setX(10);
    offStage->bitmapData()->fillRect({0, 0, 1, 1}, 0);
    EXPECT_FALSE(stage->requiresRedraw());

    // The rows run in order and build on each other: the child that is removed is the one added
    // just before, and the pixel changes are made while the picture is already hidden. The flag is
    // cleared after each row, so every change has to raise it by itself.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"x", [&] { picture->setX(3); }},
        {"alpha", [&] { picture->setAlpha(0.5); }},
        {"visible", [&] { picture->setVisible(false); }},
        {"pixels drawn into", [&] { picture->bitmapData()->fillRect({0, 0, 1, 1}, 0xFF00FF00); }},
        {"pixels disposed", [&] { picture->bitmapData()->dispose(); }},
        {"child added", [&] { stage->addChild(offStage); }},
        {"child removed", [&] { offStage->removeFromParent(); }},
        {"resize", [&] { stage->setSize(10, 10); }},
    };
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_TRUE(stage->requiresRedraw()) << name;
        stage->clearRedraw();
        EXPECT_FALSE(stage->requiresRedraw()) << name;
    }
    picture->setAlpha(0.5);  // the same value again
    EXPECT_FALSE(stage->requiresRedraw());
}

TEST_F(NativeStageTest, ResizeIsSentOnlyWhenTheSizeChanges) {
    int resizes = 0;
    // Counts events, not calls: the second setSize with equal figures adds nothing, and a change
    // of the height alone is enough for another event.
    auto token = stage->addEventListener(NativeStage::RESIZE, [&](const platform::Event&) { ++resizes; });
    stage->setSize(320, 480);
    stage->setSize(320, 480);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(stage->width(), 320);
    EXPECT_EQ(stage->height(), 480);
    stage->setSize(320, 481);
    EXPECT_EQ(resizes, 2);
}

TEST_F(NativeStageTest, TopmostVisibleEnabledNodeUnderTheTouchHearsIt) {
    auto bottom = bitmapOf(100, 100);
    auto top = bitmapOf(50, 50);
    auto turnedGroup = std::make_shared<native::Sprite>();
    turnedGroup->setPosition(200, 0);
    auto turned = bitmapOf(10, 20);
    turned->setRotation(std::numbers::pi / 2);  // covers x -20..0, y 0..10 in the group
    turnedGroup->addChild(turned);
    stage->addChild(bottom);
    stage->addChild(top);
    stage->addChild(turnedGroup);
    auto t1 = listen(*bottom, "bottom");
    auto t2 = listen(*top, "top");
    auto t3 = listen(*turned, "turned");

    // (10, 10) lies in both pictures and goes to the one added later. (70, 70) is outside the 50
    // pixel top picture, so the bottom one gets it.
    EXPECT_TRUE(tap(10, 10));
    EXPECT_EQ(heard, (std::vector<std::string>{"top:mouseDown", "top:mouseUp", "top:click"}));
    heard.clear();
    EXPECT_TRUE(tap(70, 70));
    EXPECT_EQ(heard.front(), "bottom:mouseDown");
    heard.clear();
    // In the stage the turned picture covers x 180 to 200, so 195 hits it. 205 would lie inside it
    // if the hit test ignored the rotation, and there it must miss.
    EXPECT_TRUE(tap(195, 5));
    EXPECT_EQ(heard.front(), "turned:mouseDown");
    heard.clear();
    EXPECT_FALSE(tap(205, 5));
    EXPECT_TRUE(heard.empty());

    // Hiding a node and disabling its mouse input both let the touch fall through to what lies
    // beneath.
    top->setVisible(false);
    tap(10, 10);
    EXPECT_EQ(heard.front(), "bottom:mouseDown");
    heard.clear();
    top->setVisible(true);
    top->setMouseEnabled(false);
    tap(10, 10);
    EXPECT_EQ(heard.front(), "bottom:mouseDown");
}

TEST_F(NativeStageTest, PlainPicturesDoNotTakeTouchesButAListeningAncestorDoes) {
    auto panel = std::make_shared<native::Sprite>();
    auto picture = bitmapOf(100, 100);
    panel->addChild(picture);
    stage->addChild(panel);
    int stageHeard = 0;
    auto onStage = stage->addEventListener(NativeDisplayObject::MOUSE_DOWN, [&](const platform::Event&) { ++stageHeard; });

    // Nothing between the picture and the stage listens yet, so the touch is not taken, although
    // the stage's listener is still called.
    EXPECT_FALSE(tap(10, 10)) << "the stage's own listeners take nothing";
    EXPECT_EQ(stageHeard, 1);

    auto tokens = listen(*panel, "panel");
    // With listeners on the panel the same touch is taken, through a child that has none of its
    // own. The stage still hears it, so its count goes to 2.
    EXPECT_TRUE(tap(10, 10));
    EXPECT_EQ(heard, (std::vector<std::string>{"panel:mouseDown", "panel:mouseUp", "panel:click"}));
    EXPECT_EQ(stageHeard, 2);
}

TEST_F(NativeStageTest, StageHearsEveryClickWithItsPointAndTakesNoTouch) {
    auto picture = bitmapOf(100, 100);
    stage->addChild(picture);
    std::vector<std::pair<double, double>> clicks;
    auto onClick = stage->addEventListener(NativeDisplayObject::CLICK, [&](const platform::Event& event) {
        // A missing coordinate reads as -1, which matches no expected point and so fails the
        // comparison below.
        clicks.emplace_back(event.record().number(NativeDisplayObject::STAGE_X).value_or(-1),
                            event.record().number(NativeDisplayObject::STAGE_Y).value_or(-1));
    });

    EXPECT_FALSE(tap(300, 400)) << "a click on the bare stage still goes on to the GPU picture";
    EXPECT_FALSE(tap(10, 20));
    using Point = std::pair<double, double>;
    EXPECT_EQ(clicks, (std::vector<Point>{{300, 400}, {10, 20}}));

    // A touch that ends elsewhere is no click.
    stage->touch(2, TouchPhase::BEGAN, 10, 20);
    stage->touch(2, TouchPhase::ENDED, 300, 400);
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(NativeStageTest, SimpleButtonPressesAndClicksOnlyWhenReleasedOnIt) {
    auto up = std::make_shared<BitmapData>(20, 10, true, 0xFF808080);
    auto down = std::make_shared<BitmapData>(20, 10, true, 0xFF404040);
    auto button = std::make_shared<native::SimpleButton>(up, down);
    button->setPosition(10, 10);
    stage->addChild(button);
    int clicks = 0;
    auto onClick = button->addEventListener(NativeDisplayObject::CLICK, [&](const platform::Event&) { ++clicks; });
    RecordingCanvas canvas;
    // Renders afresh and returns the one image the button draws. at(0) throws if the button drew
    // nothing, where [] would read past the end.
    auto shownImage = [&] {
        canvas.draws.clear();
        stage->render(canvas);
        return canvas.draws.at(0).image;
    };
    const auto* upImage = shownImage();

    EXPECT_TRUE(stage->touch(3, TouchPhase::BEGAN, 15, 15));
    EXPECT_TRUE(button->pressed());
    EXPECT_NE(shownImage(), upImage);
    // The button covers x 10 to 30 and y 10 to 20. The finger leaves it and comes back before the
    // release, and that is still a click, since the place of the release decides.
    EXPECT_TRUE(stage->touch(3, TouchPhase::MOVED, 200, 200));
    EXPECT_TRUE(stage->touch(3, TouchPhase::ENDED, 16, 16));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(shownImage(), upImage);

    EXPECT_TRUE(stage->touch(4, TouchPhase::BEGAN, 15, 15));
    EXPECT_TRUE(stage->touch(4, TouchPhase::ENDED, 200, 200)) << "taken at its beginning, taken to its end";
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->pressed());

    // The reverse case: begun off the button and released on it. The refusal at the beginning
    // holds to the end, and no click is sent.
    EXPECT_FALSE(stage->touch(5, TouchPhase::BEGAN, 200, 200));
    EXPECT_FALSE(stage->touch(5, TouchPhase::ENDED, 15, 15)) << "the GPU list had its beginning";
    EXPECT_EQ(clicks, 1);
}

TEST_F(NativeStageTest, NodesFindChildrenByNameAndMayRemoveThemselvesInTheirOwnHandler) {
    auto panel = std::make_shared<native::Sprite>();
    auto button = std::make_shared<native::SimpleButton>(std::make_shared<BitmapData>(20, 10), nullptr);
    button->setName("btn");
    panel->addChild(button);
    stage->addChild(panel);
    EXPECT_EQ(panel->getChildByName("btn"), button);
    EXPECT_EQ(panel->getChildByName("other"), nullptr);

    // `button` is reset before the tap, so the handler needs another way to reach the node. A weak
    // pointer gives it one without adding an owner.
    std::weak_ptr<native::SimpleButton> watch = button;
    auto onClick = button->addEventListener(NativeDisplayObject::CLICK, [&](const platform::Event&) {
        if (auto self = watch.lock()) self->removeFromParent();
    });
    button.reset();
    // The handler takes the node out of the tree while the stage is still delivering the click to
    // it, so delivery must stand the list of children changing under it.
    EXPECT_TRUE(tap(5, 5));
    EXPECT_TRUE(panel->children().empty());
    EXPECT_EQ(watch.lock()->parent(), nullptr);
    EXPECT_EQ(watch.lock()->stage(), nullptr);
}

}  // namespace
