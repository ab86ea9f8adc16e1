/*
 * Pins the embedded screen layouts to tables of expected values, without starting the game or
 * drawing a frame. Layout JSON is parsed once, an asset's record is cloned into a tree of display
 * objects, and the tests walk the container that holds its elements. One table of assets drives
 * both the check on the set of names and the per-asset tests of order, kinds, texts and root
 * structure. A second table holds the positions and sizes of single records. The closing tests
 * cover the friend row's fonts, the drop shadows of the top panel and two records that share a
 * name.
 */
#include "game/depositary/ScreenLayouts.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "framework/depositary/VirtualDisplayObject.hpp"
#include "tests/support/CaseName.hpp"
#include "tools/assetgen/ScreenSymbols.hpp"

namespace {

using ambrix::VirtualDisplayObject;
using Layout = std::shared_ptr<VirtualDisplayObject>;

// Two spaces stand between the words. The tests compare the family name exactly, so a single space
// here would fail the font checks.
constexpr const char* FONT = "Vogue  Bold";
// Taken from the asset generator rather than spelled again, so this test and the generator agree
// on which records are markers.
constexpr const char* MARKER_CLASS = assetgen::ScreenSymbols::MARKER_CLASS;

// Returns null for an asset the layouts don't hold. The tree is requested anew on each call, so
// compare nodes by pointer within the result of one call, not across two.
Layout assetRecord(const std::string& asset) {
    // The static parses the document on the first call and holds it until the program ends, which
    // keeps the address of the found record valid for the clone below.
    static const auto layouts = std::make_shared<const nlohmann::json>(game::ScreenLayouts::embedded().value());
    const auto found = layouts->find(asset);
    return found == layouts->end() ? nullptr : VirtualDisplayObject::cloneByObject(layouts, &*found);
}

// The element container: the "form" child, or the root itself for the friend row.
Layout elementsOf(const std::string& asset) {
    // Null comes back just for an unknown asset; a known one without a form yields its root. The
    // local root handle is released on return, while the returned shared pointer keeps the
    // container itself alive.
    Layout root = assetRecord(asset);
    if (!root) return nullptr;
    Layout form = root->getChildrenByName("form");
    return form ? form : root;
}

// "name:kind:symbol-or-text" of an element, kinds as the screen base tells them apart.
std::string describe(const VirtualDisplayObject& element) {
    // The order of the tests matters: type is asked before class, so a button or text keeps that
    // kind whatever its class name, and what is left is split into markers, clips and images.
    std::string kind;
    std::string what = element.className();
    if (element.type() == VirtualDisplayObject::KIND_BUTTON) {
        kind = "button";
    } else if (element.type() == VirtualDisplayObject::KIND_TEXT) {
        kind = "text";
        // A text is identified by its content instead of its class, giving for example
        // "txt_life:text:9/9".
        what = element.text();
    } else if (element.className() == MARKER_CLASS) {
        kind = "marker";
        // The marker class says nothing beyond the kind, so it is dropped and the entry ends in a
        // colon, as in "hint:marker:".
        what.clear();
    } else {
        // The frame count decides: 75 frames give "clip75", one frame gives "image". The cast to
        // int keeps decimals out of the label.
        kind = element.totalFrames() > 1 ? "clip" + std::to_string(static_cast<int>(element.totalFrames())) : "image";
    }
    return element.name() + ":" + kind + ":" + what;
}

// An unknown asset gives an empty list rather than a crash. As no expected row is empty, the
// comparison then fails with a readable difference.
std::vector<std::string> describeAll(const std::string& asset) {
    std::vector<std::string> list;
    if (Layout elements = elementsOf(asset))
        for (const auto& element : elements->childrens()) list.push_back(describe(*element));
    return list;
}

// One expected asset. The elements stay in a vector because order counts and names may repeat:
// AssetFormGame lists "icon_coints" twice.
struct AssetElements {
    const char* asset;
    std::vector<std::string> elements;  // in the data's order
};

// GoogleTest finds this through the namespace of the argument's type, so it must stay beside the
// struct. It makes a case print as its asset name instead of raw contents.
void PrintTo(const AssetElements& row, std::ostream* out) { *out << row.asset; }

// Texts here are the word ids the screens translate, so they must be exact.
const std::vector<AssetElements> kAssets = {
    {"AssetFormMainMenu",
     {"bg:image:AssetMainMenuBg", "padon:clip75:AllestPadon", "settings_btn:button:AssetMainMenuSettingsBtn",
      "medals_btn:button:AssetMainMenuMedalsBtn", "topscore_btn:button:AssetMainMenuTopScoreBtn",
      "fartune_btn:button:AssetFartuneBtn", "play_btn_01:button:AssetMainMenuPlayBtn01",
      "play_btn_02:button:AssetMainMenuPlayBtn02", "play_btn_03:button:AssetMainMenuPlayBtn03",
      "play_btn_04:button:AssetMainMenuPlayBtn04", "play_btn_05:button:AssetMainMenuPlayBtn05",
      "play_btn_06:button:AssetMainMenuPlayBtn06", "hint:marker:", "header_bg:image:AssetTopPanelBg",
      "icon_life:image:AssetHartIcon", "icon_coints:image:AssetCointIcon", "icon_crystal:image:AssetCrystalIcon",
      "txt_crystal:text:55", "txt_total_coints:text:1924", "txt_life:text:9/9", "txt_life_time:text:00:00"}},
    {"AssetFormSelectMode",
     {"sub_bg:image:AssetSelectModeBg", "header:clip6:AssetSelectModeHeader", "mode_bg_1:image:AssetEasySelectBg",
      "mode_bg_2:image:AssetMediumSelectBg", "mode_bg_3:image:AssetHardSelectBg", "back_btn:button:AssetGameCloseBtn",
      "fartune_btn:button:AssetFartuneBtn", "name_mode_1:text:Easy",
      "play_mode_1:button:AsseSelectModetPlayEasyButton", "play_mode_2:button:AsseSelectModetPlayMediumButton",
      "play_mode_3:button:AsseSelectModetPlayHardButton", "hint_mode_2:text:unlock: {value} coints",
      "name_mode_2:text:Easy", "name_mode_3:text:Easy", "hint_mode_3:text:unlock: {value} coints",
      "hint_mode_1:text:unlock: {value} coints", "head1:image:AssetEasyHead", "head2:image:AssetMediumHead",
      "head3:image:AssetHardHead", "score_mode_1:text:767", "score_mode_2:text:767", "score_mode_3:text:767",
      "lock2:image:AssetLocker", "lock3:image:AssetLocker", "lock1:image:AssetLocker",
      "facebook_btn:button:AssetConnectFacebookButton", "facebook_hint_txt:text:get {value} crystals", "hint:marker:"}},
    {"AssetFormGame",
     {"header_bg:image:AssetTopPanelBg", "icon_coints:image:AssetCointIcon", "icon_coints:image:AssetCointIcon",
      "txt_coints:text:0", "txt_total_coints:text:1924", "txt_clock:text:00:00", "icon_clock:image:AssetClockIcon",
      "icon_life:image:AssetHartIcon", "txt_life:text:9/9", "icon_crystal:image:AssetCrystalIcon", "txt_crystal:text:55",
      "txt_life_time:text:00:00", "help:clip3:AssetHelpHend", "hint:marker:"}},
    {"AssetFormResult",
     {"sub_bg:image:AssetSelectModeBg", "flag:clip3:AssetTextGameModeBg", "title_txt:text:30 seconds",
      "continue_btn:button:AsseContinueBtn", "replay_btn:button:AsseReplayButton",
      "continue_hint_txt:text:cost: {value} crystals", "score_txt:text:9999", "best_result_txt:text:BEST:{value}",
      "back_btn:button:AssetGameCloseBtn", "fartune_btn:button:AssetFartuneBtn", "friends_bg:image:AssetInviteFriendsBg",
      "score_01_txt:text:0", "score_02_txt:text:0", "score_03_txt:text:0", "score_04_txt:text:0", "img1:marker:",
      "img2:marker:", "img3:marker:", "img4:marker:", "invite_btn:button:AssetInviteFriendsBtn",
      "facebook_btn:button:AssetConnectFacebookButton", "facebook_hint_txt:text:get {value} crystals",
      "header:clip6:AssetSelectModeHeader", "topscore_btn:button:AssetMainMenuTopScoreBigBtn",
      "share_btn:button:AssetConnectSharekButton", "head1:image:AssetEasyHead", "head2:image:AssetMediumHead",
      "head3:image:AssetHardHead"}},
    {"AssetFormLiveUpgrate",
     {"sub_bg:image:AssetSelectModeBg", "heard_icon:image:AssetHartBreakIcon", "back_btn:button:AssetGameCloseBtn",
      "fartune_btn:button:AssetFartuneBtn", "facebook_btn:button:AssetConnectFacebookButton",
      "facebook_hint_txt:text:get {value} crystals", "add_life_btn:button:AsseBigButton",
      "add_life_hint_txt:text:cost: {value} crystals", "txt_life:text:0/0", "txt_life_time:text:(12:45)"}},
    {"AssetFormCrystalUpgrate",
     {"sub_bg:image:AssetSelectModeBg", "buy_bg_1:image:AssetLineBg", "buy_bg_2:image:AssetLineBg",
      "buy_bg_3:image:AssetLineBg", "buy_bg_4:image:AssetLineBg", "header:image:AssetBigCrystalIcon",
      "back_btn:button:AssetGameCloseBtn", "fartune_btn:button:AssetFartuneBtn", "buy1_txt:text:500",
      "buy2_txt:text:1500", "buy3_txt:text:5000", "buy1_btn:button:AsseSelectModetPlayButton",
      "buy2_btn:button:AsseSelectModetPlayButton", "buy3_btn:button:AsseSelectModetPlayButton", "change_txt:text:100",
      "change_btn:button:AsseSelectModetPlayButton", "change_hint_txt:text:cost: {value} coints",
      "facebook_btn:button:AssetConnectFacebookButton", "facebook_hint_txt:text:get {value} crystals"}},
    {"AssetFormFartune",
     {"sub_bg:image:AssetSelectModeBg", "back_btn:button:AssetGameCloseBtn", "pin_hint_txt:text:cost: {value} crystals",
      "pin_btn:button:AsseBigButton", "wheel:image:AssetFartuneWhell", "header_txt:text:Every Day Bonus\r",
      "arrow:image:AssetFartuneSelector"}},
    {"AssetFormSettings",
     {"sub_bg:image:AssetSelectModeBg", "icon:image:AssetSettingIcon", "back_btn:button:AssetGameCloseBtn",
      "icon1:image:AssetIconMusic", "icon2:image:AssetSoundIcon", "ver:text:ver", "m1:clip2:AssetToggleSwitch",
      "m2:clip2:AssetToggleSwitch", "language_btn:button:AsseBigButton", "credits_btn:button:AsseBigButton",
      "facebook_btn:button:AssetConnectFacebookButton", "facebook_hint_txt:text:get {value} crystals\r"}},
    {"AssetFormCredits",
     {"sub_bg:image:AssetSelectModeBg",
      "txt:text:Producers:\nMira Vantolo\nJonas Peltri\n\nProgrammer:\nTeo Brask\n\nGraphics:\nLuna Okafor\n\nSound & "
      "Music:\nRen Halvik\r",
      "heard_icon:image:AssetCreditsIcon", "back_btn:button:AssetGameCloseBtn", "hint:marker:"}},
    {"AssetFormFacebookFriendsScore",
     {"sub_bg:image:AssetSelectModeBg", "friends_list:marker:", "invite_btn:button:AssetConnectFacebookButton",
      "invite_hint_txt:text:get {value} crystals", "back_btn:button:AssetGameCloseBtn"}},
    {"AssetFaceBookUserItem",
     {"bg:image:AssetFacebookUserItemBg", "img:marker:", "user_name_txt:text:Alex Morgan", "score_txt:text:1000"}},
};

// Holds no state; it ties the three parameterised tests below to the table, giving 3 x 11 = 33
// cases.
class ScreenAssetTest : public testing::TestWithParam<AssetElements> {};

}  // namespace

