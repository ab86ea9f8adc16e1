#pragma once
#include "framework/depositary/AmbrixGameFrameworkAbstractAtlasDepositary.hpp"

namespace game {

// The screen art: three atlas pages with the art of every screen, transition and widget
// (full-size set, GPU-compressed on iOS, or the half-size PNG set, as the base chooses by
// the asset scale), and the screens' layout records, held inline from the embedded file.
class GameFormDepositary : public ambrix::AmbrixGameFrameworkAbstractAtlasDepositary {
public:
    static constexpr const char* NAME = "depositary";

    GameFormDepositary();
};

}  // namespace game
