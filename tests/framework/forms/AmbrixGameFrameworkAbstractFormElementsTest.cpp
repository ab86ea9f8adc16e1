/*
 * Builds screens from a small made-up atlas and layout, then checks which elements come out, where
 * they sit and how they react to touches. The fixture's start() brings up the framework with an
 * art store and a sound store, and open() turns item XML into a screen on a GPU layer and collects
 * the values of its form actions. start() has to run before open(), since it sets the renderer and
 * the layer that open() and the taps use. The browser fixture calls start() with another player
 * type and a smaller stage, and clicks through the native stage instead of the GPU one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "framework/core/AmbrixGameFrameworkLocalisation.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/depositary/AmbrixGameFrameworkAbstractAtlasDepositary.hpp"
#include "framework/depositary/AmbrixGameFrameworkAbstractMediaDepositary.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "framework/depositary/VirtualDisplayObject.hpp"
#include "framework/forms/AmbrixGameFrameworkAbstractForm.hpp"
#include "framework/media/AmbrixGameFrameworkSound.hpp"
#include "framework/ui/AmbrixGameMultilanguageButton.hpp"
#include "framework/ui/AmbrixGameMultilanguageTextField.hpp"
#include "platform/audio/SoundBuffer.hpp"
#include "platform/classes/Classes.hpp"
#include "platform/loop/Runtime.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/ScriptedHttpClient.hpp"
#include "tests/support/TraceCapture.hpp"

using ambrix::AmbrixGameFramework;
using ambrix::AmbrixGameFrameworkAbstractForm;
using AtlasStore = ambrix::AmbrixGameFrameworkAbstractAtlasDepositary;
using MediaStore = ambrix::AmbrixGameFrameworkAbstractMediaDepositary;
using pyrel::TouchPhase;

namespace {

// Every region of the art is 100 x 40; "BtnPair" and "Clip" have several frames.
constexpr int REGION_WIDTH = 100;
constexpr int REGION_HEIGHT = 40;
// The position in this list decides the place in the atlas page: region i starts at x = 100 * i,
// so "Clip_0" at index 3 starts at 300. Names ending in "_0", "_1" and so on are the frames of one
// class name.
const std::vector<std::string> REGIONS = {"BtnSingle", "BtnPair_0", "BtnPair_1", "Clip_0", "Clip_1", "Clip_2", "Pic"};
constexpr const char* CLICK_SOUND = "SndClick";

// The part of a record that is common to the elements, at scale 1. In this layout kind 2 is used
// for text fields, 1 for buttons and 0 for clips and images; the caller adds the keys its kind
// needs.
nlohmann::json element(const char* name, int kind, const char* className, double x, double y) {
    return {{"n", name}, {"t", kind}, {"cl", className}, {"dxX", x}, {"dyY", y}, {"sx", 1}, {"sy", 1}};
}

// The screen's layout: a "form" record at (0, 0) with one child of every kind.
nlohmann::json layout() {
    nlohmann::json title = element("title", 2, "", 0, 0);
    // The two carriage returns at the end of the text are there to be dropped: the font test
    // expects no trace of them on screen.
    title.update({{"w", 300}, {"h", 50}, {"fn", "Record Font"}, {"fs", 20}, {"fc", 0x112233}, {"fa", "left"},
                  {"txt", "Play\r\r"}});
    nlohmann::json label = element("label", 2, "", 0, 60);
    // The empty alignment is a case of its own, which the font test expects to come out as
    // centred.
    label.update({{"w", 100}, {"h", 20}, {"fn", "Record Font"}, {"fs", 12}, {"fc", 0}, {"fa", ""}, {"txt", "Seconds"}});
    nlohmann::json spinner = element("spinner", 0, "Clip", 0, 500);
    // The frame count "nf" separates clips from images. This child has 3 and becomes a clip;
    // "still" uses the same art with 1 and becomes an image, as does "logo", which has no count.
    spinner["nf"] = 3;
    nlohmann::json still = element("still", 0, "Clip", 0, 600);
    still["nf"] = 1;
    // Both coordinates end in a half so that rounding shows: 10.5 becomes 11 and -0.5 becomes 0.
    nlohmann::json logo = element("logo", 0, "Pic", 10.5, -0.5);
    logo.update({{"sx", 1.5}, {"sy", 1.5}});
    // "play" and "cover" lie on the same spot, with "play" listed first, so a click there tells
    // which of two overlapping buttons wins. "broken" names art that no region provides.
    nlohmann::json form = {{"n", "form"}, {"x", 0}, {"y", 0}, {"sx", 1}, {"sy", 1},
                           {"ch", {title, label, element("play", 1, "BtnSingle", 100, 200),
                                   element("cover", 1, "BtnPair", 100, 200), element("shop", 1, "BtnPair", 100, 300),
                                   spinner, still, logo, element("broken", 1, "NoSuchArt", 0, 0)}}};
    return {{"AssetFormTest", {{"n", "instance1"}, {"cl", "AssetFormTest"}, {"ch", {form}}}}};
}

ambrix::DepositaryClass artStore() {
    // The store is made inside the factory, so each call builds a fresh one with its own atlas
    // text, page and layout.
    return {"art", [] {
                std::string xml = "<TextureAtlas>";
                for (std::size_t i = 0; i < REGIONS.size(); ++i)
                    xml += "<SubTexture name=\"" + REGIONS[i] + "\" x=\"" + std::to_string(REGION_WIDTH * i) +
                           "\" y=\"0\" width=\"100\" height=\"40\"/>";
                xml += "</TextureAtlas>";
                // Seven regions of 100 make a page 700 wide, and its buffer holds 700 * 40 * 4 =
                // 112000 bytes, four for each pixel. The width here has to agree with the offsets
                // written into the XML above.
                const int width = static_cast<int>(REGION_WIDTH * REGIONS.size());
                platform::Bitmap page{width, REGION_HEIGHT,
                                      std::vector<std::uint8_t>(static_cast<std::size_t>(width) * REGION_HEIGHT * 4, 200)};
                return std::make_shared<AtlasStore>("art", std::vector<AtlasStore::PageSource>{AtlasStore::PageSource::xml(xml)},
                                                    AtlasStore::PageImages::flat({AtlasStore::PageSource::image(page)}),
                                                    std::nullopt, std::vector<std::string>{}, layout());
            }};
}

// Sounds built into the application only.
ambrix::DepositaryClass soundStore() {
    return {"sounds", [] { return std::make_shared<MediaStore>("sounds"); }};
}

// Screens made through the base screen's own creation on the layout above, on a form
// layer of the GPU stage. The game is 768 x 1364; the default screen of 768 x 1284 cuts
// 40 design units off the top and the bottom (band 40 to 1324, left 0, right 768).
class ScreenElements : public testing::Test {
protected:
    // Brings up the framework for one test. Player type and stage size are parameters because they
    // decide between the desktop and the browser edition and how much of the design is visible.
    // Both are put in place before ini(), which is handed the stage.
    void start(const std::string& playerType = "Desktop", int screenWidth = 768, int screenHeight = 1284) {
        test::installScriptedHttp();
        auto& runtime = platform::Runtime::instance();
        platform::Identity identity = platform::Identity::desktop();
        identity.playerType = playerType;
        identity.screenWidth = screenWidth;
        identity.screenHeight = screenHeight;
        runtime.setIdentity(identity);
        runtime.nativeStage().setSize(screenWidth, screenHeight);
        // The sound is registered under the name that items give in their <sound> setting, as a
        // factory for a short mono buffer of constant samples.
        platform::Classes<const audio::SoundBuffer>::instance().add(CLICK_SOUND, [] {
            return audio::SoundBuffer::fromSamples(std::vector<float>(4410, 0.25f), 1, audio::SoundBuffer::RATE);
        });
        auto app = std::make_shared<pugi::xml_document>();
        app->load_string("<application><id>com.test.Screens</id><initialWindow><aspectRatio>portrait</aspectRatio>"
                         "</initialWindow></application>");
        auto forms = std::make_shared<pugi::xml_document>();
        forms->load_string("<forms/>");
        auto& core = AmbrixGameFramework::instance();
        // The default stage is as wide as the design, so the scale that leaves no border is 1 and
        // 1284 of the 1364 units are visible. The remaining 80 are split into 40 at the top and 40
        // at the bottom.
        core.setResolution({0, 0, 768, 1364});
        core.ini(runtime.nativeStageHandle(), "screens", "", "", app, forms, {artStore(), soundStore()}, {}, {}, 0,
                 false, ambrix::AmbrixGameFrameworkAddons::GAME_FULL, ambrix::AmbrixGameFrameworkAddons::SCALE_NO_BORDER);
        // The layout is looked up after ten frames, not straight after ini(). If it is not there
        // by then, the assertion below reports it before a screen is opened on a missing template.
        test::pumpFrames(10);
        ASSERT_NE(core.depositary().getVirtualDisplayObjectByName("AssetFormTest"), nullptr);
        // The tests compare whole log lines that begin with "system", so that category has to be
        // switched on.
        ambrix::AmbrixTraceModule::instance().enableCategory(ambrix::AmbrixTraceModule::SYSTEM);
        renderer = core.pyrel();
        ASSERT_NE(renderer, nullptr);
        layer = std::make_shared<pyrel::Sprite>();
        renderer->stage().addChild(layer);
    }

    // Wraps the items in a document with a single form and creates the screen from it. The caller
    // gets the screen itself, and the fixture records its actions in `heard` in the order they
    // arrive.
    std::shared_ptr<AmbrixGameFrameworkAbstractForm> open(const std::string& items) {
        auto forms = std::make_shared<pugi::xml_document>();
        const std::string text = "<forms><form><name>test</name><class>forms.TestScreen</class><asset>AssetFormTest</asset>"
                                 "<structure>" + items + "</structure></form></forms>";
        EXPECT_TRUE(forms->load_string(text.c_str())) << text;
        // The base screen is constructed directly, so the class name in the XML above does not
        // choose the type here.
        auto screen = std::make_shared<AmbrixGameFrameworkAbstractForm>();
        screen->create(layer, ambrix::FormStructure("test", forms));
        // The listener writes into the fixture, and its subscription is kept there too. An action
        // without a text value is recorded as "?", so it still shows up when the list is compared.
        actions.push_back(screen->addEventListener(ambrix::FrameworkEvents::FORM_ACTION, [this](const platform::Event& e) {
            heard.push_back(e.record().get<std::string>(AmbrixGameFrameworkAbstractForm::VALUE).value_or("?"));
        }));
        return screen;
    }

    // A tap on the GPU stage, in design units, one frame down and one frame up.
    void tapGpu(double x, double y) {
        renderer->stageTouch(1, TouchPhase::BEGAN, x, y);
        test::pumpFrames(1);
        renderer->stageTouch(1, TouchPhase::ENDED, x, y);
        test::pumpFrames(1);
    }

    pyrel::Renderer* renderer = nullptr;
    std::shared_ptr<pyrel::Sprite> layer;
    std::vector<platform::Subscription> actions;
    std::vector<std::string> heard;
};

std::string item(const std::string& name, const std::string& more = "") {
    return "<item><name>" + name + "</name>" + more + "</item>";
}

// A template because the screen's four lists hold different element types; the one thing needed of
// them is name().
template <class List>
bool holds(const List& list, const std::string& name) {
    for (const auto& element : list) {
        if (element->name() == name) return true;
    }
    return false;
}

struct Kind {
    const char* name;
    const char* element;
    const char* settings;
    const char* list;  // the one list the element lands in
    double fps;        // clips only
    bool touchable;
};

class ScreenElementKinds : public ScreenElements, public testing::WithParamInterface<Kind> {};

TEST_P(ScreenElementKinds, LandInTheirListAndTakeTouchesOnlyAsButtons) {
    start();
    const Kind& kind = GetParam();
    auto screen = open(item(kind.element, kind.settings));
    const std::string list = kind.list;
    // Comparing two booleans checks both directions at once: the element must be in its own list
    // and absent from the other three.
    EXPECT_EQ(holds(screen->formTextFields(), kind.element), list == "text");
    EXPECT_EQ(holds(screen->formButtons(), kind.element), list == "button");
    EXPECT_EQ(holds(screen->formMovies(), kind.element), list == "clip");
    EXPECT_EQ(holds(screen->formSprites(), kind.element), list == "image");
    // None of these items has a <below> setting, so they are all looked for in the upper
    // container.
    auto built = screen->formContainerAbove()->getChildByName(kind.element);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->touchable(), kind.touchable);
    if (list == "clip") {
        auto clip = screen->getFormMovieByName(kind.element);
        EXPECT_EQ(clip->fps(), kind.fps);
        // Three frames match both the "nf" of the record and the regions Clip_0 to Clip_2.
        EXPECT_EQ(clip->numFrames(), 3u);
        EXPECT_TRUE(clip->isPlaying());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layout, ScreenElementKinds,
    testing::Values(Kind{"TextField", "title", "", "text", 0, false}, Kind{"ButtonOfOneTexture", "play", "", "button", 0, true},
                    Kind{"ButtonOfTwoTextures", "shop", "", "button", 0, true},
                    Kind{"ClipAtTheDefaultRate", "spinner", "", "clip", 12, false},
                    Kind{"ClipAtItsFramerate", "spinner", "<framerate>22</framerate>", "clip", 22, false},
                    Kind{"OneFrameChildIsAnImageEvenWithAFramerate", "still", "<framerate>22</framerate>", "image", 0, false},
                    Kind{"ChildWithoutFrameCountIsAnImage", "logo", "", "image", 0, false}),
    [](const testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

struct Press {
    const char* name;
    const char* element;
    // Width on the stage between the touch going down and coming up. The art is 100 wide, so 90
    // means the button shrinks to nine tenths, and 100 means it shows its second texture at full
    // size.
    double widthWhilePressed;
    bool pressedTexture;
};

class ScreenButtonPress : public ScreenElements, public testing::WithParamInterface<Press> {};

TEST_P(ScreenButtonPress, ShrinksOnlyWithoutAPressedTexture) {
    start();
    auto screen = open(item(GetParam().element));
    auto button = screen->getFormButtonByName(GetParam().element);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->downState() != nullptr, GetParam().pressedTexture);
    // Taken before the press, as the bounds may shrink during it. Adding 50 and 20 gives the
    // centre of the 100 x 40 art, which stays inside the button at either size.
    const auto bounds = button->getBounds(&renderer->stage());
    renderer->stageTouch(1, TouchPhase::BEGAN, bounds.x + 50, bounds.y + 20);
    test::pumpFrames(1);
    ASSERT_TRUE(button->isDown());
    // Has to be measured before the touch ends, while the button is still down.
    EXPECT_DOUBLE_EQ(button->getBounds(&renderer->stage()).width, GetParam().widthWhilePressed);
    renderer->stageTouch(1, TouchPhase::ENDED, bounds.x + 50, bounds.y + 20);
    test::pumpFrames(1);
    EXPECT_EQ(heard, std::vector<std::string>{GetParam().element});
}

INSTANTIATE_TEST_SUITE_P(Layout, ScreenButtonPress,
                         testing::Values(Press{"OneTexture", "play", 90, false}, Press{"TwoTextures", "shop", 100, true}),
                         [](const testing::TestParamInfo<Press>& info) { return std::string(info.param.name); });

TEST_F(ScreenElements, PressPlaysTheItemsSoundBeforeItsActionAndNothingWithoutOne) {
    start();
    // The sound is given to "play" and not to "shop", so the two taps below compare a button with
    // a sound and one without.
    auto screen = open(item("play", std::string("<sound>") + CLICK_SOUND + "</sound>") + item("shop"));
    auto& sound = AmbrixGameFramework::instance().sound();
    // Filled in from inside the action listener. A value of 1 there proves that the effect had
    // started before the action was announced; counting afterwards could not show the order.
    std::size_t effectsAtAction = 0;
    auto onAction = screen->addEventListener(ambrix::FrameworkEvents::FORM_ACTION,
                                             [&](const platform::Event&) { effectsAtAction = sound.effects().size(); });
    // The centre of "shop", which starts at (100, 300). The later tap does the same for "play" at
    // (100, 200); "cover" lies there in the layout too, but this screen has no item for it.
    tapGpu(150, 320);  // shop
    EXPECT_TRUE(sound.effects().empty());
    tapGpu(150, 220);  // play
    EXPECT_EQ(sound.effects().size(), 1u);
    EXPECT_EQ(effectsAtAction, 1u);
    EXPECT_EQ(heard, (std::vector<std::string>{"shop", "play"}));

    // A closed screen must no longer react: the same tap adds nothing, so the list stays at two
    // entries.
    screen->close();
    tapGpu(150, 220);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ScreenElements, ItemsGoToTheLayerTheyAskFor) {
    start();
    auto screen = open(item("play", "<below>1</below>") + item("shop"));
    EXPECT_NE(screen->formContainerBelow()->getChildByName("play"), nullptr);
    EXPECT_EQ(screen->formContainerAbove()->getChildByName("play"), nullptr);
    EXPECT_NE(screen->formContainerAbove()->getChildByName("shop"), nullptr);
}

TEST_F(ScreenElements, MissingArtOrChildIsLoggedAndSkipped) {
    start();
    test::TraceCapture trace;
    // Two different failures in one screen: "broken" is in the layout but its art has no textures,
    // and "ghost" is not in the layout at all. "play" comes last, so finding it shows that
    // creation goes on past both.
    auto screen = open(item("broken") + item("ghost") + item("play"));
    EXPECT_TRUE(trace.contains("system Error. iniFormElement. 'NoSuchArt' Error Initialise Form Element,no textures"))
        << testing::PrintToString(trace.lines());
    EXPECT_TRUE(trace.contains("system Warning. Structure '[object VirtualDisplayObject]' don't have 'ghost' "));
    ASSERT_EQ(screen->formButtons().size(), 1u);
    EXPECT_EQ(screen->formButtons().front()->name(), "play");
    EXPECT_NE(screen->getFormMultilanguageButtonByName("play"), nullptr);
}

TEST_F(ScreenElements, LookupsOfAMissingNameLogTheirOperation) {
    start();
    auto screen = open(item("play") + item("title"));
    // Started once the screen is open, so the lines checked below come from the lookups and not
    // from its creation.
    test::TraceCapture trace;
    EXPECT_EQ(screen->getFormButtonByName("nope"), nullptr);
    EXPECT_EQ(screen->getFormMovieByName("nope"), nullptr);
    EXPECT_EQ(screen->getFormImageByName("nope"), nullptr);
    EXPECT_EQ(screen->getFormTextFieldByName("nope"), nullptr);
    EXPECT_EQ(screen->getFormMultilanguageButtonByName("nope"), nullptr);
    EXPECT_EQ(screen->getFormMultilanguageTextFieldByName("nope"), nullptr);
    // These are the operation names as they appear in the log. The one for text fields is
    // "getFormtextByName", which differs from the method's spelling, so renaming a method does not
    // by itself change this list.
    for (const char* operation : {"getFormButtonByName", "getFormMovieByName", "getFormImageByName", "getFormtextByName",
                                  "getFormMultilanguageButtonByName", "getFormMultilanguageTextFieldByName"}) {
        EXPECT_TRUE(trace.contains(std::string("system Error. ") + operation +
                                   ". 'nope' is not exist on form. Check asset file"))
            << operation;
    }
    // The wrapper and the plain lookup must lead to the same text field object, not to two copies.
    EXPECT_EQ(screen->getFormMultilanguageTextFieldByName("title")->textFiled(), screen->getFormTextFieldByName("title"));
}

TEST_F(ScreenElements, TextFieldsTakeTheItemsFontOverTheRecordsAndShowTheTranslation) {
    start();
    ambrix::AmbrixGameFrameworkLocalisation::instance().setLanguage("ENG");
    // The item overrides the font name and size for "title", while colour, alignment and box size
    // still come from the record. "label" has just a caption, so it keeps the record's font.
    auto screen = open(item("title", "<font><name>Item Font</name><size>30</size><uppercase>1</uppercase></font>") +
                       item("label", "<caption>Quit</caption>"));
    auto title = screen->getFormTextFieldByName("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->fontName(), "Item Font");
    EXPECT_EQ(title->fontSize(), 30);
    EXPECT_EQ(title->color(), 0x112233u);
    EXPECT_EQ(title->hAlign(), pyrel::HAlign::LEFT);
    EXPECT_EQ(title->boxWidth(), 300);
    EXPECT_EQ(title->boxHeight(), 50);
    // "Play" with two carriage returns loses them, and the uppercase setting then gives "PLAY".
    EXPECT_EQ(title->text(), "PLAY");  // the layout's text without its carriage returns, as the id
    auto label = screen->getFormTextFieldByName("label");
    // The item's caption takes the place of the record's own text, "Seconds".
    EXPECT_EQ(label->text(), "Quit");
    EXPECT_EQ(label->fontName(), "Record Font");
    EXPECT_EQ(label->hAlign(), pyrel::HAlign::CENTER);

    // Game code builds them from a record alone too.
    auto record = screen->virtualTemplate()->getChildrenByName("label");
    // Built from the record without the item, so the text is "Seconds" again: the caption "Quit"
    // did not alter the shared record.
    auto plain = AmbrixGameFrameworkAbstractForm::getTextFieldByVirtualObject(*record);
    EXPECT_EQ(plain->text(), "Seconds");
    EXPECT_EQ(plain->fontSize(), 12);
    EXPECT_FALSE(plain->touchable());
}

TEST_F(ScreenElements, WrappersKeptBeyondTheScreenRefuseWritesOnceItCloses) {
    start();
    auto screen = open(item("play") + item("title"));
    // Held weakly, because this wrapper may be gone once the screen closes; its refusal is checked
    // if it still exists. The button's wrapper is held strongly, so it surely outlives the close
    // and has to refuse.
    std::weak_ptr<ambrix::AmbrixGameMultilanguageTextField> kept = screen->getFormMultilanguageTextFieldByName("title");
    auto button = screen->getFormMultilanguageButtonByName("play");
    ASSERT_TRUE(button->setValue("1"));
    screen->close();
    if (auto field = kept.lock()) {
        EXPECT_FALSE(field->setValue("2"));
    }
    EXPECT_FALSE(button->setId("Seconds"));
    // The wrapper also lets go of its button on close, so code that kept it finds null instead of
    // a button from a closed screen.
    EXPECT_EQ(button->button(), nullptr);
}

// An item's placement settings and the place expected for them, in design units.
struct Anchor {
    const char* name;
    const char* settings;
    double x;
    double y;
};

class ScreenAnchoring : public ScreenElements, public testing::WithParamInterface<Anchor> {};

// "logo" is 150 x 60 at its scale of 1.5, at (10.5, -0.5) in the layout.
TEST_P(ScreenAnchoring, PlacesOnTheVisibleBandsEdges) {
    start();
    auto& hub = ambrix::AmbrixGameFrameworkAddons::instance();
    // The places expected below are worked out from this band, so it is checked first; a wrong
    // band would otherwise look like an anchoring fault.
    ASSERT_EQ(hub.top(), 40);
    ASSERT_EQ(hub.bottom(), 1324);
    ASSERT_EQ(hub.left(), 0);
    ASSERT_EQ(hub.right(), 768);
    auto screen = open(item("logo", GetParam().settings));
    auto logo = screen->getFormImageByName("logo");
    ASSERT_NE(logo, nullptr);
    // Edge settings count from the visible band, and from the scaled size on the far sides.
    // <right>8 gives 768 - 8 - 150 = 610, <bottom>10 gives 1324 - 10 - 60 = 1254, and <top>12.5
    // gives 52.5, rounded up to 53.
    EXPECT_EQ(logo->x(), GetParam().x);
    EXPECT_EQ(logo->y(), GetParam().y);
    EXPECT_EQ(logo->scaleX(), 1.5);
}

INSTANTIATE_TEST_SUITE_P(
    Items, ScreenAnchoring,
    testing::Values(Anchor{"LayoutPlaceRoundedHalfUp", "", 11, 0}, Anchor{"Top", "<top>12</top>", 11, 52},
                    Anchor{"BottomEdgeOnTheBandsBottom", "<bottom>0</bottom>", 11, 1264},
                    Anchor{"BottomWinsOverTop", "<top>12</top><bottom>10</bottom>", 11, 1254},
                    Anchor{"Left", "<left>5</left>", 5, 0}, Anchor{"Right", "<right>8</right>", 610, 0},
                    Anchor{"RightWinsOverLeft", "<left>5</left><right>8</right>", 610, 0},
                    Anchor{"FractionsRoundHalfUp", "<top>12.5</top><left>-0.5</left>", 0, 53}),
    [](const testing::TestParamInfo<Anchor>& info) { return std::string(info.param.name); });

// The browser edition on a stage of half the design size: the viewport is the stage, so a
// click at (x, y) lands at (2x, 2y) in design units.
class BrowserScreen : public ScreenElements {
protected:
    void SetUp() override {
        // Half the design in both directions, 384 of 768 and 682 of 1364, so the scale is one half
        // and no band is cut off.
        start("PlugIn", 384, 682);
        ASSERT_TRUE(AmbrixGameFramework::instance().isBrowser());
        const auto& viewPort = renderer->viewPort();
        ASSERT_EQ(viewPort.x, 0);
        ASSERT_EQ(viewPort.y, 0);
        ASSERT_EQ(viewPort.width, 384);
        ASSERT_EQ(viewPort.height, 682);
    }
    // Goes in through the native stage, in stage pixels. No frame is pumped, because the browser
    // screen is expected to act within the touch call itself.
    void click(double x, double y) {
        auto& stage = platform::Runtime::instance().nativeStage();
        stage.touch(7, TouchPhase::BEGAN, x, y);
        stage.touch(7, TouchPhase::ENDED, x, y);
    }
};

TEST_F(BrowserScreen, ClickActsOnTheFirstVisibleButtonUnderIt) {
    auto screen = open(item("play", std::string("<sound>") + CLICK_SOUND + "</sound>") + item("cover") + item("shop"));
    // Clicks count while the screen is active; the end of this test switches it off again and
    // expects a click on "shop" to do nothing.
    screen->setActivate(true);
    click(50, 100);  // (100, 200): the corner play and cover share
    click(75, 160);  // (150, 320): shop
    EXPECT_EQ(heard, (std::vector<std::string>{"play", "shop"}));

    heard.clear();
    // The click below lands at (120, 220), inside both overlapping buttons. With "play" hidden it
    // must fall through to "cover".
    screen->getFormButtonByName("play")->setVisible(false);
    click(60, 110);
    EXPECT_EQ(heard, std::vector<std::string>{"cover"});

    heard.clear();
    click(20, 20);  // no button there
    screen->setActivate(false);
    click(75, 160);
    EXPECT_TRUE(heard.empty());
}

TEST_F(BrowserScreen, ButtonPressesOnlyPlayTheirSound) {
    auto screen = open(item("play", std::string("<sound>") + CLICK_SOUND + "</sound>"));
    // The tap goes straight to the GPU stage and so bypasses the native click. In this edition the
    // button itself supplies the sound, and the action comes from the native click alone;
    // otherwise one press could act twice.
    tapGpu(150, 220);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(AmbrixGameFramework::instance().sound().effects().size(), 1u);
}

}  // namespace