TEST(ScreenLayouts, HoldExactlyTheElevenAssets) {
    const auto layouts = game::ScreenLayouts::embedded();
    // Stops the test before the layouts are dereferenced if they could not be obtained.
    ASSERT_TRUE(layouts);
    std::set<std::string> names;
    for (const auto& [name, record] : layouts->items()) names.insert(name);
    std::set<std::string> expected;
    for (const AssetElements& asset : kAssets) expected.insert(asset.asset);
    // Equality works both ways: an asset added to the layouts without a row in the table fails
    // just as a missing one does.
    EXPECT_EQ(names, expected);
    // Guards against an asset removed from the layouts and the table together, which the
    // comparison above would accept.
    EXPECT_EQ(names.size(), 11u);
}

// Compares the whole list at once, so an element added, lost, renamed or moved fails, even if the
// rest is unchanged.
TEST_P(ScreenAssetTest, ListsTheElementsInOrderWithTheirKindsSymbolsAndTexts) {
    EXPECT_EQ(describeAll(GetParam().asset), GetParam().elements);
}

// The root carries the asset's class; screens keep their elements in "form" at the origin
// and mark the design area with "hint"; the friend row is a bare row.
TEST_P(ScreenAssetTest, RootHasTheFormContainerAndTheDesignAreaHint) {
    const std::string asset = GetParam().asset;
    Layout root = assetRecord(asset);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->className(), asset);
    Layout form = root->getChildrenByName("form");
    Layout hint = root->getChildrenByName("hint");
    // The absence of a form is required here, since it is what makes elementsOf fall back to the
    // root for this asset. The return skips the checks on form and hint, which would dereference
    // null.
    if (asset == "AssetFaceBookUserItem") {
        EXPECT_EQ(form, nullptr);
        EXPECT_EQ(hint, nullptr);
        return;
    }
    ASSERT_NE(form, nullptr);
    // A form at the origin adds no offset of its own to the positions of the elements inside it.
    EXPECT_EQ(form->x(), 0);
    EXPECT_EQ(form->y(), 0);
    // The hint is asked of the root, not of elementsOf: AssetFormResult lists no hint among its
    // elements, yet has to pass here.
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->className(), MARKER_CLASS);
    // The same 768 by 1364 at which the picture and caption tests start the headless game.
    EXPECT_EQ(hint->width(), 768);
    EXPECT_EQ(hint->height(), 1364);
}

