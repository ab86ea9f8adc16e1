#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/extensions/AmbrixDevicesModule.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/pyrel/Renderer.hpp"
#include "tests/framework/extensions/ExtensionsTestWorld.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/TraceCapture.hpp"

using ambrix::AmbrixDevicesModule;

namespace {

// Hands the hub a renderer drawing at the given content scale.
void renderAtScale(double scale) {
    auto renderer = std::make_unique<pyrel::Renderer>([] { return std::make_shared<pyrel::Sprite>(); }, "auto", "baseline");
    renderer->setViewPort({0, 0, renderer->stage().stageWidth() * scale, renderer->stage().stageHeight() * scale});
    ambrix::AmbrixGameFrameworkAddons::instance().setPyrel(std::move(renderer));
}

// What the runtime reports, the display list's scale at the moment of ini() (none: no
// display list yet, as at the hub's start-up) and the classes that must come out.
struct DeviceCase {
    std::string label;
    std::string versionText;
    std::string osName;
    std::optional<double> scale;
    std::string model;
    bool highPerformance;
    bool highResolution;
};

class DeviceTable : public testing::TestWithParam<DeviceCase> {};

TEST_P(DeviceTable, ClassesTheDevice) {
    const DeviceCase& c = GetParam();
    platform::Identity identity;
    identity.versionText = c.versionText;
    identity.osName = c.osName;
    platform::Runtime::instance().setIdentity(identity);
    if (c.scale) renderAtScale(*c.scale);

    auto& devices = AmbrixDevicesModule::instance();
    devices.ini();
    EXPECT_EQ(devices.device(), c.model);
    EXPECT_EQ(devices.os(), c.model);
    EXPECT_EQ(devices.isHighDevicePerfomance(), c.highPerformance);
    EXPECT_EQ(devices.isHighDeviceResolution(), c.highResolution);
}

// Every listed iOS code, at the start-up scale of 1; a slow model keeps the high
// resolution class.
std::vector<DeviceCase> iosCodes() {
    struct Code {
        const char* code;
        const char* model;
        bool high;
    };
    static const Code codes[] = {
        {"iPad1,1", "ipad1", false},      {"iPad2,1", "ipad2", true},        {"iPad2,2", "ipad2", true},
        {"iPad2,3", "ipad2", true},       {"iPad2,4", "ipad2", true},        {"iPad3,1", "ipad3", true},
        {"iPad3,2", "ipad3", true},       {"iPad3,3", "ipad3", true},        {"iPad3,4", "ipad4", true},
        {"iPad3,5", "ipad4", true},       {"iPad3,6", "ipad4", true},        {"iPhone1,1", "iphone", false},
        {"iPhone1,2", "iphone3g", false}, {"iPhone2,1", "iphone3gs", false}, {"iPhone3,1", "iphone4", false},
        {"iPhone3,2", "iphone4", false},  {"iPhone3,3", "iphone4", false},   {"iPhone4,1", "iphone4s", false},
        {"iPhone5,1", "iphone5", true},   {"iPhone5,2", "iphone5", true},    {"iPhone5,3", "iphone5c", true},
        {"iPhone5,4", "iphone5s", true},  {"iPod1,1", "ipod1g", false},      {"iPod2,1", "ipod2g", false},
        {"iPod3,1", "ipod3g", false},     {"iPod4,1", "ipod4g", false},      {"iPod5,1", "ipod5g", true},
        // Codes the table does not list fall back by the family in their name.
        {"iPhone9,3", "iphone_unknown", true}, {"iPad7,1", "ipad_unknown", true}, {"iPod9,1", "ipod_unknown", true},
        {"AppleTV5,3", "ipad2", true},
    };
    std::vector<DeviceCase> cases;
    for (const Code& code : codes) {
        cases.push_back({code.code, "IOS 1,0", std::string("iPhone OS 7.1 ") + code.code, std::nullopt, code.model, code.high,
                         true});
    }
    return cases;
}

const std::vector<DeviceCase> otherCases = {
    // The resolution class follows the display list's scale, for fast iOS models only.
    {"iOSFastModelAtHalfScale", "IOS 1,0", "iPhone OS 7.1 iPad3,4", 0.5, "ipad4", true, false},
    {"iOSFastModelJustAboveHalfScale", "IOS 1,0", "iPhone OS 7.1 iPad3,4", 0.51, "ipad4", true, true},
    {"iOSSlowModelAtHalfScale", "IOS 1,0", "iPhone OS 7.1 iPad1,1", 0.5, "ipad1", false, true},
    // The platform word is compared upper-cased, and the OS name does not count.
    {"iOSByLowerCaseVersionWord", "ios 1,0", "Darwin iPhone5,2", std::nullopt, "iphone5", true, true},
    // Android is judged by the scale alone: high at start-up, low at half size or less.
    {"AndroidAtStartUp", "AND 1,0", "Linux 3.4.0-perf", std::nullopt, "android_unknown", true, true},
    {"AndroidJustAboveHalfScale", "AND 1,0", "Linux 3.4.0-perf", 0.51, "android_unknown", true, true},
    {"AndroidAtHalfScale", "AND 1,0", "Linux 3.4.0-perf", 0.5, "android_unknown", false, false},
    {"AndroidAtQuarterScale", "AND 1,0", "Linux 3.4.0-perf", 0.25, "android_unknown", false, false},
    // Other platforms keep the start values whatever they report.
    {"Desktop", "LNX 1,0,0,0", "Linux 6.1.0 x86_64", 0.25, "ipad2", true, true},
    {"WebOnWindows", "WIN 11,2,202", "Windows 7", std::nullopt, "ipad2", true, true},
    {"DesktopNamingAnIosCode", "MAC 11,0", "Mac OS iPhone5,2", std::nullopt, "ipad2", true, true},
};

std::string caseLabel(const testing::TestParamInfo<DeviceCase>& info) { return test::caseName(info.param.label); }

INSTANTIATE_TEST_SUITE_P(IosCodes, DeviceTable, testing::ValuesIn(iosCodes()), caseLabel);
INSTANTIATE_TEST_SUITE_P(Platforms, DeviceTable, testing::ValuesIn(otherCases), caseLabel);

}  // namespace

TEST(ExtensionsDevices, BeforeIniTheDeviceIsAHighIpad2) {
    test::playAndroid();
    renderAtScale(0.25);
    const auto& devices = AmbrixDevicesModule::instance();
    EXPECT_EQ(devices.device(), "ipad2");
    EXPECT_TRUE(devices.isHighDevicePerfomance());
    EXPECT_TRUE(devices.isHighDeviceResolution());
    EXPECT_TRUE(devices.isAndroid());
    EXPECT_FALSE(devices.isIOs());
    EXPECT_EQ(devices.scale(), 0.5);
}

TEST(ExtensionsDevices, LogsTheOsDescriptionAndTheModelCode) {
    test::enableSystemLog();
    test::playIos("iPad3,4");
    ambrix::AmbrixGameFrameworkAddons::instance();  // its start-up banner is not under test
    test::TraceCapture trace;
    AmbrixDevicesModule::instance().ini();
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"system iphone os 7.1 ipad3,4", "system ipad3,4"}));
}
