#include "game/GameFonts.hpp"

#include "platform/pyrel/TextField.hpp"

namespace game {

void GameFonts::registerAll(const std::filesystem::path& assetRoot) {
    const std::string file = (assetRoot / MAIN_FILE).string();
    pyrel::Fonts::registerFamily(MAIN_FAMILY, file);
    // Without the asset tree the system's copy of the same face stays the default.
    std::error_code error;
    if (std::filesystem::exists(file, error)) pyrel::Fonts::setDefault(file);
}

}  // namespace game
