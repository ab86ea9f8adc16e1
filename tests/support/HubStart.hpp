#pragma once
#include <string>

namespace test {

// Which edition and screen the hub starts on.
struct HubEdition {
    std::string scale = "no_border";
    int screenWidth = 768;
    int screenHeight = 1364;
    std::string playerType = "Desktop";
    std::string versionText = "LNX 1,0,0,0";
    std::string osName = "Linux";
};

// Starts the hub of a 768 x 1364 portrait game on that edition's screen (HTTP scripted,
// so nothing leaves the machine), hands it a renderer and runs one pass, so the GPU
// context exists and the viewport is set.
void startPortraitHub(const HubEdition& edition = {});

}  // namespace test
