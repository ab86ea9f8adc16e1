/*
 * Starts the whole framework on a small made-up set of screens, without a real display or sound
 * device. The form list, the layout records and the single atlas page are built here in memory and
 * must agree on names, since forms refer to layouts and layouts to the atlas region. `start`
 * installs the runtime's substitutes, passes all of this to the framework and runs the loop until
 * a form is open. The forms then paint their areas and move on from the title when it is answered.
 */
#include "tests/support/ScreenSet.hpp"

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "framework/depositary/AmbrixGameFrameworkAbstractAtlasDepositary.hpp"
#include "framework/depositary/VirtualDisplayObject.hpp"
#include "framework/forms/AmbrixGameFrameworkFormManager.hpp"
#include "platform/audio/Mixer.hpp"
#include "platform/audio/NullMixerBackend.hpp"
#include "platform/core/Random.hpp"
#include "platform/display/HeadlessScreen.hpp"
#include "platform/images/Bitmap.hpp"
#include "platform/loop/Runtime.hpp"
#include "tests/support/CurtainGate.hpp"
#include "tests/support/ManualClock.hpp"

namespace test::screenset {

namespace {

// A fixed seed makes the engine's random numbers repeat from run to run.
constexpr std::uint64_t kSeed = 20240611;
// Upper limit on loop passes, so that a start that never opens a form ends in a false result
// instead of hanging.
constexpr int kMostPassesToStart = 600;

constexpr const char* kApplication =
    "<application><id>com.test.ScreenSet</id><versionNumber>1.0</versionNumber>"
    "<initialWindow><aspectRatio>portrait</aspectRatio></initialWindow></application>";

// An asset such as `screens.TitleScreen` joins the store's name to a key of the layout records.
// `title` is marked as the default, and `blank` differs from `play` in its gate alone, so the two
// can be compared over the same class and asset.
constexpr const char* kForms = R"(
  <form><name>title</name><class>screenset.TitleForm</class><asset>screens.TitleScreen</asset>
        <gate>curtain</gate><default>1</default></form>
  <form><name>prize</name><class>screenset.PrizePopup</class><asset>screens.PrizePopup</asset>
        <popup>1</popup><popup_bg_alpha>0.5</popup_bg_alpha><popup_bg_color>0</popup_bg_color></form>
  <form><name>play</name><class>screenset.PlayForm</class><asset>screens.PlayScreen</asset><gate>curtain</gate></form>
  <form><name>blank</name><class>screenset.PlayForm</class><asset>screens.PlayScreen</asset>
        <gate>AmbrixGameFrameworkAbstractGate</gate></form>
)";

// The layout records, as the layout store reads them: each symbol's "form" child places
// the screen's layers and gives the area a screen paints.
constexpr const char* kLayout = R"({
  "TitleScreen": {"n": "TitleScreen", "t": 0, "ch": [{"n": "form", "t": 0, "x": 0, "y": 0, "w": 768, "h": 1364, "ch": []}]},
  "PrizePopup": {"n": "PrizePopup", "t": 0, "ch": [{"n": "form", "t": 0, "x": 234, "y": 432, "w": 300, "h": 500, "ch": []}]},
  "PlayScreen": {"n": "PlayScreen", "t": 0, "ch": [{"n": "form", "t": 0, "x": 0, "y": 0, "w": 768, "h": 1364, "ch": []}]}
})";

// One atlas page with a single region, the picture of every gallery element.
constexpr int kPageSide = 64;
// The region's name must match the class name the gallery elements carry in `layout()`.
constexpr const char* kPageDescription =
    R"(<TextureAtlas><SubTexture name="tile" x="0" y="0" width="32" height="32"/></TextureAtlas>)";

// `load_string` parses its own copy of the text, so the document may outlive a temporary argument.
std::shared_ptr<const pugi::xml_document> xml(const std::string& text) {
    auto document = std::make_shared<pugi::xml_document>();
    document->load_string(text.c_str());
    return document;
}

// The gallery: GALLERY_ELEMENTS images on a grid, each listed as an item of its form.
std::string galleryForm() {
    // The item names e0, e1 and so on must equal the element names that `layout()` gives, because
    // both sides count over GALLERY_ELEMENTS.
    std::string items;
    for (int i = 0; i < GALLERY_ELEMENTS; ++i) items += "<item><name>e" + std::to_string(i) + "</name></item>";
    return "<form><name>" + std::string(GALLERY) + "</name><class>screenset.PlayForm</class>"
           "<asset>screens.GalleryScreen</asset><gate>AmbrixGameFrameworkAbstractGate</gate><structure>" + items +
           "</structure></form>";
}