// Every text names the one family, with a size and an alignment the text builder can take;
// parameters are empty throughout.
TEST_P(ScreenAssetTest, TextsNameTheGameFontAndParamsAreEmpty) {
    Layout elements = elementsOf(GetParam().asset);
    ASSERT_NE(elements, nullptr);
    for (const auto& element : elements->childrens()) {
        SCOPED_TRACE(element->name());
        // Stands before the skip below so that images, buttons and markers are checked for empty
        // parameters too, not just texts.
        EXPECT_TRUE(element->params().empty());
        if (element->type() != VirtualDisplayObject::KIND_TEXT) continue;
        EXPECT_EQ(element->fontName(), FONT);
        EXPECT_GT(element->fontSize(), 0);
        EXPECT_TRUE(element->fontAlign() == "left" || element->fontAlign() == "center" || element->fontAlign() == "right");
        // A text box without width or height fails, as does a negative one.
        EXPECT_GT(element->width(), 0);
        EXPECT_GT(element->height(), 0);
    }
}

// The asset names are made of letters alone and differ from one another, so they can serve as
// GoogleTest case names unchanged.
INSTANTIATE_TEST_SUITE_P(Assets, ScreenAssetTest, testing::ValuesIn(kAssets),
                         [](const testing::TestParamInfo<AssetElements>& info) { return std::string(info.param.asset); });

