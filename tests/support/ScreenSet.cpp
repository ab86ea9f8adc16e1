#include "tests/support/ScreenSet.hpp"

#include <memory>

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
#include "platform/loop/Runtime.hpp"
#include "tests/support/CurtainGate.hpp"
#include "tests/support/ManualClock.hpp"

namespace test::screenset {

namespace {

constexpr std::uint64_t kSeed = 20240611;
constexpr int kMostPassesToStart = 600;

constexpr const char* kApplication =
    "<application><id>com.test.ScreenSet</id><versionNumber>1.0</versionNumber>"
    "<initialWindow><aspectRatio>portrait</aspectRatio></initialWindow></application>";

constexpr const char* kForms = R"(<forms>
  <form><name>title</name><class>screenset.TitleForm</class><asset>screens.TitleScreen</asset>
        <gate>curtain</gate><default>1</default></form>
  <form><name>prize</name><class>screenset.PrizePopup</class><asset>screens.PrizePopup</asset>
        <popup>1</popup><popup_bg_alpha>0.5</popup_bg_alpha><popup_bg_color>0</popup_bg_color></form>
  <form><name>play</name><class>screenset.PlayForm</class><asset>screens.PlayScreen</asset><gate>curtain</gate></form>
</forms>)";

// The layout records, as the layout store reads them: each symbol's "form" child places
// the screen's layers and gives the area a screen paints.
constexpr const char* kLayout = R"({
  "TitleScreen": {"n": "TitleScreen", "t": 0, "ch": [{"n": "form", "t": 0, "x": 0, "y": 0, "w": 768, "h": 1364, "ch": []}]},
  "PrizePopup": {"n": "PrizePopup", "t": 0, "ch": [{"n": "form", "t": 0, "x": 234, "y": 432, "w": 300, "h": 500, "ch": []}]},
  "PlayScreen": {"n": "PlayScreen", "t": 0, "ch": [{"n": "form", "t": 0, "x": 0, "y": 0, "w": 768, "h": 1364, "ch": []}]}
})";

std::shared_ptr<const pugi::xml_document> xml(const char* text) {
    auto document = std::make_shared<pugi::xml_document>();
    document->load_string(text);
    return document;
}

ambrix::DepositaryClass layoutStore() {
    return {"screens", [] {
                using Atlas = ambrix::AmbrixGameFrameworkAbstractAtlasDepositary;
                return std::make_shared<Atlas>("screens", std::vector<Atlas::PageSource>{}, Atlas::PageImages::flat({}),
                                               std::nullopt, std::vector<std::string>{}, nlohmann::json::parse(kLayout));
            }};
}

}  // namespace

void PaintedForm::formOpened() {
    if (const auto& area = virtualTemplate()) {
        gameContainer()->addChild(std::make_shared<pyrel::Quad>(area->width(), area->height(), _color));
    }
}

void TitleForm::formOpened() {
    PaintedForm::formOpened();
    _answers = ambrix::AmbrixGameFramework::instance().addEventListener(
        ambrix::FrameworkEvents::FORM_CLOSE, [](const platform::Event& event) {
            if (event.record().get<std::string>(VALUE) == PLAY_ANSWER) ambrix::AmbrixGameFramework::instance().goToForm(PLAY);
        });
}

bool start(int width, int height) {
    auto& runtime = platform::Runtime::instance();
    runtime.setScreen(std::make_unique<platform::HeadlessScreen>(width, height));
    runtime.setRandom(std::make_unique<platform::EngineRandom>(kSeed));
    installManualClock();
    auto& mixer = audio::Mixer::instance();
    mixer.setBackend(std::make_unique<audio::NullMixerBackend>(mixer, "test"));

    auto& core = ambrix::AmbrixGameFramework::instance();
    core.setResolution({0, 0, 768, 1364});
    core.ini(runtime.nativeStageHandle(), "screenset", "", "", xml(kApplication), xml(kForms), {layoutStore()},
             {ambrix::GateClass::of<CurtainGate>()},
             {ambrix::FormClass::of<TitleForm>(TitleForm::CLASS_PATH), ambrix::FormClass::of<PrizePopup>(PrizePopup::CLASS_PATH),
              ambrix::FormClass::of<PlayForm>(PlayForm::CLASS_PATH)},
             0, false, ambrix::AmbrixGameFrameworkAddons::GAME_FULL, ambrix::AmbrixGameFrameworkAddons::SCALE_NO_BORDER);
    const auto& open = ambrix::AmbrixGameFrameworkFormManager::instance().openForms();
    for (int pass = 0; pass < kMostPassesToStart && open.empty(); ++pass) runtime.runPass();
    return !open.empty();
}

}  // namespace test::screenset
