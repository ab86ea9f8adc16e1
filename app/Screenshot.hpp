#pragma once
#include <optional>
#include <string>

namespace app {

// Saves the picture of the last pass as PNG at `path`; false when it cannot be read or
// written. A window's picture is drawn once more and read back from its renderer.
bool saveScreenshot(const std::string& path, bool window);

// Why a screenshot may not go to `path` ("'PATH' names a FIFO, not a regular file to
// replace"): a picture only ever replaces a regular file. Nothing when it may.
std::optional<std::string> screenshotRefusal(const std::string& path);

}  // namespace app