namespace {

// Expected place of one record and, where given, its size. The row for "m1" has -1, -1 as its
// size, so the test checks just x = 193 and y = 544.
struct ReadGeometry {
    const char* asset;
    const char* record;
    double x, y, width, height;  // a negative size: not read
};

// Prints a row as asset and record joined by a dot, for example "AssetFormSettings.m1".
void PrintTo(const ReadGeometry& row, std::ostream* out) { *out << row.asset << "." << row.record; }

class ReadGeometryTest : public testing::TestWithParam<ReadGeometry> {};

}  // namespace

// The records whose geometry the screens read hold exactly the values those screens place by.
TEST_P(ReadGeometryTest, HoldsTheValuesTheScreensPlaceBy) {
    const ReadGeometry& row = GetParam();
    // For the friend row this is the root itself, so "img" or "bg" is looked up among the root's
    // own children.
    Layout elements = elementsOf(row.asset);
    ASSERT_NE(elements, nullptr);
    Layout record = elements->getChildrenByName(row.record);
    ASSERT_NE(record, nullptr);
    // The comparison is exact, without tolerance. A fraction such as 23.6 matches because data and
    // literal round to the same double; arithmetic or a narrower type on the way could break that.
    EXPECT_EQ(record->x(), row.x);
    EXPECT_EQ(record->y(), row.y);
    // Zero counts as a real expected size; a negative number alone switches the check off. Width
    // and height are decided separately.
    if (row.width >= 0) {
        EXPECT_EQ(record->width(), row.width);
    }
    if (row.height >= 0) {
        EXPECT_EQ(record->height(), row.height);
    }
}

