#include "framework/depositary/VirtualDisplayObject.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/native/Bitmap.hpp"
#include "platform/native/NativeMovieClip.hpp"
#include "platform/native/SimpleButton.hpp"
#include "platform/native/Symbols.hpp"

using ambrix::DropShadowFilterDescription;
using ambrix::GlowFilterDescription;
using ambrix::VirtualDisplayObject;
using Record = VirtualDisplayObject::Record;

namespace {

std::shared_ptr<const Record> description(const char* text) { return std::make_shared<const Record>(Record::parse(text)); }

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
    EXPECT_TRUE(std::isnan(root->totalFrames()));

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
    ASSERT_EQ(root->childrens().size(), 1u);
    EXPECT_EQ(root->childrens()[0]->name(), "inner");

    VirtualDisplayObject empty;
    EXPECT_TRUE(empty.object().empty());
    EXPECT_EQ(empty.x(), 0);
    EXPECT_EQ(empty.name(), "");
    EXPECT_TRUE(empty.childrens().empty());
}

TEST(VirtualDisplayObject, TextSettingsAndFiltersOfATextField) {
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
    EXPECT_EQ(field->fontColor(), 0xFFFFFF);
    EXPECT_EQ(field->fontAlign(), "center");
    EXPECT_EQ(field->text(), "PLAY");

    auto filters = field->fontFilters();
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

    EXPECT_TRUE(VirtualDisplayObject::cloneByObject(description(R"({"t": 2})"))->fontFilters().empty());
}

TEST(VirtualDisplayObject, ConvertsALiveSymbol) {
    native::Symbols::instance().registerSymbol("AssetItem", [] {
        auto root = std::make_shared<native::Sprite>();
        root->setPosition(30, 40);
        root->setScaleX(2);
        root->setRotation(std::numbers::pi / 2);

        auto hint = std::make_shared<native::Bitmap>(pixels(50, 20));
        hint->setName("hint");
        hint->setPosition(-5, -7);
        root->addChild(hint);

        auto clip = std::make_shared<native::NativeMovieClip>(
            std::vector<std::shared_ptr<native::BitmapData>>{pixels(10, 10), pixels(6, 6), pixels(8, 8)});
        clip->setName("anim");
        clip->setPosition(3, 4);
        clip->gotoAndStop(2);
        root->addChild(clip);

        auto unnamed = std::make_shared<native::NativeMovieClip>();
        root->addChild(unnamed);
        auto automatic = std::make_shared<native::Sprite>();
        automatic->setName("instance7");
        root->addChild(automatic);

        auto button = std::make_shared<native::SimpleButton>(pixels(20, 10), nullptr);
        button->setName("ok");
        button->addChild(std::make_shared<native::Bitmap>(pixels(4, 4)));
        root->addChild(button);
        return root;
    });
    auto element = native::Symbols::instance().create("AssetItem");
    VirtualDisplayObject converted(*element);

    EXPECT_EQ(converted.className(), "AssetItem");
    EXPECT_EQ(converted.name(), "instance1");
    EXPECT_EQ(converted.type(), 0u);
    EXPECT_EQ(converted.x(), 30);
    EXPECT_EQ(converted.dxX(), 25) << "x plus the hint's left edge";
    EXPECT_EQ(converted.dyY(), 33);
    EXPECT_NEAR(converted.rotation(), 90, 1e-9);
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
    EXPECT_EQ(anim->width(), 10) << "the clip was sent to its first frame";
    auto ok = converted.getChildrenByName("ok");
    EXPECT_EQ(ok->type(), VirtualDisplayObject::KIND_BUTTON);
    EXPECT_EQ(ok->className(), "native::SimpleButton");
    EXPECT_FALSE(ok->object().contains("ch"));
    EXPECT_FALSE(ok->object().contains("nf"));

    // A wrapper over the shipped form of the record reads the same.
    auto shipped = VirtualDisplayObject::cloneByObject(std::make_shared<const Record>(Record::parse(converted.object().dump())));
    EXPECT_EQ(shipped->object(), converted.object());
    EXPECT_EQ(shipped->childrens().size(), 3u);
}
