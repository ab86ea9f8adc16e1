#pragma once
#include <filesystem>

namespace game {

// The font families the game's layouts and forms name, mapped onto the font files of the
// asset tree. Every text of the screens is set in "Vogue  Bold" (two blanks); it is also
// the default for texts that name no family.
class GameFonts {
public:
    static constexpr const char* MAIN_FAMILY = "Vogue  Bold";
    static constexpr const char* MAIN_FILE = "fonts/VogueBold.ttf";

    static void registerAll(const std::filesystem::path& assetRoot);
};

}  // namespace game
