/*
 * Checks the wrapper over display descriptions in both directions: reading a JSON record into a
 * tree, and turning live native elements into such a record. The reading tests parse literal
 * records and query the wrapped tree. The conversion tests build elements in code and compare the
 * result key by key with an expected record. The last test closes the circle by building elements
 * from a record and converting them back. Positions, sizes and scales in the expected records
 * depend on each other, so changing one element usually changes the boxes of its parents too.
 */
#include "framework/depositary/VirtualDisplayObject.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "platform/native/Bitmap.hpp"
#include "platform/native/NativeMovieClip.hpp"
#include "platform/native/NativeTextField.hpp"
#include "platform/native/SimpleButton.hpp"
#include "platform/native/Symbols.hpp"
#include "tests/support/CaseName.hpp"

using ambrix::DropShadowFilterDescription;
using ambrix::GlowFilterDescription;
using ambrix::VirtualDisplayObject;
using Record = VirtualDisplayObject::Record;

namespace {

// The record is shared and constant because wrappers point into it: a pointer to a nested record
// stays valid as long as this owner lives.
std::shared_ptr<const Record> description(const char* text) { return std::make_shared<const Record>(Record::parse(text)); }

// Just the dimensions matter to these tests; no expectation reads the colour.
std::shared_ptr<native::BitmapData> pixels(int w, int h) { return std::make_shared<native::BitmapData>(w, h, true, 0xFF336699); }

}  // namespace

TEST(VirtualDisplayObject, WrapsATreeOfRecordsSharedWithTheDescription) {
    auto layout = description(R"({"AssetFormMenu": {
        "x": 10, "y": 20, "dxX": 5, "dyY": 15, "w": 300, "h": 200, "sx": 1, "sy": 0.5, "r": 90,
        "cl": "AssetFormMenu", "n": "instance12", "t": 0, "pr": {"speed": 3}, "ch": [
            {"n": "form", "t": 0, "cl": "flash.display::MovieClip", "nf": 4, "ch": [{"n": "inner", "t": 0}]},
            {"n": "play", "t": 1, "cl": "AssetPlay", "ch": [{"n": "ignored"}]},
            {"n": "title", "t": 2, "txt": "Hello", "ch": [{"n": "ignored"}]},
            {"n": "form", "t": 0, "cl": "AssetSecondForm"},
            {"n": "still"}
        ]}})");
    // The first argument owns the whole document and the second picks the record inside it to
    // wrap.
    auto root = VirtualDisplayObject::cloneByObject(layout, &layout->at("AssetFormMenu"));
    EXPECT_EQ(&root->object(), &layout->at("AssetFormMenu")) << "the record is shared, not copied";
    EXPECT_EQ(root->x(), 10);
    EXPECT_EQ(root->y(), 20);
    EXPECT_EQ(root->dxX(), 5);
    EXPECT_EQ(root->dyY(), 15);
    EXPECT_EQ(root->width(), 300);
    EXPECT_EQ(root->height(), 200);
    EXPECT_EQ(root->scaleY(), 0.5);
    EXPECT_EQ(root->rotation(), 90);
    EXPECT_EQ(root->className(), "AssetFormMenu");
    EXPECT_EQ(root->name(), "instance12");
    EXPECT_EQ(root->params(), Record({{"speed", 3}}));
    // The root record has no `nf`, which reads as NaN. NaN is unequal even to itself, hence the
    // isnan check in place of a comparison.
    EXPECT_TRUE(std::isnan(root->totalFrames()));

    // Both children called "form" stay in the list, at indices 0 and 3, although a lookup by name
    // can reach just one of them.
    ASSERT_EQ(root->childrens().size(), 5u);
    auto form = root->getChildrenByName("form");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->className(), "AssetSecondForm") << "the later of two children of one name wins";
    EXPECT_EQ(root->childrens()[0]->totalFrames(), 4);
    EXPECT_EQ(root->childrens()[0]->getChildrenByName("inner")->name(), "inner") << "the whole subtree is wrapped";

    auto play = root->getChildrenByName("play");
    EXPECT_EQ(play->type(), VirtualDisplayObject::KIND_BUTTON);
    EXPECT_TRUE(play->childrens().empty()) << "buttons never have children";
    EXPECT_TRUE(root->getChildrenByName("title")->childrens().empty()) << "text fields never have children";
    auto still = root->getChildrenByName("still");
    EXPECT_EQ(still->type(), 0u) << "a record without t is a clip";
    EXPECT_TRUE(still->childrens().empty());
    EXPECT_EQ(still->getChildrenByName("anything"), nullptr);
    EXPECT_EQ(root->getChildrenByName("nobody"), nullptr);

    // Setting another record rebuilds the children from it.
    root->setObject(layout, &layout->at("AssetFormMenu").at("ch").at(0));
    // The new record is the first "form", whose single child is "inner", so none of the five
    // earlier children may remain.
    ASSERT_EQ(root->childrens().size(), 1u);
    EXPECT_EQ(root->childrens()[0]->name(), "inner");

    // A wrapper without a record must answer with zeros and empty values, since there is nothing
    // to read from.
    VirtualDisplayObject empty;
    EXPECT_TRUE(empty.object().empty());
    EXPECT_EQ(empty.x(), 0);
    EXPECT_EQ(empty.name(), "");
    EXPECT_TRUE(empty.childrens().empty());
}

