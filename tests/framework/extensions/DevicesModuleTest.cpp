#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "framework/extensions/AmbrixDevicesModule.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/pyrel/Renderer.hpp"
#include "tests/framework/extensions/ExtensionsTestWorld.hpp"
#include "tests/support/TraceCapture.hpp"

using ambrix::AmbrixDevicesModule;

namespace {

// Hands the hub a renderer drawing at the given content scale.
void renderAtScale(double scale) {
    auto renderer = std::make_unique<pyrel::Renderer>([] { return std::make_shared<pyrel::Sprite>(); }, "auto", "baseline");
    renderer->setViewPort({0, 0, renderer->stage().stageWidth() * scale, renderer->stage().stageHeight() * scale});
    ambrix::AmbrixGameFrameworkAddons::instance().setPyrel(std::move(renderer));
}

}  // namespace

TEST(ExtensionsDevices, IosModelCodesMapToModelsAndClasses) {
    struct Case {
        const char* code;
        const char* model;
        bool highPerformance;
    };
    const Case cases[] = {
        {"iPad1,1", "ipad1", false},         {"iPad2,4", "ipad2", true},       {"iPad3,4", "ipad4", true},
        {"iPhone3,1", "iphone4", false},     {"iPhone4,1", "iphone4s", false}, {"iPhone5,2", "iphone5", true},
        {"iPhone5,4", "iphone5s", true},     {"iPod4,1", "ipod4g", false},     {"iPod5,1", "ipod5g", true},
        {"iPhone9,3", "iphone_unknown", true}, {"iPad7,1", "ipad_unknown", true}, {"iPod9,1", "ipod_unknown", true},
        {"AppleTV5,3", "ipad2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        platform::Singletons::resetAll();
        test::playIos(c.code);
        auto& devices = AmbrixDevicesModule::instance();
        devices.ini();
        EXPECT_EQ(devices.device(), c.model);
        EXPECT_EQ(devices.isHighDevicePerfomance(), c.highPerformance);
        EXPECT_TRUE(devices.isHighDeviceResolution());  // a slow model keeps the high class
    }
}

// Android is judged by the renderer's content scale at the moment of ini(); without a
// renderer (the hub's start-up) the scale reads 1.
TEST(ExtensionsDevices, AndroidClassFollowsTheContentScale) {
    struct Case {
        std::optional<double> scale;
        bool high;
    };
    const Case cases[] = {{std::nullopt, true}, {0.51, true}, {0.5, false}, {0.25, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale.value_or(-1));
        platform::Singletons::resetAll();
        test::playAndroid();
        if (c.scale) renderAtScale(*c.scale);
        auto& devices = AmbrixDevicesModule::instance();
        devices.ini();
        EXPECT_EQ(devices.device(), "android_unknown");
        EXPECT_EQ(devices.isHighDevicePerfomance(), c.high);
        EXPECT_EQ(devices.isHighDeviceResolution(), c.high);
    }
}

TEST(ExtensionsDevices, OtherPlatformsAndUnclassifiedDevicesCountAsHigh) {
    auto& devices = AmbrixDevicesModule::instance();
    EXPECT_TRUE(devices.isHighDevicePerfomance());  // before ini()
    devices.ini();
    EXPECT_EQ(devices.device(), "ipad2");
    EXPECT_TRUE(devices.isHighDevicePerfomance());

    platform::Singletons::resetAll();
    test::enableSystemLog();
    test::playIos("iPad3,4");
    ambrix::AmbrixGameFrameworkAddons::instance();  // its start-up banner is not under test
    test::TraceCapture iosTrace;
    AmbrixDevicesModule::instance().ini();
    EXPECT_EQ(iosTrace.lines(), (std::vector<std::string>{"system iphone os 7.1 ipad3,4", "system ipad3,4"}));
}
