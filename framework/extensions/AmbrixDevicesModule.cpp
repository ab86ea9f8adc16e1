/*
 * Turns the runtime's OS description into a model name and two class strings, which the
 * high-or-low queries then compare. The last word of the description is the model code; on iOS it
 * is looked up in a table and otherwise matched by family, while Android is judged by the display
 * scale alone. Whatever a branch does not set keeps its default from the class, so the queries
 * give an answer even before classification has run.
 */
#include "framework/extensions/AmbrixDevicesModule.hpp"

#include <algorithm>
#include <map>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "platform/core/Text.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/Renderer.hpp"

namespace ambrix {
namespace {

using Devices = AmbrixDevicesModule;

// iOS hardware model codes, lower-cased, to model names.
const std::map<std::string, const char*>& iosModels() {
    // Lookup is by exact match on lower-cased text, so a key added here with a capital letter
    // would never be found.
    static const std::map<std::string, const char*> models = {
        {"ipad1,1", Devices::IPAD1},      {"ipad2,1", Devices::IPAD2},       {"ipad2,2", Devices::IPAD2},
        {"ipad2,3", Devices::IPAD2},      {"ipad2,4", Devices::IPAD2},       {"ipad3,1", Devices::IPAD3},
        {"ipad3,2", Devices::IPAD3},      {"ipad3,3", Devices::IPAD3},       {"ipad3,4", Devices::IPAD4},
        {"ipad3,5", Devices::IPAD4},      {"ipad3,6", Devices::IPAD4},       {"iphone1,1", Devices::IPHONE},
        {"iphone1,2", Devices::IPHONE3G}, {"iphone2,1", Devices::IPHONE3GS}, {"iphone3,1", Devices::IPHONE4},
        {"iphone3,2", Devices::IPHONE4},  {"iphone3,3", Devices::IPHONE4},   {"iphone4,1", Devices::IPHONE4S},
        {"iphone5,1", Devices::IPHONE5},  {"iphone5,2", Devices::IPHONE5},   {"iphone5,3", Devices::IPHONE5C},
        {"iphone5,4", Devices::IPHONE5S}, {"ipod1,1", Devices::IPOD1G},      {"ipod2,1", Devices::IPOD2G},
        {"ipod3,1", Devices::IPOD3G},     {"ipod4,1", Devices::IPOD4G},      {"ipod5,1", Devices::IPOD5G},
    };
    return models;
}

bool isHighPerformanceIosModel(const std::string& model) {
    // The unknown names are listed as high, so a model newer than the table gets the full
    // treatment. Every known model left out, such as iphone4s or ipad1, is low.
    static const char* const high[] = {Devices::IPHONE5, Devices::IPHONE5S,  Devices::IPHONE5C, Devices::IPHONE_UNKNOWN,
                                       Devices::IPOD5G,  Devices::IPOD_UNKNOWN, Devices::IPAD2,  Devices::IPAD3,
                                       Devices::IPAD4,   Devices::IPAD_UNKNOWN};
    return std::any_of(std::begin(high), std::end(high), [&](const char* name) { return model == name; });
}

using platform::lowerCase;

void logSystem(const std::string& line) { AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, line); }

}  // namespace

void AmbrixDevicesModule::ini() {
    const std::string description = lowerCase(platform::Runtime::instance().identity().osName);
    logSystem(description);
    // "iphone os 9.0 ipad3,4" gives "ipad3,4". Taking only the last word matters, since the whole
    // text contains "iphone" on an iPad as well. With no space, find_last_of gives npos, npos + 1
    // wraps to 0 and the whole text is the code.
    const std::string modelCode = description.substr(description.find_last_of(' ') + 1);
    logSystem(modelCode);

    if (isIOs()) {
        classifyIos(modelCode);
    } else if (isAndroid()) {
        _stDefault = ANDROID_UNKNOWN;
        // The exact comparison is sound because scale() returns only 0.5 or 1. Both Android
        // classes follow from this one test, so they are always high together or low together.
        const bool full = scale() == 1;
        _stResolutionDefault = full ? OS_ANDROID_HIGH_RESOLUTION : OS_ANDROID_LOW_RESOLUTION;
        _stPerformanceDefault = full ? OS_ANDROID_HIGH_PERFOMANCE : OS_ANDROID_LOW_PERFOMANCE;
    }
}

void AmbrixDevicesModule::classifyIos(const std::string& modelCode) {
    // The exact table goes first, because the family tests below would also match every listed
    // code. "ipad3,4" is found as ipad4, while "ipad9,9" falls through to ipad_unknown. A code of
    // no known family leaves the default ipad2, which counts as high performance.
    if (auto found = iosModels().find(modelCode); found != iosModels().end()) {
        _stDefault = found->second;
    } else if (modelCode.find("iphone") != std::string::npos) {
        _stDefault = IPHONE_UNKNOWN;
    } else if (modelCode.find("ipad") != std::string::npos) {
        _stDefault = IPAD_UNKNOWN;
    } else if (modelCode.find("ipod") != std::string::npos) {
        _stDefault = IPOD_UNKNOWN;
    }
    if (!isHighPerformanceIosModel(_stDefault)) {
        // A slow device keeps the high resolution class: it draws the half set anyway.
        _stPerformanceDefault = OS_IOS_LOW_PERFOMANCE;
        return;
    }
    _stPerformanceDefault = OS_IOS_HIGH_PERFOMANCE;
    // Only a fast device can be moved to the low resolution class, and only when the scale is 0.5.
    _stResolutionDefault = scale() == 1 ? OS_IOS_HIGH_RESOLUTION : OS_IOS_LOW_RESOLUTION;
}

bool AmbrixDevicesModule::isIOs() const { return AmbrixGameFrameworkAddons::instance().isIOs(false); }

bool AmbrixDevicesModule::isAndroid() const { return AmbrixGameFrameworkAddons::instance().isAndroid(false); }

double AmbrixDevicesModule::scale() const {
    const pyrel::Renderer* renderer = AmbrixGameFrameworkAddons::instance().pyrel();
    if (renderer == nullptr) return 1;
    // Reduces any factor to two steps: 0.4 and 0.5 give 0.5, while 0.75 and 2 give 1.
    return renderer->contentScaleFactor() <= 0.5 ? 0.5 : 1;
}

bool AmbrixDevicesModule::isHighDevicePerfomance() const {
    // The class strings differ by platform, so both high values are tested. The comparison is by
    // content, as the left side is a std::string.
    return _stPerformanceDefault == OS_IOS_HIGH_PERFOMANCE || _stPerformanceDefault == OS_ANDROID_HIGH_PERFOMANCE;
}

bool AmbrixDevicesModule::isHighDeviceResolution() const {
    return _stResolutionDefault == OS_IOS_HIGH_RESOLUTION || _stResolutionDefault == OS_ANDROID_HIGH_RESOLUTION;
}

}  // namespace ambrix
