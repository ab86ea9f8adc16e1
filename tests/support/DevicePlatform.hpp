#pragma once
#include <string>

#include "platform/loop/Runtime.hpp"

namespace test {

// The platform families the game services tell apart.
enum class Device { Ios, Android, Web };

inline std::string deviceName(Device device) {
    switch (device) {
        case Device::Ios: return "Ios";
        case Device::Android: return "Android";
        case Device::Web: return "Web";
    }
    return "Unknown";
}

// Makes the running runtime report that device (an iPhone, an Android phone, a browser
// plug-in), keeping the rest of its identity, so a started world stays as it was.
inline void playOn(Device device) {
    auto identity = platform::Runtime::instance().identity();
    identity.playerType = device == Device::Web ? "PlugIn" : "StandAlone";
    identity.versionText = device == Device::Ios ? "IOS 1,0" : device == Device::Android ? "AND 1,0" : "WIN 1,0";
    identity.osName = device == Device::Ios ? "iPhone OS 7.1 iPhone5,2" : device == Device::Android ? "Linux 3.4" : "Windows 7";
    platform::Runtime::instance().setIdentity(identity);
}

}  // namespace test
