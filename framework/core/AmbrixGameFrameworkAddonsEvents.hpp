/*
 * Gives the add-on events their text names as compile-time constants, so sender and listener share
 * one spelling instead of typing the string twice. There is no state and no code to run. The
 * variables are inline, so any number of source files may include them and still share one
 * definition. Each is a plain pointer to characters, so == between two of them compares addresses
 * and not text.
 */
#pragma once

namespace ambrix {

// Names of the hub's and the service modules' events, each sent on its own sender.
// Irregular spellings are the names listeners match, kept as they are.
namespace AmbrixGameFrameworkAddonsEvents {
inline constexpr const char* FACEBOOK_ON_USER_INFO_READY = "on_user_ready";
inline constexpr const char* FACEBOOK_ON_FRINEDS_LIST_READY = "on_friend_list_ready";
inline constexpr const char* NOTIFICATION_NEW_GAMES = "notifications_new_games";
inline constexpr const char* NOTIFICATION_NEW_GAME_VERSION = "notifications_new_game_version";
// A separate name, although its text is also the beginning of the two above; a search by prefix
// would mix the three up.
inline constexpr const char* NOTIFICATION = "notifications";
inline constexpr const char* MODULE_MOREGAMES_INITIALIZED = "module_moregames_initialized";
inline constexpr const char* GAMECENTER_LEADERBOARD_VIEW_OPENED = "gamecenter_leaderboard_view_opened";
inline constexpr const char* GAMECENTER_LEADERBOARD_VIEW_CLOSED = "gamecenter_leaderboard_view_close";
inline constexpr const char* GAMECENTER_ACHIEVEMENTS_VIEW_OPENED = "gamecenter_achievements_view_opened";
inline constexpr const char* GAMECENTER_ACHIEVEMENTS_VIEW_CLOSED = "gamecenter_achievements_view_close";
inline constexpr const char* GAMECENTER_SCORE_REPORT_SUCCEEDED = "gamecenter_score_report_succeeded";
inline constexpr const char* GAMECENTER_SCORE_REPORT_FAILED = "gamecenter_score_report_failed";
inline constexpr const char* GAMECENTER_ACHIEVEMENT_REPORT_SUCCEEDED = "gamecenter_achievement_report_succeeded";
inline constexpr const char* GAMECENTER_ACHIEVEMENT_REPORT_FAILED = "gamecenter_achievement_report_failed";
inline constexpr const char* GAMECENTER_ACHIEVEMENT_RESET_SUCCEEDED = "gamecenter_achievement_reset_succeeded";
inline constexpr const char* GAMECENTER_ACHIEVEMENT_RESET_FAILED = "gamecenter_achievement_reset_failed";
inline constexpr const char* INGAMESTORE_PURCHASE_SUCCEEDED = "ingamestore_product_purchase_succeeded";
// The constant has a double L and its text a single one, so a listener should use the constant and
// not retype it.
inline constexpr const char* INGAMESTORE_PURCHASE_CANCELLED = "ingamestore_product_purchase_canceled";
inline constexpr const char* INGAMESTORE_PURCHASE_FAILED = "ingamestore_product_purchase_failed";
inline constexpr const char* INGAMESTORE_TRANSACTION_RESTORE_FAILED = "ingamestore_product_transactions_restore_failed";
inline constexpr const char* IADS_BEGIN = "iads_begin";
inline constexpr const char* IADS_FINISHED = "iads_finished";
inline constexpr const char* IADS_LOADED = "iads_loaded";
inline constexpr const char* IADS_FAILED = "iads_failed";
inline constexpr const char* IADS_INTERSITIALS_BEGIN = "iads_intersitials_begin";
inline constexpr const char* IADS_INTERSITIALS_FINISHED = "iads_intersitials_finished";
// FrameworkEvents has a constant of this name with the same text, "pyrel_active"; only the sender
// tells the two events apart.
inline constexpr const char* PYREL_ACTIVE = "pyrel_active";
inline constexpr const char* PYREL_DIACTIVATE = "pyrel_diactive";  // the hub's spelling
inline constexpr const char* PYREL_CONTEXT3D_CREATE = "pyrel_context3d_create";
inline constexpr const char* PYREL_CONTEXT3D_ERROR = "pyrel_context3d_error";
inline constexpr const char* READY = "addons_ready";
inline constexpr const char* INTERSTITIAL_READY = "interstitial_ready";
inline constexpr const char* INTERSTITIAL_ERROR = "interstitial_error";
// The text starts with "iterstitial", unlike the two names above, so a filter on "interstitial"
// does not catch it.
inline constexpr const char* INTERSTITIAL_VIEW_CLOSED = "iterstitial_close";
inline constexpr const char* RATEBOX_RATED = "ratebox_rated";
}  // namespace AmbrixGameFrameworkAddonsEvents

}  // namespace ambrix