TEST(VirtualDisplayObject, TextSettingsAndFiltersOfATextField) {
    // With no second argument the document itself is the wrapped record.
    auto field = VirtualDisplayObject::cloneByObject(description(R"({
        "t": 2, "fn": "Vogue  Bold", "fs": 42, "fc": 16777215, "fa": "center", "txt": "PLAY",
        "ff": [
            {"class": "DropShadowFilter", "alpha": 0.5, "angle": 90, "blurX": 2, "blurY": 3, "color": 1193046,
             "distance": 6, "hideObject": false, "inner": true, "knockout": false, "quality": 2, "strength": 1.5},
            {"class": "BevelFilter", "distance": 9},
            {"class": "GlowFilter", "color": 255, "blurX": 8, "strength": 3, "angle": 10}
        ]})"));
    EXPECT_EQ(field->type(), VirtualDisplayObject::KIND_TEXT);
    EXPECT_EQ(field->fontName(), "Vogue  Bold");
    EXPECT_EQ(field->fontSize(), 42);
    // The record stores colours as decimal numbers: 16777215 is 0xFFFFFF, and the shadow's 1193046
    // below is 0x123456.
    EXPECT_EQ(field->fontColor(), 0xFFFFFF);
    EXPECT_EQ(field->fontAlign(), "center");
    EXPECT_EQ(field->text(), "PLAY");

    auto filters = field->fontFilters();
    // Skipping leaves no gap: the glow is third in the record but lands at index 1.
    ASSERT_EQ(filters.size(), 2u) << "the filter of another class is skipped";
    ASSERT_TRUE(std::holds_alternative<DropShadowFilterDescription>(filters[0]));
    const auto& shadow = std::get<DropShadowFilterDescription>(filters[0]);
    EXPECT_EQ(shadow.alpha, 0.5);
    EXPECT_EQ(shadow.angle, 90);
    EXPECT_EQ(shadow.blurX, 2);
    EXPECT_EQ(shadow.blurY, 3);
    EXPECT_EQ(shadow.color, 0x123456u);
    EXPECT_EQ(shadow.distance, 6);
    EXPECT_TRUE(shadow.inner);
    EXPECT_EQ(shadow.quality, 2);
    EXPECT_EQ(shadow.strength, 1.5);
    ASSERT_TRUE(std::holds_alternative<GlowFilterDescription>(filters[1]));
    const auto& glow = std::get<GlowFilterDescription>(filters[1]);
    EXPECT_EQ(glow.color, 0x0000FFu);
    EXPECT_EQ(glow.blurX, 8);
    EXPECT_EQ(glow.blurY, GlowFilterDescription{}.blurY) << "properties a record lacks keep their defaults";
    EXPECT_EQ(glow.strength, 3);

    // A text record without `ff` gives an empty list rather than an error.
    EXPECT_TRUE(VirtualDisplayObject::cloneByObject(description(R"({"t": 2})"))->fontFilters().empty());
}

