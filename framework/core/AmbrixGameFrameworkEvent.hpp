#pragma once

#include "platform/events/EventDispatcher.hpp"

namespace ambrix {

// The framework's event record is the display list's one: type, bubbles and data.
using AmbrixGameFrameworkEvent = platform::Event;

// Names of the framework's own events, sent and heard on the core's bus.
namespace FrameworkEvents {
inline constexpr const char* FRAMEWORK_INI = "framework_ini";
inline constexpr const char* FRAMEWORK_CHANGE_LANGUAGE = "framework_change_language";
inline constexpr const char* FRAMEWORK_FORM_MANAGER_READY = "framework_form_manager_ready";
inline constexpr const char* FRAMEWORK_DEPOSITARY_READY = "framework_depositary_ready";
inline constexpr const char* FRAMEWORK_DEPOSITARY_PROGRESS = "framework_depositary_progress";
inline constexpr const char* PYREL_CONTAINERS_READY = "framework_form_containers_ready";
inline constexpr const char* PYREL_ACTIVE = "pyrel_active";
inline constexpr const char* PYREL_DIACTIVATE = "pyrel_diactivate";  // the bus's spelling
inline constexpr const char* GATE_START = "game_gate_start";
inline constexpr const char* GATE_CLOSE = "game_gate_close";
inline constexpr const char* GATE_FINISH = "game_gate_finish";
inline constexpr const char* FORM_OPEN = "game_form_open";
inline constexpr const char* FORM_CLOSE = "game_form_close";
inline constexpr const char* FORM_ACTION = "game_form_action";
}  // namespace FrameworkEvents

}  // namespace ambrix
