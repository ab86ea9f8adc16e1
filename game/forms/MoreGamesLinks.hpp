#pragma once

// Where the menu's more-games button leads: the publisher's list of games in the app
// stores, and the portal's home page when the portal cannot be asked to open its own.
namespace game::MoreGamesLinks {

inline constexpr const char* GOOGLE_PLAY_DEVELOPER = "https://play.google.com/store/apps/developer?id=Vortaline";
inline constexpr const char* APP_STORE_ARTIST = "https://apps.apple.com/artist/vortaline/id000000000";
inline constexpr const char* PORTAL_HOME = "https://games.vortaline.example/";

}  // namespace game::MoreGamesLinks
