#pragma once
#include <memory>

#include <pugixml.hpp>

namespace test::help_intro_art {

// Stand-in art for the help and intro screens, which the game's stores do not hold: a
// store "help_intro_art" with a help layout (a clip "movie" of PAGES frames, the page text
// "txt" and the buttons "next_btn", "prev_btn", "play_btn") and an intro layout (the
// pictures "i1", "i2", "i3" at I1_X, I2_X, I3_X and the buttons "next_btn", "back_btn").
inline constexpr int PAGES = 5;
inline constexpr double I1_X = 120;
inline constexpr double I2_X = -40;
inline constexpr double I3_X = 300;

// Adds the store to the running game's asset manager and loads it; false when it never
// becomes ready.
bool install();

// The game's forms file with the help and intro entries pointed at that art.
std::shared_ptr<pugi::xml_document> forms();

}  // namespace test::help_intro_art