TEST(VirtualDisplayObject, ConvertsALiveSymbol) {
    // The factory runs at create(), and the name registered here is what the converted root later
    // reports as its class name.
    native::Symbols::instance().registerSymbol("AssetItem", [] {
        auto root = std::make_shared<native::Sprite>();
        root->setPosition(30, 40);
        root->setScaleX(2);
        root->setRotation(std::numbers::pi / 2);

        // The hint covers -5 to 45 across and -7 to 13 down in the root's own coordinates. The
        // expected position offsets and size of the root follow from these edges.
        auto hint = std::make_shared<native::Bitmap>(pixels(50, 20));
        hint->setName("hint");
        hint->setPosition(-5, -7);
        root->addChild(hint);

        auto clip = std::make_shared<native::NativeMovieClip>(
            std::vector<std::shared_ptr<native::BitmapData>>{pixels(10, 10), pixels(6, 6), pixels(8, 8)});
        clip->setName("anim");
        clip->setPosition(3, 4);
        // Stopped on the 6 x 6 second frame on purpose. At y 4 that frame reaches down to 10,
        // inside the hint's span, while the 10 x 10 first frame would reach 14.
        clip->gotoAndStop(2);
        root->addChild(clip);

        // This clip has no name and the next child has an automatic one of the form "instance7".
        // Both count as unnamed, so neither appears among the converted children.
        auto unnamed = std::make_shared<native::NativeMovieClip>();
        root->addChild(unnamed);
        auto automatic = std::make_shared<native::Sprite>();
        automatic->setName("instance7");
        root->addChild(automatic);

        auto button = std::make_shared<native::SimpleButton>(pixels(20, 10), nullptr);
        button->setName("ok");
        // Gives the button a child, so that the missing `ch` key checked below is not merely the
        // result of an empty button.
        button->addChild(std::make_shared<native::Bitmap>(pixels(4, 4)));
        root->addChild(button);
        return root;
    });
    auto element = native::Symbols::instance().create("AssetItem");
    VirtualDisplayObject converted(*element);

    EXPECT_EQ(converted.className(), "AssetItem");
    // The root was never named, and the converter writes this placeholder for it.
    EXPECT_EQ(converted.name(), "instance1");
    EXPECT_EQ(converted.type(), 0u);
    EXPECT_EQ(converted.x(), 30);
    // The offset is added without the root's scale: 30 + (-5) = 25, where a scaled edge would give
    // 30 - 10 = 20.
    EXPECT_EQ(converted.dxX(), 25) << "x plus the hint's left edge";
    EXPECT_EQ(converted.dyY(), 33);
    // Elements hold radians and records hold degrees, so pi / 2 comes out as 90 within rounding.
    EXPECT_NEAR(converted.rotation(), 90, 1e-9);
    // The hint's 50 pixels times the scale of 2 make 100. With the quarter turn included, width
    // and height would have changed places.
    EXPECT_EQ(converted.width(), 100) << "measured unrotated, scale included";
    EXPECT_EQ(converted.height(), 20);
    EXPECT_EQ(converted.scaleX(), 2);
    EXPECT_EQ(converted.totalFrames(), 1);
    EXPECT_TRUE(converted.params().empty());

    ASSERT_EQ(converted.childrens().size(), 3u) << "unnamed children are left out";
    EXPECT_EQ(converted.childrens()[0]->name(), "hint");
    auto anim = converted.getChildrenByName("anim");
    EXPECT_EQ(anim->className(), "native::NativeMovieClip");
    EXPECT_EQ(anim->totalFrames(), 3);
    // The clip was left on its 6 x 6 frame, so a width of 10 proves that it was rewound before
    // being measured.
    EXPECT_EQ(anim->width(), 10) << "the clip was sent to its first frame";
    auto ok = converted.getChildrenByName("ok");
    EXPECT_EQ(ok->type(), VirtualDisplayObject::KIND_BUTTON);
    EXPECT_EQ(ok->className(), "native::SimpleButton");
    EXPECT_FALSE(ok->object().contains("ch"));
    EXPECT_FALSE(ok->object().contains("nf"));

    // A wrapper over the shipped form of the record reads the same.
    auto shipped = VirtualDisplayObject::cloneByObject(std::make_shared<const Record>(Record::parse(converted.object().dump())));
    // The converted record goes through text and back, and must then equal the first one exactly,
    // numbers included.
    EXPECT_EQ(shipped->object(), converted.object());
    EXPECT_EQ(shipped->childrens().size(), 3u);
}

