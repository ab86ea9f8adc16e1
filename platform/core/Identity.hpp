#pragma once
#include <string>

namespace platform {

// What the runtime says about itself and the device. Injected, so that tests can play
// the iOS, Android and browser editions on this machine.
struct Identity {
    std::string playerType = "Desktop";   // "Desktop", "ActiveX", "PlugIn", "StandAlone", "External"
    std::string versionText = "LNX 1,0,0,0";
    std::string osName = "Linux";
    std::string runtimeVersion;            // the app runtime's own version, empty where unknown
    std::string buildUrl;                  // where a web build was loaded from; empty on the desktop
    std::string systemLanguage = "en";
    int screenWidth = 768;
    int screenHeight = 1364;

    static Identity desktop();
};

}  // namespace platform
