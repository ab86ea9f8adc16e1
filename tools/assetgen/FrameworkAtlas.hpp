#pragma once
#include "tools/assetgen/AtlasWriter.hpp"

namespace assetgen {

// The page of pictures the framework's own views use, "assets_framework_01": the busy
// spinner "AssetPreloader" (eight frames, "AssetPreloader_0001" .. "_0008", its bright
// dot a step further round in each) and the close button "AssetCloseButton" (frame 1 up,
// frame 2 pressed).
class FrameworkAtlas {
public:
    static constexpr const char* PAGE = "assets_framework_01";
    static constexpr int SPINNER_FRAMES = 8;
    static constexpr int SPINNER_SIZE = 96;
    static constexpr int BUTTON_SIZE = 88;

    static AtlasWriter page();
};

}  // namespace assetgen