namespace {

using NodePtr = std::shared_ptr<native::NativeDisplayObject>;

// Every key of both records, compared one by one (records in lists too), so a failure
// names the key.
void expectSameRecord(const Record& actual, const Record& expected, const std::string& path = "") {
    // Recursion ends here for plain values. Lists of equal length are still compared item by item,
    // while a difference in type or length is reported as a whole.
    if (!actual.is_object() || !expected.is_object()) {
        if (actual.is_array() && expected.is_array() && actual.size() == expected.size()) {
            for (std::size_t i = 0; i < actual.size(); ++i)
                expectSameRecord(actual[i], expected[i], path + "[" + std::to_string(i) + "]");
            return;
        }
        EXPECT_EQ(actual, expected) << path;
        return;
    }
    for (const auto& [key, value] : expected.items()) {
        if (!actual.contains(key)) {
            ADD_FAILURE() << path << "." << key << " is missing";
            // Going on would read a key that a constant record does not hold, so the comparison
            // moves to the next key.
            continue;
        }
        // Parameters are free-form data and are compared as one value, so a difference inside them
        // is reported under `.pr` with both sides printed.
        if (key == "pr") {
            EXPECT_EQ(actual[key], value) << path << ".pr";
        } else {
            expectSameRecord(actual[key], value, path + "." + key);
        }
    }
    // The first loop sees just the expected keys; this second pass finds those that the converter
    // wrote in excess.
    for (const auto& [key, value] : actual.items()) {
        if (!expected.contains(key)) ADD_FAILURE() << path << "." << key << " is not expected: " << value;
    }
}

// The colour 0x12AB34 appears as 1223476 in the expected records, and the 120 x 40 box at (5, 6)
// reappears in their sizes and positions.
std::shared_ptr<native::NativeTextField> textField(const char* name, const char* text, pyrel::HAlign align) {
    auto field = std::make_shared<native::NativeTextField>(120, 40, "Blocks", 24, 0x12AB34);
    field->setName(name);
    field->setText(text);
    field->setAlign(align);
    field->setPosition(5, 6);
    return field;
}

// A 4 x 4 bitmap at the origin: it enlarges its parent's box to at least 4 x 4 even where the
// parent's record lists no children.
NodePtr namedChild(const char* name) {
    auto child = std::make_shared<native::Bitmap>(pixels(4, 4));
    child->setName(name);
    return child;
}

// The element comes from a function so that it is built inside the running test and not while the
// cases are being registered.
struct ConversionCase {
    std::string what;
    std::function<NodePtr()> make;
    const char* record;
};

class LiveSymbolConversion : public testing::TestWithParam<ConversionCase> {};

}  // namespace

TEST_P(LiveSymbolConversion, WritesEveryKeyOfTheElementsKind) {
    // The pointer keeps the element alive during the conversion, which takes it by reference.
    NodePtr element = GetParam().make();
    expectSameRecord(VirtualDisplayObject::convert(*element), Record::parse(GetParam().record));
}

