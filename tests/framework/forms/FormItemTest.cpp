/*
 * Turns small XML snippets into FormItem objects and checks what their getters return. The tests
 * give either the children of one item to item() or a whole run of elements to items(), and item()
 * itself goes through items(). That helper wraps the snippet in a complete forms document and asks
 * FormStructure for its form "f". A change to form lookup or item collection can therefore fail
 * these tests as well as a change to FormItem.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "framework/forms/FormStructure.hpp"

using ambrix::FormItem;
using ambrix::FormStructure;

namespace {

// The parser keeps comment nodes, so they sit between the elements. A failed parse prints the text
// but does not stop the test.
std::vector<FormItem> items(const std::string& structure) {
    auto document = std::make_shared<pugi::xml_document>();
    std::string text = "<forms><form><name>f</name><structure>" + structure + "</structure></form></forms>";
    EXPECT_TRUE(document->load_string(text.c_str(), pugi::parse_default | pugi::parse_comments)) << text;
    return FormStructure("f", document).structure();
}

// The children must be well formed and leave exactly one item, because front() needs a list that
// is not empty.
FormItem item(const std::string& children) {
    auto list = items("<item><name>e</name>" + children + "</item>");
    EXPECT_EQ(list.size(), 1u);
    return list.front();
}

TEST(FormItem, AnItemWithOnlyANameHasTheDefaults) {
    FormItem bare = item("");
    EXPECT_EQ(bare.name(), "e");
    EXPECT_FALSE(bare.below());
    EXPECT_EQ(bare.top(), std::nullopt);
    EXPECT_EQ(bare.bottom(), std::nullopt);
    EXPECT_EQ(bare.left(), std::nullopt);
    EXPECT_EQ(bare.right(), std::nullopt);
    EXPECT_EQ(bare.framerate(), 12);
    EXPECT_EQ(bare.sound(), "");
    EXPECT_EQ(bare.caption(), "");
    EXPECT_EQ(bare.fontName(), std::nullopt);
    EXPECT_EQ(bare.fontSize(), std::nullopt);
    EXPECT_EQ(bare.fontColor(), std::nullopt);
    EXPECT_EQ(bare.fontAlign(), std::nullopt);
    EXPECT_FALSE(bare.uppercase());
}

// The left value 0 must come back as a present 0, not as nullopt. The blanks around "click" are
// dropped, and the hex colour reads as the number 16711680.
TEST(FormItem, ReadsEveryValueGiven) {
    FormItem full = item(R"(
        <below>2</below><top>-4.5</top><bottom>10</bottom><left>0</left><right>+3</right>
        <framerate>24</framerate><sound> click </sound><caption>PLAY</caption>
        <font><name>Main</name><size>32</size><color>0xFF0000</color><align>left</align><uppercase>1</uppercase></font>)");
    EXPECT_TRUE(full.below());
    EXPECT_EQ(full.top(), -4.5);
    EXPECT_EQ(full.bottom(), 10);
    EXPECT_EQ(full.left(), 0);
    EXPECT_EQ(full.right(), 3);
    EXPECT_EQ(full.framerate(), 24);
    EXPECT_EQ(full.sound(), "click");
    EXPECT_EQ(full.caption(), "PLAY");
    EXPECT_EQ(full.fontName(), "Main");
    EXPECT_EQ(full.fontSize(), 32);
    EXPECT_EQ(full.fontColor(), 0xFF0000);
    EXPECT_EQ(full.fontAlign(), "left");
    EXPECT_TRUE(full.uppercase());
}

// A value is read whole or not at all: "5px" gives nullopt rather than 5. A blank font name is
// absent too, while a missing caption or sound is an empty string.
TEST(FormItem, ValuesThatAreNotNumbersCountAsAbsent) {
    FormItem odd = item("<top>high</top><bottom/><left>#1</left><right>5px</right>"
                        "<font><name> </name><size>big</size><color>#FFFFFF</color><align/><uppercase>yes</uppercase></font>");
    EXPECT_EQ(odd.top(), std::nullopt);
    EXPECT_EQ(odd.bottom(), std::nullopt);
    EXPECT_EQ(odd.left(), std::nullopt);
    EXPECT_EQ(odd.right(), std::nullopt);
    EXPECT_EQ(odd.fontName(), std::nullopt);
    EXPECT_EQ(odd.fontSize(), std::nullopt);
    EXPECT_EQ(odd.fontColor(), std::nullopt);
    EXPECT_EQ(odd.fontAlign(), std::nullopt);
    EXPECT_FALSE(odd.uppercase());
}

TEST(FormItem, FramerateIsTwelveUnlessAPositiveNumber) {
    for (const char* rate : {"0", "-5", "fast", ""}) {
        EXPECT_EQ(item(std::string("<framerate>") + rate + "</framerate>").framerate(), 12) << rate;
    }
    // The limit is zero, not one, so a rate below one frame is kept.
    EXPECT_EQ(item("<framerate>0.5</framerate>").framerate(), 0.5);
}

TEST(FormItem, AnActionChangesNothing) {
    auto list = items("<item><name>play</name><top>5</top><caption>GO</caption><action>start</action></item>"
                      "<item><name>play</name><top>5</top><caption>GO</caption></item>");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name(), list[1].name());
    EXPECT_EQ(list[0].top(), list[1].top());
    EXPECT_EQ(list[0].caption(), list[1].caption());
    EXPECT_EQ(list[0].below(), list[1].below());
}

// Only direct children of the structure count, so "nested" inside the group is left out.
TEST(FormItem, ItemsKeepDocumentOrderAndSkipOtherElements) {
    auto list = items("<item><name>a</name></item><!-- gap --><group><item><name>nested</name></item></group>"
                      "<item><name>b</name></item><item><name>c</name></item>");
    std::vector<std::string> names;
    for (const FormItem& entry : list) names.push_back(entry.name());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
