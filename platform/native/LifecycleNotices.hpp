#pragma once

namespace native {

// The application's lifecycle notices, sent on the native stage: the window minimised
// (deactivate) and restored (activate), and the system suspending the application.
namespace LifecycleNotices {
inline constexpr const char* ACTIVATE = "activate";
inline constexpr const char* DEACTIVATE = "deactivate";
inline constexpr const char* SUSPEND = "suspending";
}  // namespace LifecycleNotices

// Scale modes and alignment of the native stage: the hub sets no scaling with top-left
// alignment; a browser's error panel stretches the stage to fit.
namespace StageLayout {
inline constexpr const char* NO_SCALE = "noScale";
inline constexpr const char* EXACT_FIT = "exactFit";
inline constexpr const char* TOP_LEFT = "TL";
}  // namespace StageLayout

}  // namespace native
