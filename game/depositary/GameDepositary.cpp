/*
 * Configures the atlas base with one page set and adds no behaviour.
 */
#include "game/depositary/GameDepositary.hpp"

#include "game/depositary/AtlasPages.hpp"

namespace game {
namespace {

// Becomes part of each file name, as in "dep/xml/assets_games_01.xml".
constexpr const char* PAGE_SET = "games";

}  // namespace

GameDepositary::GameDepositary()
    : AmbrixGameFrameworkAbstractAtlasDepositary(NAME, AtlasPages::descriptions(PAGE_SET), AtlasPages::images(PAGE_SET)) {}

}  // namespace game