// Extends the fixed records with the gallery screen, whose elements are generated so that their
// number follows GALLERY_ELEMENTS.
nlohmann::json layout() {
    using Record = ambrix::VirtualDisplayObject;
    nlohmann::json records = nlohmann::json::parse(kLayout);
    nlohmann::json elements = nlohmann::json::array();
    for (int i = 0; i < GALLERY_ELEMENTS; ++i) {
        // Eight elements to a row, 90 apart across and 200 apart down: element 10 is in column 2
        // of row 1, at x 40 + 180 = 220 and y 100 + 200 = 300.
        elements.push_back({{Record::NAME, "e" + std::to_string(i)}, {Record::KIND, Record::KIND_CLIP},
                            {Record::CLASS_NAME, "tile"}, {Record::DX_X, 40 + (i % 8) * 90}, {Record::DY_Y, 100 + (i / 8) * 200},
                            {Record::SCALE_X, 1}, {Record::SCALE_Y, 1}, {Record::FRAMES, 1}});
    }
    nlohmann::json form = {{Record::NAME, "form"}, {Record::KIND, Record::KIND_CLIP}, {Record::X, 0}, {Record::Y, 0},
                           {Record::WIDTH, 768}, {Record::HEIGHT, 1364}, {Record::CHILDREN, elements}};
    // The extra level matters: like the other symbols, the gallery holds a "form" child, and the
    // elements sit inside that child.
    records["GalleryScreen"] = {{Record::NAME, "GalleryScreen"}, {Record::KIND, Record::KIND_CLIP},
                                {Record::CHILDREN, nlohmann::json::array({form})}};
    return records;
}

// Pairs the store's name with a function that builds it, so the page and the layout are made when
// that function is called, not here.
ambrix::DepositaryClass layoutStore() {
    return {"screens", [] {
                using Atlas = ambrix::AmbrixGameFrameworkAbstractAtlasDepositary;
                // Four bytes per pixel, all 0xFF, make an opaque white page: 64 * 64 * 4 = 16384
                // bytes.
                platform::Bitmap page{kPageSide, kPageSide,
                                      std::vector<std::uint8_t>(static_cast<std::size_t>(kPageSide) * kPageSide * 4, 0xFF)};
                return std::make_shared<Atlas>("screens", std::vector<Atlas::PageSource>{Atlas::PageSource::xml(kPageDescription)},
                                               Atlas::PageImages::flat({Atlas::PageSource::image(std::move(page))}),
                                               std::nullopt, std::vector<std::string>{}, layout());
            }};
}

}  // namespace

void PaintedForm::formOpened() {
    // A form without a layout area paints nothing; otherwise the quad takes the area's size, 768
    // by 1364 for the play screen.
    if (const auto& area = virtualTemplate()) {
        gameContainer()->addChild(std::make_shared<pyrel::Quad>(area->width(), area->height(), _color));
    }
}

void TitleForm::formOpened() {
    PaintedForm::formOpened();
    // The listener hears closings through the framework, not from one form, so it compares the
    // answer: PLAY_ANSWER leads to the play form and other values are ignored. The result of the
    // registration is kept in `_answers`.
    _answers = ambrix::AmbrixGameFramework::instance().addEventListener(
        ambrix::FrameworkEvents::FORM_CLOSE, [](const platform::Event& event) {
            if (event.record().get<std::string>(VALUE) == PLAY_ANSWER) ambrix::AmbrixGameFramework::instance().goToForm(PLAY);
        });
}

// Screen, random source, clock and mixer backend are replaced before `ini`, so the framework
// starts on the substitutes.
bool start(int width, int height) {
    auto& runtime = platform::Runtime::instance();
    // Must come before `ini`, which is given the runtime's native stage handle.
    runtime.setScreen(std::make_unique<platform::HeadlessScreen>(width, height));
    runtime.setRandom(std::make_unique<platform::EngineRandom>(kSeed));
    installManualClock();
    auto& mixer = audio::Mixer::instance();
    mixer.setBackend(std::make_unique<audio::NullMixerBackend>(mixer, "test"));

    auto& core = ambrix::AmbrixGameFramework::instance();
    // The same area as the layout records use: the prize popup at x 234 with width 300 leaves 234
    // on its right, so it sits in the middle.
    core.setResolution({0, 0, 768, 1364});
    core.ini(runtime.nativeStageHandle(), "screenset", "", "", xml(kApplication),
             xml("<forms>" + std::string(kForms) + galleryForm() + "</forms>"), {layoutStore()},
             {ambrix::GateClass::of<CurtainGate>(), ambrix::GateClass::of<ambrix::AmbrixGameFrameworkAbstractGate>()},
             {ambrix::FormClass::of<TitleForm>(TitleForm::CLASS_PATH), ambrix::FormClass::of<PrizePopup>(PrizePopup::CLASS_PATH),
              ambrix::FormClass::of<PlayForm>(PlayForm::CLASS_PATH)},
             0, false, ambrix::AmbrixGameFrameworkAddons::GAME_FULL, ambrix::AmbrixGameFrameworkAddons::SCALE_NO_BORDER);
    const auto& open = ambrix::AmbrixGameFrameworkFormManager::instance().openForms();
    // The list is checked again before every pass, so the loop stops as soon as a form appears.
    // The manual clock is not advanced here; passes alone must bring the first form up.
    for (int pass = 0; pass < kMostPassesToStart && open.empty(); ++pass) runtime.runPass();
    return !open.empty();
}

}  // namespace test::screenset
