#pragma once
#include <string>

namespace app {

// Saves the picture of the last pass as PNG at `path`; false when it cannot be read or
// written. A window's picture is drawn once more and read back from its renderer.
bool saveScreenshot(const std::string& path, bool window);

}  // namespace app
