#pragma once

// Names of the main menu: its form, the screens it opens, and its elements.
namespace game::MainMenuNames {

inline constexpr const char* FORM = "main_menu";
inline constexpr const char* SELECT_MODE = "select_mode";
inline constexpr const char* SETTINGS = "settings";
inline constexpr const char* FARTUNE = "fartune";

inline constexpr const char* TXT_TOTAL_COINTS = "txt_total_coints";
inline constexpr const char* TXT_CRYSTAL = "txt_crystal";
inline constexpr const char* TXT_LIFE = "txt_life";
inline constexpr const char* TXT_LIFE_TIME = "txt_life_time";

// Pack buttons are this prefix and the two-digit pack number, "01" to "06".
inline constexpr const char* PLAY_BTN_PREFIX = "play_btn_0";
inline constexpr int PACKS = 6;
inline constexpr const char* SETTINGS_BTN = "settings_btn";
inline constexpr const char* MEDALS_BTN = "medals_btn";
inline constexpr const char* TOPSCORE_BTN = "topscore_btn";
inline constexpr const char* FARTUNE_BTN = "fartune_btn";
inline constexpr const char* MOREGAMES_BTN = "moregames_btn";
inline constexpr const char* TWITTER_BTN = "twitter_btn";
inline constexpr const char* FACEBOOK_BTN = "facebook_btn";

}  // namespace game::MainMenuNames
