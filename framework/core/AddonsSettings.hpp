#pragma once

namespace ambrix::settings {

// Addresses and ids of the maker's services. Placeholders of ours; a release build
// replaces them in this one place.
inline constexpr const char* MORE_GAMES_URL = "https://assets.vortaline.example/api/xml/mobile/games.xml?{time}";
inline constexpr const char* ANALYTICS_TRACKING_ID = "UA-00000000-1";

}  // namespace ambrix::settings
