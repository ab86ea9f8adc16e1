/*
 * Configures the atlas base with the "forms" pages and the parsed layout records.
 */
#include "game/depositary/GameFormDepositary.hpp"

#include "game/depositary/AtlasPages.hpp"
#include "game/depositary/ScreenLayouts.hpp"

namespace game {
namespace {

constexpr const char* PAGE_SET = "forms";

}  // namespace

// When embedded() yields nothing, that empty value is passed on and construction continues.
GameFormDepositary::GameFormDepositary()
    : AmbrixGameFrameworkAbstractAtlasDepositary(NAME, AtlasPages::descriptions(PAGE_SET), AtlasPages::images(PAGE_SET),
                                                 std::nullopt, {}, ScreenLayouts::embedded()) {}

}  // namespace game
