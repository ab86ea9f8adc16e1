/*
 * Checks that a font store puts its bitmap font into the shared FontLibrary while it is
 * constructed, and registers nothing when the description or page is absent or unusable. The work
 * is done when the constructor returns, so no frames are pumped. The fixture captures system trace
 * lines, which separate a store with nothing to register from one whose font was refused.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/depositary/AmbrixGameFrameworkAbstractFontDepositary.hpp"
#include "platform/pyrel/FontLibrary.hpp"
#include "platform/pyrel/TextField.hpp"
#include "tests/platform/pyrel/BitmapFontFixture.hpp"
#include "tests/support/TraceCapture.hpp"

using ambrix::AmbrixGameFrameworkAbstractFontDepositary;
using test::BlocksFont;

namespace {

class FontDepositaryTest : public testing::Test {
protected:
    // Members are built before this body runs, so _trace is already capturing when the category
    // goes on.
    FontDepositaryTest() { ambrix::AmbrixTraceModule::instance().enableCategory(ambrix::AmbrixTraceModule::SYSTEM); }

    test::TraceCapture _trace;
};

}  // namespace

TEST_F(FontDepositaryTest, RegistersTheFontUnderItsFaceNameForTextFields) {
    AmbrixGameFrameworkAbstractFontDepositary store(BlocksFont::description(), BlocksFont::page(), "blocks.fnt");
    EXPECT_EQ(store.kind(), ambrix::AmbrixGameFrameworkDepositary::Kind::Other);
    EXPECT_TRUE(store.completed());
    // The file name passed above does not become the store's name.
    EXPECT_TRUE(store.name().empty());
    EXPECT_TRUE(_trace.lines().empty());

    auto font = pyrel::FontLibrary::instance().bitmapFont("Blocks");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->lineHeight(), 12);

    // A field of that font name lays its text out with the font's figures: "AB" is 5 + 8
    // kerned by -2 wide and one 12-pixel line high.
    pyrel::TextField field(100, 40, "AB", "Blocks", 10, 0x000000);
    field.setHAlign(pyrel::HAlign::LEFT);
    field.setVAlign(pyrel::VAlign::TOP);
    // The field is 100 x 40, so 11 x 12 is the extent of the text, not of the field's box.
    EXPECT_EQ(field.textBounds().width, 11);
    EXPECT_EQ(field.textBounds().height, 12);
}

TEST_F(FontDepositaryTest, WithoutADescriptionRegistersNothingSilently) {
    AmbrixGameFrameworkAbstractFontDepositary none;
    EXPECT_TRUE(none.completed());
    // A page without a description counts as nothing to register, not as an error.
    AmbrixGameFrameworkAbstractFontDepositary imageOnly(std::nullopt, BlocksFont::page());
    EXPECT_EQ(pyrel::FontLibrary::instance().bitmapFont("Blocks"), nullptr);
    EXPECT_TRUE(_trace.lines().empty());
}

TEST_F(FontDepositaryTest, ADescriptionThatCannotBeReadIsLoggedWithItsReasonAndNotRegistered) {
    // A description with a null page is refused with a logged reason. The second store has a page
    // but no face, and so no name to register under. The lines follow the order of construction.
    AmbrixGameFrameworkAbstractFontDepositary noPage(BlocksFont::description(), nullptr);
    AmbrixGameFrameworkAbstractFontDepositary noFace(R"(<font><info size="10"/></font>)", BlocksFont::page());
    EXPECT_EQ(pyrel::FontLibrary::instance().bitmapFont("Blocks"), nullptr);
    EXPECT_EQ(_trace.lines(), (std::vector<std::string>{"system Bitmap font not registered: no page picture",
                                                        "system Bitmap font not registered: info has no face"}));
}
