#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace assetgen {

// The start-up picture "preroll/preroll.png": a portrait title screen of 768 x 1364
// pixels (the design resolution) with a dusk sky, a glowing sun, a huge monster in
// silhouette stomping a row of bright tiles, and the title "HULVENOR" in the bold font
// (DejaVu Sans Bold, the file the tree ships as the game's font).
// Every random-looking detail comes from a fixed seed, so the picture never changes.
class Preroll {
public:
    static constexpr int WIDTH = 768;
    static constexpr int HEIGHT = 1364;
    static constexpr const char* TITLE = "HULVENOR";

    // The PNG bytes; nothing (and `error` says why) when the font does not load or cairo fails.
    static std::optional<std::string> png(const std::filesystem::path& boldFont, std::string& error);
};

}  // namespace assetgen
