#pragma once
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.hpp"
#include "platform/extensions/PageBridge.hpp"
#include "platform/extensions/PortalApi.hpp"
#include "platform/native/NativeStage.hpp"
#include "platform/time/MillisecondTimers.hpp"

namespace ambrix {

// The document class: the first node of the native stage. Once on the stage it picks the
// start road of its edition (app, web partner page, web portal), waits as that road
// requires, then creates the game's main class by name as its only child. The start runs
// at most once, whichever road or page call asks for it.
//
// Its static accessors hold the partner mark and the portal API's classes for the game
// shell; outside their editions they stay empty, so every user checks them first.
class Preloader : public native::NativeDisplayObject {
public:
    static constexpr const char* MAIN_CLASS = "Hulvenor";
    static constexpr const char* PARTNER = "tulmo";
    static constexpr const char* GAME_ID = "zarquel";
    static constexpr const char* SET_PRELOADER_PROGRESS = "setPreloaderProgress";
    static constexpr const char* START_GAME = "startGame";
    // Without a page bridge the partner edition starts this long after the load reaches 100 %.
    static constexpr double PARTNER_START_DELAY_MS = 1000;

    Preloader();

    static std::string parthner();
    static std::shared_ptr<platform::PortalApi> _OrvenzaApi();
    static std::shared_ptr<const platform::PortalApiClass> _OrvenzaApiEvent();
    static std::shared_ptr<const platform::PortalApiClass> _OrvenzaApiPortals();
    static std::shared_ptr<const platform::PortalApiClass> _NumberCrypto();
    static std::shared_ptr<const platform::PortalApiClass> _OrvenzaApiLinks();

private:
    struct Statics;

    void handleAddedToStage();
    // Each web road answers false when setting it up failed; the default road takes over.
    bool takePartnerRoad();
    bool takePortalRoad();
    void takeDefaultRoad();
    void handleFileLoaded();
    void watchLoading();
    void checkLoading();
    void progressStep();
    bool bridgeAvailable() const;
    void start();

    platform::Subscription _addedToStage;
    platform::Subscription _fileLoaded;
    platform::Subscription _loadingCheck;
    platform::Subscription _progress;
    platform::Subscription _apiInitialised;
    platform::TimerHandle _startTimer;
    std::shared_ptr<platform::PageBridge> _bridge;
    bool _bFileLoaded = false;   // the runtime's load-complete notice has come
    bool _bDefaultRoad = false;
    bool _bStarted = false;
};

}  // namespace ambrix
