#pragma once
#include <filesystem>

namespace game {

// The symbols the hub's own store serves to the framework's views, registered under their
// names in native::Symbols and cut from the framework page of the asset tree (read once,
// when the first of them is made): the spinner clip "AssetPreloader", the button
// "AssetCloseButton", the one-frame clips "AssetBg1", "AssetBg2", "AssetItem",
// "AssetShadow", "AssetUpdateGameButton" and "AssetNew" (clips, so the store can take
// their frames as textures), the badge "AssetNotification" with the place "txt" of its
// count, and the icon frame "AssetItemFoo" with the place "img" of its icon. Without the
// page they make nothing, after one log line.
class HubSymbols {
public:
    static constexpr const char* PAGE_DESCRIPTION = "dep/xml/assets_framework_01.xml";
    static constexpr const char* PAGE_IMAGE = "dep/png/x2/assets_framework_01_opt.png";
    static constexpr const char* BADGE_TEXT = "txt";
    static constexpr const char* ITEM_IMAGE = "img";

    static void registerAll(const std::filesystem::path& assetRoot);
};

}  // namespace game
