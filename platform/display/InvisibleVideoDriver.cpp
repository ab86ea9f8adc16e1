/*
 * Detects that SDL has settled on a video driver nobody can see without being asked to, and words
 * that for the player. The check reads SDL's current driver, so it means something only while the
 * video subsystem is running.
 */
#include "platform/display/InvisibleVideoDriver.hpp"

#include <sstream>

#include <SDL.h>

namespace platform {

namespace {

bool showsNothing(const std::string& driver) { return driver == "offscreen" || driver == "dummy"; }

// SDL_VIDEODRIVER (or the hint of that name) may list several drivers, comma-separated;
// SDL matches their names regardless of case.
bool requested(const std::string& driver) {
    const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    std::istringstream names(hint != nullptr ? hint : "");
    for (std::string name; std::getline(names, name, ',');) {
        if (SDL_strcasecmp(name.c_str(), driver.c_str()) == 0) return true;
    }
    return false;
}

}  // namespace

std::string InvisibleVideoDriver::describe() const {
    std::string text = "no display answered";
    // With x11 and wayland tried, this adds " (SDL tried x11, wayland", and the next line closes
    // the bracket.
    for (std::size_t i = 0; i < tried.size(); ++i) text += (i == 0 ? " (SDL tried " : ", ") + tried[i];
    if (!tried.empty()) text += ")";
    return text + " and SDL's '" + name + "' video driver shows nothing";
}

std::optional<InvisibleVideoDriver> InvisibleVideoDriver::fallenBackTo() {
    const char* current = SDL_GetCurrentVideoDriver();
    // A null driver means video is not started. A driver the user named is a choice, not a
    // fallback.
    if (current == nullptr || !showsNothing(current) || requested(current)) return std::nullopt;
    InvisibleVideoDriver fallback{current, {}};
    // SDL lists its drivers in the order it tries them, so those ahead of the current one are the
    // ones passed over.
    for (int i = 0; i < SDL_GetNumVideoDrivers() && fallback.name != SDL_GetVideoDriver(i); ++i)
        fallback.tried.emplace_back(SDL_GetVideoDriver(i));
    return fallback;
}

}  // namespace platform
