/*
 * Builds an atlas store in memory from a blank picture, an XML list of its regions and two JSON
 * layouts, then points copies of the game's forms at it. `install` hands the store to the running
 * manager and pumps frames until it answers; `forms` prepares the matching forms document. The
 * parts are tied by name alone: a layout node's "cl" names a region, a form's asset names a
 * layout, and a form's items name the layout's nodes. A name changed in one place must be changed
 * in the others.
 */
#include "tests/support/HelpIntroArt.hpp"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/depositary/AmbrixGameFrameworkAbstractAtlasDepositary.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "game/GameData.hpp"
#include "tests/support/FrameDriver.hpp"

namespace test::help_intro_art {

namespace {

using AtlasStore = ambrix::AmbrixGameFrameworkAbstractAtlasDepositary;

constexpr const char* STORE = "help_intro_art";
// Side of each square region in pixels. The XML in `store` spells its width and height as a
// literal 40, so the two must change together.
constexpr int REGION = 40;
// Prefixes of one another's names would mix the look-ups.
constexpr const char* PAGE_ART = "FixturePage_";
constexpr const char* BUTTON_ART = "FixtureButton";
constexpr const char* SLIDE_ART = "FixtureSlide";

// The order here is the order in the picture: pages 0 to 4 take slots 0 to 4, the button slot 5
// and the slide slot 6.
std::vector<std::string> regions() {
    std::vector<std::string> names;
    for (int page = 0; page < PAGES; ++page) names.push_back(PAGE_ART + std::to_string(page));
    names.emplace_back(BUTTON_ART);
    names.emplace_back(SLIDE_ART);
    return names;
}

// The kinds used below are 0 for pictures and clips, 1 for buttons and 2 for text. The position is
// written twice, as "x", "y" and as "dxX", "dyY", and the two pairs must agree.
nlohmann::json node(const char* name, int kind, const std::string& art, double x, double y) {
    return {{"n", name}, {"t", kind}, {"cl", art}, {"x", x}, {"y", y}, {"dxX", x}, {"dyY", y}, {"sx", 1}, {"sy", 1}};
}

// Wraps the children in one unscaled node "form" at the origin, so their coordinates are also
// those of the whole layout.
nlohmann::json screen(const char* asset, nlohmann::json children) {
    nlohmann::json form = {{"n", "form"}, {"x", 0}, {"y", 0}, {"sx", 1}, {"sy", 1}, {"ch", std::move(children)}};
    return {{"n", asset}, {"cl", asset}, {"ch", {form}}};
}

nlohmann::json layouts() {
    // The clip's class leaves out the underscore and number of its regions, "FixturePage_0" to
    // "FixturePage_4"; "nf" has to match how many pages `regions` lists.
    nlohmann::json movie = node("movie", 0, "FixturePage", 100, 100);
    movie["nf"] = PAGES;
    nlohmann::json txt = node("txt", 2, "", 100, 300);
    txt.update({{"w", 200}, {"h", 50}, {"fn", "Vogue  Bold"}, {"fs", 30}, {"fc", 0xFFFFFF}, {"fa", "center"}, {"txt", ""}});
    return {{"AssetFormHelp", screen("AssetFormHelp", {movie, txt, node("next_btn", 1, BUTTON_ART, 500, 1000),
                                                       node("prev_btn", 1, BUTTON_ART, 100, 1000),
                                                       node("play_btn", 1, BUTTON_ART, 300, 1100)})},
            {"AssetFormIntro", screen("AssetFormIntro", {node("i1", 0, SLIDE_ART, I1_X, 200), node("i2", 0, SLIDE_ART, I2_X, 500),
                                                         node("i3", 0, SLIDE_ART, I3_X, 800),
                                                         node("next_btn", 1, BUTTON_ART, 500, 1100),
                                                         node("back_btn", 1, BUTTON_ART, 100, 1100)})}};
}

// Returns the store's name with a factory, so the XML, picture and layouts are built only when the
// factory is called.
ambrix::DepositaryClass store() {
    return {STORE, [] {
                const auto names = regions();
                std::string xml = "<TextureAtlas>";
                for (std::size_t i = 0; i < names.size(); ++i) {
                    // Regions lie side by side in one row: slot 5, the button, starts at x = 40 *
                    // 5 = 200.
                    xml += "<SubTexture name=\"" + names[i] + "\" x=\"" + std::to_string(REGION * i) +
                           "\" y=\"0\" width=\"40\" height=\"40\"/>";
                }
                xml += "</TextureAtlas>";
                const int width = static_cast<int>(REGION * names.size());
                // Seven regions make a picture of 280 x 40; at four bytes a pixel that is 44800
                // bytes, all 255, so opaque white.
                platform::Bitmap page{width, REGION, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * REGION * 4, 255)};
                return std::make_shared<AtlasStore>(STORE, std::vector<AtlasStore::PageSource>{AtlasStore::PageSource::xml(xml)},
                                                    AtlasStore::PageImages::flat({AtlasStore::PageSource::image(page)}),
                                                    std::nullopt, std::vector<std::string>{}, layouts());
            }};
}

void item(pugi::xml_node structure, const char* name) {
    structure.append_child("item").append_child("name").text().set(name);
}

// The form needs both a "class" and a "structure" child: pugixml ignores calls on a missing node,
// so without them the asset or the items would be left out with no error. Items are appended after
// those already there.
void pointAt(pugi::xml_node form, const char* asset, const std::vector<const char*>& items) {
    form.insert_child_after("asset", form.child("class")).text().set(asset);
    auto structure = form.child("structure");
    for (const char* name : items) item(structure, name);
}

}  // namespace

bool install() {
    auto& stores = ambrix::AmbrixGameFrameworkDepositaryManager::instance();
    stores.add(store());
    // Looking before each pass returns at once if the store is already loaded. The help layout
    // answers for the intro one too, as both belong to the same store.
    for (int pass = 0; pass < 60; ++pass) {
        if (stores.getVirtualDisplayObjectByName("AssetFormHelp")) return true;
        pumpFrames(1);
    }
    return false;
}

std::shared_ptr<pugi::xml_document> forms() {
    auto document = std::make_shared<pugi::xml_document>();
    // `reset` makes a deep copy, so the edits below leave the game's own forms untouched.
    document->reset(*game::GameData::forms());
    for (auto form : document->child("forms").children("form")) {
        const std::string name = form.child_value("name");
        if (name == "help") pointAt(form, "AssetFormHelp", {"movie", "txt", "next_btn", "prev_btn", "play_btn"});
        if (name == "intro_slides") pointAt(form, "AssetFormIntro", {"i1", "i2", "i3", "next_btn", "back_btn"});
    }
    return document;
}

}  // namespace test::help_intro_art