// Each case pairs an element with the full record expected for it. Keys depend on the kind: text
// fields carry font keys, clips carry `nf`, `pr` and `ch`, and a bitmap has none of these.
INSTANTIATE_TEST_SUITE_P(
    Elements, LiveSymbolConversion,
    testing::Values(
        ConversionCase{"text field",
                       [] { return textField("score", "Score", pyrel::HAlign::RIGHT); },
                       R"({"x": 5, "y": 6, "dxX": 5, "dyY": 6, "w": 120, "h": 40, "sx": 1, "sy": 1, "r": 0,
                           "cl": "native::NativeTextField", "n": "score", "t": 2, "fn": "Blocks", "fs": 24,
                           "fc": 1223476, "fa": "right", "txt": "Score", "ff": []})"},
        ConversionCase{"empty scaled text field keeps its box",
                       [] {
                           // The field's box counts and not its glyphs: with no text at all the
                           // width is still 120 * 0.5 = 60.
                           auto field = textField("blank", "", pyrel::HAlign::CENTER);
                           field->setScaleX(0.5);
                           return field;
                       },
                       R"({"x": 5, "y": 6, "dxX": 5, "dyY": 6, "w": 60, "h": 40, "sx": 0.5, "sy": 1, "r": 0,
                           "cl": "native::NativeTextField", "n": "blank", "t": 2, "fn": "Blocks", "fs": 24,
                           "fc": 1223476, "fa": "center", "txt": "", "ff": []})"},
        ConversionCase{"clip with a params object records it and no children",
                       [] {
                           auto clip = std::make_shared<native::NativeMovieClip>(
                               std::vector<std::shared_ptr<native::BitmapData>>{pixels(10, 10), pixels(6, 6)});
                           clip->setName("coin");
                           // Having parameters makes the clip a leaf in the record: `ch` stays
                           // empty although a child is added next.
                           clip->setProperty("params", {{"speed", 3}, {"loop", true}});
                           clip->addChild(namedChild("inner"));
                           return clip;
                       },
                       R"({"x": 0, "y": 0, "dxX": 0, "dyY": 0, "w": 10, "h": 10, "sx": 1, "sy": 1, "r": 0,
                           "cl": "native::NativeMovieClip", "n": "coin", "t": 0, "nf": 2,
                           "pr": {"speed": 3, "loop": true}, "ch": []})"},
        ConversionCase{"clip with a class name property",
                       [] {
                           auto clip = std::make_shared<native::Sprite>();
                           clip->setName("star");
                           // The property goes into `pr` and leaves `cl` as the native class. It
                           // also keeps "inner" out of `ch`, yet the 4 x 4 size is still measured
                           // from that child.
                           clip->setProperty("className", "AssetStar");
                           clip->addChild(namedChild("inner"));
                           return clip;
                       },
                       R"({"x": 0, "y": 0, "dxX": 0, "dyY": 0, "w": 4, "h": 4, "sx": 1, "sy": 1, "r": 0,
                           "cl": "native::Sprite", "n": "star", "t": 0, "nf": 1,
                           "pr": {"className": "AssetStar"}, "ch": []})"},
        ConversionCase{"clip with params, a class name and other properties",
                       [] {
                           auto clip = std::make_shared<native::Sprite>();
                           clip->setName("gift");
                           // The keys inside `params` and the clip's other properties end up side
                           // by side in one flat `pr` object.
                           clip->setProperty("params", {{"amount", 1}});
                           clip->setProperty("className", "AssetGift");
                           clip->setProperty("value", 7);
                           clip->setProperty("label", "free");
                           return clip;
                       },
                       R"({"x": 0, "y": 0, "dxX": 0, "dyY": 0, "w": 0, "h": 0, "sx": 1, "sy": 1, "r": 0,
                           "cl": "native::Sprite", "n": "gift", "t": 0, "nf": 1,
                           "pr": {"amount": 1, "className": "AssetGift", "value": 7, "label": "free"}, "ch": []})"},
        ConversionCase{"params that are not an object and an empty class name are no parameters",
                       [] {
                           auto clip = std::make_shared<native::Sprite>();
                           clip->setName("plain");
                           // Neither value counts as a parameter, so `pr` is empty and the clip is
                           // no leaf: its child is recorded, unlike in the cases above.
                           clip->setProperty("params", 5);
                           clip->setProperty("className", "");
                           clip->addChild(namedChild("inner"));
                           return clip;
                       },
                       R"({"x": 0, "y": 0, "dxX": 0, "dyY": 0, "w": 4, "h": 4, "sx": 1, "sy": 1, "r": 0,
                           "cl": "native::Sprite", "n": "plain", "t": 0, "nf": 1, "pr": {}, "ch": [
                             {"x": 0, "y": 0, "dxX": 0, "dyY": 0, "w": 4, "h": 4, "sx": 1, "sy": 1, "r": 0,
                              "cl": "native::Bitmap", "n": "inner", "t": 0}]})"},
        ConversionCase{"nested: a text child and an unnamed child with a class name are recorded",
                       [] {
                           auto root = std::make_shared<native::Sprite>();
                           auto group = std::make_shared<native::Sprite>();
                           group->setName("form");
                           group->setPosition(100, 200);
                           // The text spans 5 to 125 across and 6 to 46 down. Children at the
                           // group's origin stretch the box back to 0, which gives 125 x 46 and
                           // offsets equal to the group's position.
                           group->addChild(textField("title", "Hi", pyrel::HAlign::LEFT));
                           auto star = std::make_shared<native::Sprite>();
                           // The class name is enough to have this unnamed child recorded, under
                           // the placeholder name. The two children added after it have neither a
                           // name of their own nor a class name, and are dropped.
                           star->setProperty("className", "AssetStar");
                           group->addChild(star);
                           group->addChild(std::make_shared<native::NativeMovieClip>());
                           auto automatic = namedChild("instance4");
                           group->addChild(automatic);
                           root->addChild(group);
                           return root;
                       },
                       R"({"x": 0, "y": 0, "dxX": 100, "dyY": 200, "w": 125, "h": 46, "sx": 1, "sy": 1, "r": 0,
                           "cl": "native::Sprite", "n": "instance1", "t": 0, "nf": 1, "pr": {}, "ch": [
                             {"x": 100, "y": 200, "dxX": 100, "dyY": 200, "w": 125, "h": 46, "sx": 1, "sy": 1,
                              "r": 0, "cl": "native::Sprite", "n": "form", "t": 0, "nf": 1, "pr": {}, "ch": [
                                {"x": 5, "y": 6, "dxX": 5, "dyY": 6, "w": 120, "h": 40, "sx": 1, "sy": 1, "r": 0,
                                 "cl": "native::NativeTextField", "n": "title", "t": 2, "fn": "Blocks", "fs": 24,
                                 "fc": 1223476, "fa": "left", "txt": "Hi", "ff": []},
                                {"x": 0, "y": 0, "dxX": 0, "dyY": 0, "w": 0, "h": 0, "sx": 1, "sy": 1, "r": 0,
                                 "cl": "native::Sprite", "n": "instance1", "t": 0, "nf": 1,
                                 "pr": {"className": "AssetStar"}, "ch": []}]}]})"}),
    [](const testing::TestParamInfo<ConversionCase>& info) { return test::caseName(info.param.what); });

