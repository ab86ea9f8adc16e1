/*
 * Starts the game once its display object reaches the stage, and answers the framework's events.
 * The constructor only waits for the stage; ini() then subscribes, starts the framework core and
 * fills the dictionary with the built-in words. The FRAMEWORK_INI event leads to the second half,
 * where the engine and the service modules are created. The remaining handlers hold and resume
 * tweens and put up the error panel.
 */
#include "game/Hulvenor.hpp"

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "framework/media/AmbrixGameFrameworkMusic.hpp"
#include "framework/media/AmbrixGameFrameworkSound.hpp"
#include "framework/core/AmbrixGameFrameworkLocalisation.hpp"
#include "framework/core/Preloader.hpp"
#include "game/GameData.hpp"
#include "game/GameEngine.hpp"
#include "game/GameNatifications.hpp"
#include "game/GameSymbols.hpp"
#include "game/GameWords.hpp"
#include "platform/native/LifecycleNotices.hpp"
#include "platform/native/Symbols.hpp"
#include "platform/tween/Tweener.hpp"
#include "platform/classes/Classes.hpp"
#include "platform/loop/Runtime.hpp"

namespace game {

using ambrix::AmbrixGameFramework;
using ambrix::AmbrixGameFrameworkAddons;
namespace Events = ambrix::FrameworkEvents;
namespace HubEvents = ambrix::AmbrixGameFrameworkAddonsEvents;

Hulvenor::Hulvenor() {
    _addedToStage = addEventListener(ADDED_TO_STAGE, [this](const platform::Event&) { ini(); });
}

void Hulvenor::registerClass() {
    platform::Classes<native::NativeDisplayObject>::instance().add(CLASS_NAME, [] { return std::make_shared<Hulvenor>(); });
}

void Hulvenor::ini() {
    // Removed first, so that being added to the stage again does not start the framework a second
    // time.
    _addedToStage.remove();
    ambrix::AmbrixTraceModule::instance().enableCategory(ambrix::AmbrixTraceModule::SYSTEM);

    auto& core = AmbrixGameFramework::instance();
    auto& hub = AmbrixGameFrameworkAddons::instance();
    // The listeners go in before core.ini below, so an event sent during that call still reaches
    // its handler.
    _frameworkIni = core.addEventListener(Events::FRAMEWORK_INI, [this](const platform::Event&) { handlerFrameWorkIni(); });
    _subscriptions.push_back(core.addEventListener(Events::PYREL_ACTIVE, [this](const platform::Event&) { handlerPyreActive(); }));
    _subscriptions.push_back(
        core.addEventListener(Events::PYREL_DIACTIVATE, [this](const platform::Event&) { handlerPyreDeactive(); }));
    _subscriptions.push_back(
        hub.addEventListener(HubEvents::PYREL_CONTEXT3D_ERROR, [this](const platform::Event&) { handlerPyreError(); }));

    core.setResolution({0, 0, 768, 1364});
    core.ini(platform::Runtime::instance().nativeStageHandle(), "full", hub.isNuvo() ? "preroll/preroll.png" : "", "", GameData::applicationDescriptor(),
             GameData::forms(), GameData::depositaries(), GameData::gates(), GameData::forms_classes(), 0, debugFlag,
             AmbrixGameFrameworkAddons::GAME_FULL, AmbrixGameFrameworkAddons::SCALE_NO_BORDER);
    core.music().setVolume(gameMaxVolume);
    core.sound().setVolume(gameMaxVolume);
    // The dictionary reads its language from the settings store that ini has just opened.
    auto& dictionary = core.localisation();
    // These words have to go in before GameTranslates adds its own, or the file's texts would not
    // win for an id both define.
    for (const auto& word : GameWords::words()) dictionary.addWord(word);
}

void Hulvenor::handlerFrameWorkIni() {
    // The start-up below runs once, even if the event is sent again.
    _frameworkIni.remove();
    auto& core = AmbrixGameFramework::instance();
    auto& hub = AmbrixGameFrameworkAddons::instance();
    if (core.pyrel() != nullptr) core.pyrel()->skipUnchangedFrames = true;
    // Comes before currentFrameRate is taken below, so the remembered rate is the one set here and
    // not the stage's earlier one.
    if (auto nativeStage = core.stage()) nativeStage->setFrameRate(FRAME_RATE);
    // Called to create the singleton; the result is not needed.
    GameEngine::instance();
    // The rate the game returns to from the background.
    if (auto nativeStage = core.stage()) GameNatifications::instance().currentFrameRate = nativeStage->frameRate();
    // Every service module exists before the first screen opens.
    hub.admob();
    hub.facebook();
    hub.gamecenter();
    hub.google_game_service();
    hub.vibration();
    hub.social();
    hub.billing();
    hub.unity3dads();
}

// Everything that moves by tween stands still while the application is in the background.
void Hulvenor::handlerPyreActive() { tween::Tweener::instance().resumeAll(); }
void Hulvenor::handlerPyreDeactive() { tween::Tweener::instance().pauseAll(); }

// A browser without a GPU context shows the error panel; its button leads to the game's
// page on the portal. The app runtime has no such panel.
void Hulvenor::handlerPyreError() {
    // A panel already made turns a repeated error event into a no-op.
    if (!AmbrixGameFrameworkAddons::instance().isBrowser() || _errorPanel) return;
    auto stage = platform::Runtime::instance().nativeStageHandle();
    stage->setScaleMode(native::StageLayout::EXACT_FIT);
    // The name is found only after GameSymbols::registerAll has run. If nothing is made, the
    // member stays null and the next error event tries again.
    _errorPanel = native::Symbols::instance().create(GameSymbols::ASSET_ERROR);
    if (!_errorPanel) return;
    // Each axis gets its own factor, so the panel fills the stage without keeping its proportions:
    // a stage of 1536 by 1364 gives 2 and 1. The double() keeps the division from being cut to a
    // whole number.
    _errorPanel->setScaleX(stage->width() / double(GameSymbols::ERROR_PANEL_WIDTH));
    _errorPanel->setScaleY(stage->height() / double(GameSymbols::ERROR_PANEL_HEIGHT));
    stage->addChild(_errorPanel);
    if (auto button = _errorPanel->getChildByName(GameSymbols::ERROR_BUTTON)) {
        _errorButtonClick = button->addEventListener(native::NativeDisplayObject::CLICK, [](const platform::Event&) {
            // The portal is asked for at each click, so one that appears after the panel was shown
            // is still used. No portal, or a refused navigation, ends in the log line.
            auto portal = ambrix::Preloader::_OrvenzaApi();
            if (!portal || !portal->navigateTo(platform::PortalApi::TO_GAME)) {
                ambrix::AmbrixTraceModule::instance().log(ambrix::AmbrixTraceModule::SYSTEM, "AssetError: no portal page to open");
            }
        });
    }
}

}  // namespace game
