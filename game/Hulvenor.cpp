#include "game/Hulvenor.hpp"

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "framework/media/AmbrixGameFrameworkMusic.hpp"
#include "framework/media/AmbrixGameFrameworkSound.hpp"
#include "game/GameData.hpp"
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
    _addedToStage.remove();
    ambrix::AmbrixTraceModule::instance().enableCategory(ambrix::AmbrixTraceModule::SYSTEM);

    auto& core = AmbrixGameFramework::instance();
    auto& hub = AmbrixGameFrameworkAddons::instance();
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
}

void Hulvenor::handlerFrameWorkIni() {
    _frameworkIni.remove();
    auto& core = AmbrixGameFramework::instance();
    auto& hub = AmbrixGameFrameworkAddons::instance();
    if (core.pyrel() != nullptr) core.pyrel()->skipUnchangedFrames = true;
    if (auto nativeStage = core.stage()) nativeStage->setFrameRate(60);
    core.setDebug(debugFlag);
    hub.setDebug(debugFlag);
    hub.admob();
    hub.facebook();
    hub.gamecenter();
    hub.google_game_service();
    hub.vibration();
    hub.social();
    hub.billing();
    hub.unity3dads();
}

// Pausing and resuming the tweens joins with the tween engine; the hub's own activation
// notices need nothing from the game.
void Hulvenor::handlerPyreActive() {}
void Hulvenor::handlerPyreDeactive() {}
void Hulvenor::handlerPyreError() {}

}  // namespace game