namespace {

// Any word other than "left" and "right" counts as centred.
pyrel::HAlign alignOf(const std::string& word) {
    if (word == "left") return pyrel::HAlign::LEFT;
    if (word == "right") return pyrel::HAlign::RIGHT;
    return pyrel::HAlign::CENTER;
}

// The live elements a record describes, as a symbol's factory would build them: text
// fields of its box and settings, clips of `nf` frames of its size, containers of its
// children, parameters set as the clip's `params` property.
NodePtr liveFrom(const Record& record) {
    // Recorded sizes include the scale, so the scales are read first and must not be zero: the
    // title's width of 200 at scale 2 needs a field 100 wide.
    const double scaleX = record["sx"], scaleY = record["sy"];
    const std::string className = record["cl"];
    NodePtr node;
    if (record["t"] == VirtualDisplayObject::KIND_TEXT) {
        auto field = std::make_shared<native::NativeTextField>(
            record["w"].get<double>() / scaleX, record["h"].get<double>() / scaleY, record["fn"], record["fs"],
            record["fc"]);
        field->setAlign(alignOf(record["fa"]));
        field->setText(record["txt"]);
        node = field;
    } else if (className == "native::NativeMovieClip") {
        std::vector<std::shared_ptr<native::BitmapData>> frames;
        // Frames take the recorded size undivided, so a clip's record has to have a scale of 1 if
        // it is to convert back to the same size.
        for (int i = 0; i < record["nf"]; ++i) frames.push_back(pixels(record["w"], record["h"]));
        node = std::make_shared<native::NativeMovieClip>(frames);
    } else {
        node = std::make_shared<native::Sprite>();
    }
    // A native class name is what conversion reports for an element without a symbol name, so just
    // the other names need to be set.
    if (!className.starts_with("native::")) node->setSymbolName(className);
    // "instance1" stands for an unnamed element; leaving the name unset lets the converter write
    // it again.
    if (record["n"] != "instance1") node->setName(record["n"]);
    // The offsets `dxX` and `dyY` are not read here, since they must come out of the layout.
    // Rotation is not applied either, so records given to this function need `r` to be 0.
    node->setPosition(record["x"], record["y"]);
    node->setScaleX(scaleX);
    node->setScaleY(scaleY);
    if (record.contains("pr") && !record["pr"].empty()) node->setProperty("params", record["pr"]);
    // Text records have no `ch`, for which the empty array stands in and ends the recursion.
    for (const Record& child : record.value("ch", Record::array())) node->addChild(liveFrom(child));
    return node;
}

}  // namespace

