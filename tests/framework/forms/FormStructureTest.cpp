/*
 * Checks how FormStructure finds one form by name in a parsed document, and which form
 * FormsDocument picks as the start form. The helpers wrap form markup in a forms root, and
 * record() builds the FormStructure that most tests then query. The popup and start form rules are
 * tables, where a row holds markup with its expected result and runs as a test of its own. One
 * test drops the document and its FormStructure to check that the items still work.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "framework/forms/FormStructure.hpp"
#include "framework/forms/FormsDocument.hpp"

using ambrix::FormItem;
using ambrix::FormStructure;

namespace {

// Comments are kept in the tree, the harder case for the readers.
std::shared_ptr<const pugi::xml_document> forms(const std::string& body) {
    auto document = std::make_shared<pugi::xml_document>();
    std::string text = "<forms>" + body + "</forms>";
    EXPECT_TRUE(document->load_string(text.c_str(), pugi::parse_default | pugi::parse_comments)) << text;
    return document;
}

// The document is made for this call alone, so after it returns the test has no pointer of its own
// to it.
FormStructure record(const std::string& name, const std::string& body) { return FormStructure(name, forms(body)); }

// The name "p" must match the one that the popup test asks record() for.
std::string popupForm(const std::string& children) { return "<form><name>p</name>" + children + "</form>"; }

// Blanks and comments are placed inside the values on purpose. The name, class and gate have to be
// trimmed and freed of comments before they equal the plain texts the test expects.
const char* kFullForm = R"(
  <!-- the main menu -->
  <form>
    <name> menu </name>
    <default>1</default>
    <class>
      game.forms.MenuForm <!-- its class -->
    </class>
    <asset>layouts.menu</asset>
    <gate> GateFade </gate>
    <music>theme</music>
    <popup>0</popup>
    <structure>
      <!-- drawn first -->
      <item><name>background</name><below>1</below></item>
      <item><name>play</name><action>go</action></item>
    </structure>
  </form>)";

TEST(FormStructure, ReadsEveryPropertyOfTheNamedForm) {
    FormStructure menu = record("menu", kFullForm);
    EXPECT_EQ(menu.requestedName(), "menu");
    EXPECT_TRUE(menu.found());
    EXPECT_EQ(menu.name(), "menu");
    EXPECT_EQ(menu.mainClass(), "game.forms.MenuForm");
    EXPECT_EQ(menu.asset(), "layouts.menu");
    EXPECT_EQ(menu.gate(), "GateFade");
    EXPECT_EQ(menu.music(), "theme");
    EXPECT_FALSE(menu.popup());
    // The form gives neither of these two values, so the defaults are read here: half opacity and
    // colour 0.
    EXPECT_EQ(menu.popup_bg_alpha(), 0.5);
    EXPECT_EQ(menu.popup_bg_color(), 0);
    std::vector<FormItem> items = menu.structure();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].name(), "background");
    EXPECT_TRUE(items[0].below());
    EXPECT_EQ(items[1].name(), "play");
    EXPECT_FALSE(items[1].below());
}

// "Menu" fails against "menu", so names are matched by case. requestedName() still returns what
// was asked for, while name() stays empty because it comes from the form found.
TEST(FormStructure, ANameThatMatchesNoFormGivesTheDefaults) {
    for (const char* missing : {"", "Menu", "nothing"}) {
        SCOPED_TRACE(missing);
        FormStructure none = record(missing, kFullForm);
        EXPECT_EQ(none.requestedName(), missing);
        EXPECT_FALSE(none.found());
        EXPECT_EQ(none.name(), "");
        EXPECT_EQ(none.mainClass(), "");
        EXPECT_EQ(none.asset(), "");
        EXPECT_EQ(none.gate(), "");
        EXPECT_EQ(none.music(), "");
        EXPECT_FALSE(none.popup());
        EXPECT_EQ(none.popup_bg_alpha(), 0.5);
        EXPECT_EQ(none.popup_bg_color(), 0);
        EXPECT_TRUE(none.structure().empty());
    }
    // A null document and one without a root are both accepted and read like a form that was not
    // found.
    EXPECT_EQ(FormStructure("menu", nullptr).name(), "");
    EXPECT_EQ(FormStructure("menu", std::make_shared<pugi::xml_document>()).popup_bg_alpha(), 0.5);
}

TEST(FormStructure, OnlyFormsUnderTheFormsRootCount) {
    auto document = std::make_shared<pugi::xml_document>();
    ASSERT_TRUE(document->load_string("<screens><form><name>menu</name><class>c</class></form></screens>"));
    EXPECT_EQ(FormStructure("menu", document).mainClass(), "");
}

// The popup check shows that values of the second "menu" are not mixed into the first: its popup
// of 1 must not appear.
TEST(FormStructure, OfDuplicatedNamesTheFirstWins) {
    FormStructure menu = record("menu", "<form><name>other</name><class>o</class></form>"
                                        "<form><name>menu</name><class>first</class></form>"
                                        "<form><name>menu</name><class>second</class><popup>1</popup></form>");
    EXPECT_EQ(menu.mainClass(), "first");
    EXPECT_FALSE(menu.popup());
}

// The three expected values are compared in each row, so a row that sets only one of them also
// checks the defaults of the other two.
struct PopupCase {
    const char* label;
    std::string children;
    bool popup;
    double alpha;
    double color;
};

// Popup is true for a number other than zero, so 2 counts and "yes" does not. AlphaZero guards
// against taking a given 0 for a missing value, which would yield 0.5. Colours may be hex or
// decimal: 0xFFFFFF is 16777215, while "#FFFFFF" is no number and falls back to 0. Doubles are
// compared exactly.
const PopupCase kPopupCases[] = {
    {"PopupTwo", "<popup>2</popup>", true, 0.5, 0},
    {"PopupOne", "<popup> 1 </popup>", true, 0.5, 0},
    {"PopupWord", "<popup>yes</popup>", false, 0.5, 0},
    {"PopupEmpty", "<popup/>", false, 0.5, 0},
    {"AlphaZero", "<popup>1</popup><popup_bg_alpha>0</popup_bg_alpha>", true, 0, 0},
    {"AlphaFraction", "<popup_bg_alpha>0.8</popup_bg_alpha>", false, 0.8, 0},
    {"AlphaEmpty", "<popup_bg_alpha></popup_bg_alpha>", false, 0.5, 0},
    {"AlphaWord", "<popup_bg_alpha>half</popup_bg_alpha>", false, 0.5, 0},
    {"ColorHexWhite", "<popup_bg_color>0xFFFFFF</popup_bg_color>", false, 0.5, 16777215},
    {"ColorHexBlack", "<popup_bg_color>0x000000</popup_bg_color>", false, 0.5, 0},
    {"ColorDecimal", "<popup_bg_color>255</popup_bg_color>", false, 0.5, 255},
    {"ColorNumberSign", "<popup_bg_color>#FFFFFF</popup_bg_color>", false, 0.5, 0},
    {"ColorEmpty", "<popup_bg_color/>", false, 0.5, 0},
    {"CommentedValues", "<popup><!-- on -->1</popup><popup_bg_alpha> <!-- dim --> 0.25 </popup_bg_alpha>", true, 0.25, 0},
};

class FormStructurePopup : public testing::TestWithParam<PopupCase> {};

TEST_P(FormStructurePopup, ReadsThePopupValues) {
    FormStructure popup = record("p", popupForm(GetParam().children));
    EXPECT_EQ(popup.popup(), GetParam().popup);
    EXPECT_EQ(popup.popup_bg_alpha(), GetParam().alpha);
    EXPECT_EQ(popup.popup_bg_color(), GetParam().color);
}

// The label becomes part of the test name, so labels must be unique and use only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Values, FormStructurePopup, testing::ValuesIn(kPopupCases),
                         [](const testing::TestParamInfo<PopupCase>& info) { return std::string(info.param.label); });

TEST(FormStructure, KeepsTheDocumentAliveForItselfAndItsItems) {
    std::vector<FormItem> items;
    {
        // The inner scope ends the life of this object and of the temporary pointer from forms().
        // After it only the items can keep the document alive, and name() below reads through
        // them.
        FormStructure menu("menu", forms(kFullForm));
        items = menu.structure();
    }
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].name(), "play");
}

struct StartCase {
    const char* label;
    std::string body;
    // Empty when no form is marked as the start form.
    std::optional<std::string> start;
};

// The mark is compared as text after trimming, so "01" and "1.0" do not count although both equal
// one as numbers. This differs from popup, which is read as a number. With two marked forms the
// first in document order wins.
const StartCase kStartCases[] = {
    {"MarkedForm", "<form><name>a</name></form><form><name>b</name><default>1</default></form>", "b"},
    {"LeadingZeroDoesNotMark",
     "<form><name>a</name><default>01</default></form><form><name>b</name><default>1</default></form>", "b"},
    {"AsTextNotAsNumber", "<form><name>a</name><default>1.0</default></form>", std::nullopt},
    {"FirstOfTwoMarked",
     "<form><name>a</name><default>1</default></form><form><name>b</name><default>1</default></form>", "a"},
    {"MarkWithWhiteSpaceAndComment", "<form><name> a </name><default> 1 <!-- start --></default></form>", "a"},
    {"NoneMarked", "<form><name>a</name><default>0</default></form><form><name>b</name></form>", std::nullopt},
    {"NoForms", "", std::nullopt},
};

class FormsStartScreen : public testing::TestWithParam<StartCase> {};

TEST_P(FormsStartScreen, IsTheFirstFormMarkedOne) {
    // The temporary document lives until the end of this full expression, so the result is
    // compared while the document still exists.
    EXPECT_EQ(ambrix::FormsDocument::startFormName(*forms(GetParam().body)), GetParam().start);
}

INSTANTIATE_TEST_SUITE_P(Document, FormsStartScreen, testing::ValuesIn(kStartCases),
                         [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.label); });

}  // namespace
