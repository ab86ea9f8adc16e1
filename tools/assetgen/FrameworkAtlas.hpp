#pragma once
#include "tools/assetgen/AtlasWriter.hpp"

namespace assetgen {

// The page of pictures the framework's own views use, "assets_framework_01": the busy
// spinner "AssetPreloader" (eight frames, "AssetPreloader_0001" .. "_0008", its bright
// dot a step further round in each), the close button "AssetCloseButton" (frame 1 up,
// frame 2 pressed), and the more-games pictures: the badge "AssetNotification", the
// landscape and portrait pages "AssetBg1" and "AssetBg2", the tile face "AssetItem", its
// shadow "AssetShadow", the icon frame "AssetItemFoo" (its icon goes in at ITEM_ICON_INSET),
// the update mark "AssetUpdateGameButton" and the new-game mark "AssetNew". The badge's
// count is a text of the view's own, never drawn here.
class FrameworkAtlas {
public:
    static constexpr const char* PAGE = "assets_framework_01";
    static constexpr int SPINNER_FRAMES = 8;
    static constexpr int SPINNER_SIZE = 96;
    static constexpr int BUTTON_SIZE = 88;
    static constexpr int BADGE_SIZE = 48;
    static constexpr int TILE_SIZE = 150;
    static constexpr int ITEM_ICON_INSET = 5;  // the 140 x 140 icon inside the 150 x 150 frame

    static AtlasWriter page();
};

}  // namespace assetgen
