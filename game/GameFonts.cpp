#include "game/GameFonts.hpp"

#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/TextField.hpp"

namespace game {

void GameFonts::registerAll(const std::filesystem::path& assetRoot) {
    const std::string file = (assetRoot / MAIN_FILE).string();
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        // Left unregistered, the family falls to the system's copy of the same face, and
        // the font cache never tries (and reports again) the missing file.
        platform::Runtime::instance().trace().write("GameFonts: " + file + " is missing; using " +
                                                    pyrel::Fonts::fileFor(MAIN_FAMILY, false));
        return;
    }
    pyrel::Fonts::registerFamily(MAIN_FAMILY, file);
    pyrel::Fonts::setDefault(file);
}

}  // namespace game