// The numbers depend on one another. In AssetFormResult, "img2" to "img4" start at 244, 364 and
// 484, a step of 120 for pictures 100 wide, leaving gaps of 20. The friend row's "bg" is 610 wide,
// the same as "friends_list", and its texts end at 155.5 + 432.2 = 587.7, inside that width.
INSTANTIATE_TEST_SUITE_P(
    Records, ReadGeometryTest,
    testing::Values(ReadGeometry{"AssetFormSettings", "m1", 193, 544, -1, -1},
                    ReadGeometry{"AssetFormSettings", "m2", 461, 544, -1, -1},
                    ReadGeometry{"AssetFormFacebookFriendsScore", "friends_list", 79, 325, 610, 640},
                    ReadGeometry{"AssetFormResult", "img1", 76, 963, 120, 120},
                    ReadGeometry{"AssetFormResult", "img2", 244, 963, 100, 100},
                    ReadGeometry{"AssetFormResult", "img3", 364, 963, 100, 100},
                    ReadGeometry{"AssetFormResult", "img4", 484, 963, 100, 100},
                    ReadGeometry{"AssetFaceBookUserItem", "img", 20, 20, 120, 120},
                    ReadGeometry{"AssetFaceBookUserItem", "user_name_txt", 155.5, 23.6, 432.2, 42.55},
                    ReadGeometry{"AssetFaceBookUserItem", "score_txt", 155.5, 66.85, 432.2, 81.05},
                    ReadGeometry{"AssetFaceBookUserItem", "bg", 0, 0, 610, 162}),
    [](const testing::TestParamInfo<ReadGeometry>& info) {
        // The asset alone would not be unique, as AssetFormResult has four rows, so the record's
        // name is joined to it.
        return test::caseName(std::string(info.param.asset) + "_" + info.param.record);
    });

// Goes further than the general text test, which accepts any positive size and any of three
// alignments: here the exact size, colour and alignment of the two texts are fixed.
TEST(ScreenLayouts, FriendRowTextsCarryTheFontsTheRowsAreBuiltWith) {
    Layout row = elementsOf("AssetFaceBookUserItem");
    ASSERT_NE(row, nullptr);
    struct Font {
        const char* record;
        double size;
        const char* align;
    };
    for (const Font& font : {Font{"user_name_txt", 40, "left"}, Font{"score_txt", 80, "right"}}) {
        // Both texts run through the same checks, so the trace tells which record a failure
        // belongs to.
        SCOPED_TRACE(font.record);
        Layout text = row->getChildrenByName(font.record);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->fontName(), FONT);
        EXPECT_EQ(text->fontSize(), font.size);
        EXPECT_EQ(text->fontColor(), 0xFFFFFF);
        EXPECT_EQ(text->fontAlign(), font.align);
    }
}

// Of two records of one name the later answers: the level screen's coin icons lie on one place.
TEST(ScreenLayouts, TopPanelTextsCarryADropShadowAndTheLevelsTwinIconsCoincide) {
    for (const char* asset : {"AssetFormMainMenu", "AssetFormGame"}) {
        Layout elements = elementsOf(asset);
        ASSERT_NE(elements, nullptr);
        for (const auto& element : elements->childrens()) {
            if (element->type() != VirtualDisplayObject::KIND_TEXT) continue;
            SCOPED_TRACE(std::string(asset) + "." + element->name());
            // Must be an assertion that ends the test: front() on an empty list of filters in the
            // next check would be undefined.
            ASSERT_EQ(element->fontFilters().size(), 1u);
            EXPECT_TRUE(std::holds_alternative<ambrix::DropShadowFilterDescription>(element->fontFilters().front()));
        }
    }
    // Needs no null check of its own, because the loop above has already asserted that this asset
    // yields a container.
    Layout level = elementsOf("AssetFormGame");
    // Gathered by walking the children, since a lookup by name reaches just one of the two
    // records.
    std::vector<Layout> coins;
    for (const auto& element : level->childrens())
        if (element->name() == "icon_coints") coins.push_back(element);
    // Makes front() and back() valid below and distinct from one another; with a single icon the
    // position checks would compare it with itself.
    ASSERT_EQ(coins.size(), 2u);
    // Compares pointers, which works because both sides come from the same tree. It fixes the rule
    // that the last record of a repeated name is the one found.
    EXPECT_EQ(level->getChildrenByName("icon_coints"), coins.back());
    // With equal positions it makes no difference to placement which of the twins a lookup by name
    // returns.
    EXPECT_EQ(coins.front()->dxX(), coins.back()->dxX());
    EXPECT_EQ(coins.front()->dyY(), coins.back()->dyY());
}
