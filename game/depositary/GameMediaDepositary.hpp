#pragma once
#include "framework/depositary/AmbrixGameFrameworkAbstractMediaDepositary.hpp"

namespace game {

// The sound store: every effect, the music and the melody notes, from the one packed
// library file of the installation; a sound is fetched by its class name.
class GameMediaDepositary : public ambrix::AmbrixGameFrameworkAbstractMediaDepositary {
public:
    static constexpr const char* NAME = "depositary_media";
    static constexpr const char* LIBRARY = "dep/snd/media";

    GameMediaDepositary();
};

}  // namespace game
