#pragma once
#include <memory>
#include <vector>

#include "platform/events/EventDispatcher.hpp"
#include "platform/native/NativeStage.hpp"

namespace game {

// The game's main class: made by name by the start-up document class, it hands the
// framework everything that makes it this game, then waits for "framework_ini" to start
// its own work. Lives as long as the application.
class Hulvenor : public native::NativeDisplayObject {
public:
    static constexpr const char* CLASS_NAME = "Hulvenor";
    static constexpr double gameMaxVolume = 1;
    static constexpr bool debugFlag = false;
    // The same on devices of every performance class.
    static constexpr double FRAME_RATE = 60;

    Hulvenor();

    // Makes the class creatable by its name.
    static void registerClass();

    void ini();
    void handlerFrameWorkIni();
    void handlerPyreActive();
    void handlerPyreDeactive();
    void handlerPyreError();

private:
    platform::Subscription _addedToStage;
    platform::Subscription _frameworkIni;
    std::vector<platform::Subscription> _subscriptions;
    std::shared_ptr<native::NativeDisplayObject> _errorPanel;
    platform::Subscription _errorButtonClick;
};

}  // namespace game
