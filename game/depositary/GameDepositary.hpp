#pragma once
#include "framework/depositary/AmbrixGameFrameworkAbstractAtlasDepositary.hpp"

namespace game {

// The play-field art: three atlas pages of tiles, backgrounds and decorations, from the
// full-size set (GPU-compressed files on iOS, PNG elsewhere) or the half-size PNG set,
// as the base chooses by the asset scale. It holds no layout records.
class GameDepositary : public ambrix::AmbrixGameFrameworkAbstractAtlasDepositary {
public:
    static constexpr const char* NAME = "depositary_game";

    GameDepositary();
};

}  // namespace game