TEST(VirtualDisplayObject, ARecordBuiltIntoLiveElementsConvertsBackToItself) {
    // The outer box has to agree with the children. They span from 4 (the count inside the form)
    // to 210 (the title) across, which is 206, and from 20 to 100 + 5 + 20 = 125 down, which is
    // 105.
    const Record record = Record::parse(R"({
        "x": 0, "y": 0, "dxX": 4, "dyY": 20, "w": 206, "h": 105, "sx": 1, "sy": 1, "r": 0,
        "cl": "AssetResult", "n": "instance1", "t": 0, "nf": 1, "pr": {}, "ch": [
          {"x": 10, "y": 20, "dxX": 10, "dyY": 20, "w": 200, "h": 30, "sx": 2, "sy": 1, "r": 0,
           "cl": "native::NativeTextField", "n": "title", "t": 2, "fn": "Blocks", "fs": 30, "fc": 255,
           "fa": "right", "txt": "WIN", "ff": []},
          {"x": 40, "y": 80, "dxX": 40, "dyY": 80, "w": 16, "h": 16, "sx": 1, "sy": 1, "r": 0,
           "cl": "native::NativeMovieClip", "n": "coins", "t": 0, "nf": 3,
           "pr": {"speed": 2, "className": "AssetCoin"}, "ch": []},
          {"x": 0, "y": 100, "dxX": 4, "dyY": 105, "w": 50, "h": 20, "sx": 1, "sy": 1, "r": 0,
           "cl": "native::Sprite", "n": "form", "t": 0, "nf": 1, "pr": {}, "ch": [
             {"x": 4, "y": 5, "dxX": 4, "dyY": 5, "w": 50, "h": 20, "sx": 1, "sy": 1, "r": 0,
              "cl": "native::NativeTextField", "n": "count", "t": 2, "fn": "Blocks", "fs": 18,
              "fc": 16777215, "fa": "center", "txt": "x3", "ff": []}]}]})");
    NodePtr live = liveFrom(record);
    expectSameRecord(VirtualDisplayObject::convert(*live), record);
}
