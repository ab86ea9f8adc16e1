#pragma once
#include <string>
#include <variant>

#include "app/SessionScript.hpp"

namespace app {

// Where a tap on a named element of the open screens lands: the centre of the element's
// bounds on the stage (design coordinates), as the screen has placed it from its layout
// record at this moment. The screen must be the topmost open one, and the element one of
// its images, clips, buttons or text fields, shown (it and every parent visible).
// Otherwise the reason, as a sentence.
std::variant<TapAt, std::string> elementCentre(const TapOn& target);

}  // namespace app
