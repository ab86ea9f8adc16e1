#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/assetgen/AtlasWriter.hpp"

namespace assetgen {

// The whole generated asset tree, written under one root (the "assets" folder beside the
// game's executable): the preroll picture, the bold font, the sound library, the
// framework's atlas page, the screens' three pages and the play field's three pages. Every file is written whole
// or not at all (AtomicFile), and the same sources always give the same bytes.
class AssetTree {
public:
    static constexpr const char* PREROLL_PATH = "preroll/preroll.png";
    // The layouts' family "Vogue  Bold" is served from this file.
    static constexpr const char* FONT_PATH = "fonts/VogueBold.ttf";

    struct Sources {
        std::filesystem::path boldFont;  // copied byte for byte to FONT_PATH; the preroll's title
        std::filesystem::path screenLayouts;  // the layout records the screen art is sized by
    };
    // The DejaVu Sans Bold file found when the build was configured, and the game's layouts.
    static Sources installedSources();

    // Every atlas page of the tree, the framework's first; nothing (and `error` says why)
    // when the screen layouts cannot be read or drawn.
    static std::optional<std::vector<AtlasWriter>> atlases(const Sources& sources, std::string& error);

    // False (and `error` says why) at the first file that cannot be made or written.
    static bool generate(const std::filesystem::path& root, const Sources& sources, std::string& error);
};

}  // namespace assetgen
