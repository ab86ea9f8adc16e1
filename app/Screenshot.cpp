#include "app/Screenshot.hpp"

#include "platform/display/Screen.hpp"
#include "platform/files/FileKind.hpp"
#include "platform/render/Canvas.hpp"
#include "platform/loop/Runtime.hpp"

namespace app {

bool saveScreenshot(const std::string& path, bool window) {
    auto& runtime = platform::Runtime::instance();
    if (runtime.screen() == nullptr) return false;
    platform::Canvas& canvas = runtime.screen()->canvas();
    // A window's frame is gone once shown: the last picture is drawn once more and read
    // back from the window's renderer just before it is shown.
    if (window) canvas.keepNextFrame();
    if (window || runtime.framesDrawn() == 0) runtime.drawFrame();
    auto pixels = canvas.readPixels();
    return pixels && platform::savePng(*pixels, path);
}

std::optional<std::string> screenshotRefusal(const std::string& path) {
    auto kind = platform::notARegularFile(path);
    if (!kind) return std::nullopt;
    return "'" + path + "' names " + std::string(*kind) + ", not a regular file to replace";
}

}  // namespace app
