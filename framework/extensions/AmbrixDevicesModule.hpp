#pragma once
#include <string>

#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace ambrix {

// Classes the device once, at start-up, into a model name, a performance class and a
// resolution class, from the runtime's OS description and version text and the display
// list's content scale. The framework picks its half-resolution assets for low-performance
// devices, and the tiles keep their skins still there. Until ini() runs, and for good on
// platforms other than iOS and Android (the desktop, the web), the device counts as a
// high-performance iPad 2 of high resolution.
class AmbrixDevicesModule : public platform::EventDispatcher, public platform::Singleton<AmbrixDevicesModule> {
public:
    static constexpr const char* IPAD1 = "ipad1";
    static constexpr const char* IPAD2 = "ipad2";
    static constexpr const char* IPAD3 = "ipad3";
    static constexpr const char* IPAD4 = "ipad4";
    static constexpr const char* IPAD_UNKNOWN = "ipad_unknown";
    static constexpr const char* IPHONE = "iphone";
    static constexpr const char* IPHONE3G = "iphone3g";
    static constexpr const char* IPHONE3GS = "iphone3gs";
    static constexpr const char* IPHONE4 = "iphone4";
    static constexpr const char* IPHONE4S = "iphone4s";
    static constexpr const char* IPHONE5 = "iphone5";
    static constexpr const char* IPHONE5S = "iphone5s";
    static constexpr const char* IPHONE5C = "iphone5c";
    static constexpr const char* IPHONE_UNKNOWN = "iphone_unknown";
    static constexpr const char* IPOD1G = "ipod1g";
    static constexpr const char* IPOD2G = "ipod2g";
    static constexpr const char* IPOD3G = "ipod3g";
    static constexpr const char* IPOD4G = "ipod4g";
    static constexpr const char* IPOD5G = "ipod5g";
    static constexpr const char* IPOD_UNKNOWN = "ipod_unknown";
    static constexpr const char* ANDROID_UNKNOWN = "android_unknown";

    static constexpr const char* OS_ANDROID_HIGH_PERFOMANCE = "android_high_perf";
    static constexpr const char* OS_ANDROID_LOW_PERFOMANCE = "android_small_perf";
    static constexpr const char* OS_IOS_HIGH_PERFOMANCE = "ios_high_perf";
    static constexpr const char* OS_IOS_LOW_PERFOMANCE = "ios_small_perf";
    static constexpr const char* OS_ANDROID_HIGH_RESOLUTION = "android_high_res";
    static constexpr const char* OS_ANDROID_LOW_RESOLUTION = "android_small_res";
    static constexpr const char* OS_IOS_HIGH_RESOLUTION = "ios_high_res";
    static constexpr const char* OS_IOS_LOW_RESOLUTION = "ios_small_res";

    explicit AmbrixDevicesModule(Token) {}

    void ini();
    bool isHighDevicePerfomance() const;
    bool isHighDeviceResolution() const;
    const std::string& device() const { return _stDefault; }
    // The model name too, not "ios" or "android".
    const std::string& os() const { return _stDefault; }
    // By the runtime's version text alone, unlike the hub's tests of the same names.
    bool isIOs() const;
    bool isAndroid() const;
    // 0.5 when the display list draws at half the design size or less, else 1; 1 while
    // there is no display list yet, which is the case when the hub classifies at start-up.
    double scale() const;

private:
    void classifyIos(const std::string& modelCode);

    std::string _stDefault = IPAD2;
    std::string _stPerformanceDefault = OS_IOS_HIGH_PERFOMANCE;
    std::string _stResolutionDefault = OS_IOS_HIGH_RESOLUTION;
};

}  // namespace ambrix
