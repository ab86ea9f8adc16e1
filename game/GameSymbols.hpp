#pragma once

namespace game {

// The game's packaged symbols of the native display list, registered under their names:
// "AssetError", the panel a browser shows when no GPU context can be had, with its
// button "btn" that leads to the game's portal page; "AssetFirstPreroll", the start-up
// loading bar with its fill "begun".
class GameSymbols {
public:
    static constexpr const char* ASSET_ERROR = "AssetError";
    static constexpr const char* ERROR_BUTTON = "btn";
    static constexpr int ERROR_PANEL_WIDTH = 768;
    static constexpr int ERROR_PANEL_HEIGHT = 1364;
    static constexpr const char* ASSET_FIRST_PREROLL = "AssetFirstPreroll";
    static constexpr const char* BAR_FILL = "begun";
    static constexpr int BAR_WIDTH = 724;
    static constexpr int BAR_HEIGHT = 36;

    static void registerAll();
};

}  // namespace game
