#pragma once

namespace native {

// The application's lifecycle notices, sent on the native stage: the window minimised
// (deactivate) and restored (activate), and the system suspending the application.
namespace LifecycleNotices {
inline constexpr const char* ACTIVATE = "activate";
inline constexpr const char* DEACTIVATE = "deactivate";
inline constexpr const char* SUSPEND = "suspending";
}  // namespace LifecycleNotices

// How the hub sets the native stage up: no scaling, top-left alignment.
namespace StageLayout {
inline constexpr const char* NO_SCALE = "noScale";
inline constexpr const char* TOP_LEFT = "TL";
}  // namespace StageLayout

}  // namespace native
