/*
 * Feeds small hand-written layouts to the symbol reader and the screen atlas, and checks both what
 * they accept and what they refuse. The reader walks the nested records into a flat list of
 * symbols; a refusal returns nothing and leaves its reason in the error string.
 */
#include "tools/assetgen/ScreenSymbols.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tools/assetgen/ScreenAtlas.hpp"

namespace {

using assetgen::ScreenSymbol;
using Kind = ScreenSymbol::Kind;

TEST(ScreenSymbolsTest, ReadsEveryArtRecordOnceWithItsPictureCount) {
    // The sample has a nested symbol, a repeated one, and records whose native classes carry no
    // art.
    const char* layouts = R"({"AssetFormA": {"cl": "AssetFormA", "t": 0, "w": 768, "h": 1364, "ch": [
        {"n": "form", "cl": "native::NativeMovieClip", "t": 0, "nf": 1, "w": 768, "h": 1364, "ch": [
            {"n": "bg", "cl": "AssetBg", "t": 0, "nf": 1, "w": 100, "h": 50, "ch": [
                {"n": "icon", "cl": "AssetIcon", "t": 0, "nf": 1, "w": 20, "h": 20}]},
            {"n": "ok", "cl": "AssetOk", "t": 1, "w": 40, "h": 30},
            {"n": "anim", "cl": "AssetAnim", "t": 0, "nf": 6, "w": 10, "h": 12},
            {"n": "title", "cl": "native::TextField", "t": 2, "w": 300, "h": 40, "txt": "Hi"},
            {"n": "slot", "cl": "native::NativeMovieClip", "t": 0, "nf": 1, "w": 33, "h": 33},
            {"n": "bg2", "cl": "AssetBg", "t": 0, "nf": 1, "w": 100, "h": 50}]}]}})";
    std::string error;
    const auto symbols = assetgen::ScreenSymbols::read(layouts, error);
    ASSERT_TRUE(symbols) << error;
    // Symbols come in the order they are met, a child right after its parent, so AssetIcon
    // precedes AssetOk. Type 0 is an image with one frame and a clip with more, as the 6 of
    // AssetAnim show; type 1 is a button with two pictures.
    EXPECT_EQ(*symbols, (std::vector<ScreenSymbol>{{"AssetBg", Kind::Image, 100, 50, 1},
                                                   {"AssetIcon", Kind::Image, 20, 20, 1},
                                                   {"AssetOk", Kind::Button, 40, 30, 2},
                                                   {"AssetAnim", Kind::Clip, 10, 12, 6}}))
        << "the root, texts and markers have no art; a symbol met twice is one symbol";
}

// The label becomes part of the test's name, so it must be unique and use only letters, digits and
// underscores.
struct Refused {
    const char* label;
    const char* layouts;
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of Refused.
// Failures then show the label.
void PrintTo(const Refused& row, std::ostream* out) { *out << row.label; }

class ScreenSymbolsRefusal : public testing::TestWithParam<Refused> {};

TEST_P(ScreenSymbolsRefusal, SaysWhyTheLayoutsGiveNoArt) {
    std::string error;
    EXPECT_FALSE(assetgen::ScreenSymbols::read(GetParam().layouts, error));
    EXPECT_FALSE(error.empty());
}

// The disagreeing rows repeat one class with a width of 10 then 12, or a type of 0 then 1; a
// repeat is accepted only when it matches.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenSymbolsRefusal,
    testing::Values(Refused{"not_json", "{"}, Refused{"not_an_object", "[1, 2]"},
                    Refused{"sizes_disagree", R"({"A": {"ch": [{"cl": "AssetX", "t": 0, "w": 10, "h": 10},
                                                           {"cl": "AssetX", "t": 0, "w": 12, "h": 10}]}})"},
                    Refused{"kinds_disagree", R"({"A": {"ch": [{"cl": "AssetX", "t": 0, "w": 10, "h": 10},
                                                           {"cl": "AssetX", "t": 1, "w": 10, "h": 10}]}})"},
                    Refused{"fractional_size", R"({"A": {"ch": [{"cl": "AssetX", "t": 0, "w": 10.5, "h": 10}]}})"},
                    Refused{"no_size", R"({"A": {"ch": [{"cl": "AssetX", "t": 0}]}})"},
                    Refused{"no_class", R"({"A": {"ch": [{"n": "x", "t": 0, "w": 10, "h": 10}]}})"}),
    [](const testing::TestParamInfo<Refused>& info) { return std::string(info.param.label); });

TEST(ScreenAtlasTest, RefusesASymbolWithoutArtAndNamesIt) {
    std::string error;
    // The record itself is well formed, so it is the absent art that causes the refusal.
    const auto pages = assetgen::ScreenAtlas::pages(R"({"A": {"ch": [{"cl": "AssetUnknownThing", "t": 0, "w": 10, "h": 10}]}})",
                                                    error);
    EXPECT_FALSE(pages);
    EXPECT_NE(error.find("AssetUnknownThing"), std::string::npos) << "a symbol without art is named: " << error;
    // Picture numbers are padded to four digits.
    EXPECT_EQ(assetgen::ScreenAtlas::pictureName("AssetGameCloseBtn", 1), "AssetGameCloseBtn0001");
}

}  // namespace
