#pragma once
#include "framework/depositary/AmbrixGameFrameworkAbstractFontDepositary.hpp"

namespace game {

// The font store. The screens' family "Vogue  Bold" is an outline font of the asset
// tree, registered with the text renderer at start (GameFonts), so this store registers
// no bitmap font, has no name and is complete as soon as it exists.
class GameFontDepositary : public ambrix::AmbrixGameFrameworkAbstractFontDepositary {
public:
    static constexpr const char* MAIN_FONT = "Alabama";

    GameFontDepositary();
};

}  // namespace game
