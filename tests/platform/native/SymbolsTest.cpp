/*
 * Registers factories under names in the Symbols singleton and checks what create() and has()
 * answer for known and unknown names, and after a reset of all singletons.
 */
#include "platform/native/Symbols.hpp"

#include <gtest/gtest.h>

#include "platform/native/SimpleButton.hpp"
#include "tests/support/TraceCapture.hpp"

namespace {

TEST(SymbolsTest, CreatesAFreshTreePerCallAndNothingForAnUnknownName) {
    auto& symbols = native::Symbols::instance();
    symbols.registerSymbol("AssetError", [] {
        auto panel = std::make_shared<native::Sprite>();
        auto button = std::make_shared<native::SimpleButton>(std::make_shared<native::BitmapData>(8, 8), nullptr);
        button->setName("btn");
        panel->addChild(button);
        return panel;
    });
    EXPECT_TRUE(symbols.has("AssetError"));
    auto first = symbols.create("AssetError");
    auto second = symbols.create("AssetError");
    ASSERT_TRUE(first && second);
    // Two calls give two trees, so a caller may change or remove one without touching the other.
    EXPECT_NE(first, second);
    EXPECT_NE(std::dynamic_pointer_cast<native::SimpleButton>(first->getChildByName("btn")), nullptr);

    // Starts after the registration, so the single line counted below comes from the two lookups
    // of the unknown name.
    test::TraceCapture trace;
    EXPECT_FALSE(symbols.has("AssetMissing"));
    EXPECT_EQ(symbols.create("AssetMissing"), nullptr);
    EXPECT_EQ(trace.lines().size(), 1u);
}

TEST(SymbolsTest, RegistrationsDoNotOutliveTheSingleton) {
    native::Symbols::instance().registerSymbol("AssetFirstPreroll", [] { return std::make_shared<native::Sprite>(); });
    platform::Singletons::resetAll();
    // Calls instance() again, because a reference taken before resetAll() could refer to the
    // destroyed object.
    EXPECT_FALSE(native::Symbols::instance().has("AssetFirstPreroll"));
}

}  // namespace
