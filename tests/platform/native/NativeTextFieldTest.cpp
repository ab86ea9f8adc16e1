#include "platform/native/NativeTextField.hpp"

#include <gtest/gtest.h>

#include "platform/native/Capture.hpp"

namespace {

// Its text is drawn in its colour, inside its box, and shows in captures of its parent;
// cleared, it shows nothing.
TEST(NativeTextFieldTest, DrawsItsTextInItsColourWithinItsBox) {
    auto parent = std::make_shared<native::Sprite>();
    auto field = std::make_shared<native::NativeTextField>(40, 30, "", 20, 0xFF0000);
    parent->addChild(field);
    EXPECT_EQ(native::Capture::capture(*parent), nullptr);

    field->setText("7");
    auto picture = native::Capture::capture(*parent);
    ASSERT_NE(picture, nullptr);
    EXPECT_LE(picture->width(), 40);
    EXPECT_LE(picture->height(), 30);
    bool red = false;
    for (int y = 0; y < picture->height(); ++y) {
        for (int x = 0; x < picture->width(); ++x) {
            const std::uint32_t argb = picture->getPixel32(x, y);
            if ((argb >> 24) == 0) continue;
            EXPECT_EQ(argb & 0xFFFFFF, 0xFF0000u) << x << "," << y;
            red = true;
        }
    }
    EXPECT_TRUE(red);
    const auto wide = native::Capture::capture(*parent)->width();
    field->setText("77");
    EXPECT_GT(native::Capture::capture(*parent)->width(), wide);

    field->setText("");
    EXPECT_EQ(native::Capture::capture(*parent), nullptr);
}

// Its text sits at the side of the box it is aligned to, centred by default.
TEST(NativeTextFieldTest, LaysItsTextOutAtItsAlignment) {
    native::NativeTextField field(120, 30, "", 20, 0xFFFFFF);
    field.setText("7");
    auto shown = [&] { return native::Capture::visibleBounds(*field.bitmapData()); };
    EXPECT_EQ(field.align(), pyrel::HAlign::CENTER);
    EXPECT_NEAR(shown().x + shown().width / 2, 60, 2);
    field.setAlign(pyrel::HAlign::LEFT);
    EXPECT_LT(shown().x, 3);
    field.setAlign(pyrel::HAlign::RIGHT);
    EXPECT_GT(shown().right(), 117);
}

}  // namespace
