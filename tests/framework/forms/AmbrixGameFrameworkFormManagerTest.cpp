#include <gtest/gtest.h>

#include <memory>

#include <pugixml.hpp>

#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/forms/AmbrixGameFrameworkFormManager.hpp"
#include "tests/support/TraceCapture.hpp"

using ambrix::AmbrixGameFrameworkFormManager;

namespace {

// The manager on `forms`, with the system log switched on so its lines can be read.
AmbrixGameFrameworkFormManager& managerOn(const char* forms) {
    auto document = std::make_shared<pugi::xml_document>();
    EXPECT_TRUE(document->load_string(forms));
    ambrix::AmbrixTraceModule::instance().enableCategory(ambrix::AmbrixTraceModule::SYSTEM);
    auto& manager = AmbrixGameFrameworkFormManager::instance();
    manager.ini(nullptr, document);
    return manager;
}

TEST(AmbrixGameFrameworkFormManager, StartOpensTheFirstFormMarkedOne) {
    auto& manager = managerOn("<forms><form><name>zero</name><default>01</default></form>"
                              "<form><name> menu </name><default> 1 </default></form>"
                              "<form><name>later</name><default>1</default></form></forms>");
    test::TraceCapture trace;
    manager.start();
    EXPECT_TRUE(trace.contains("system iniForm,menu")) << testing::PrintToString(trace.lines());
    EXPECT_FALSE(trace.contains("system Error: Form 'menu' is not found"));
    EXPECT_EQ(trace.count("system iniForm,zero") + trace.count("system iniForm,later"), 0u);
}

TEST(AmbrixGameFrameworkFormManager, GoLogsANameNoFormCarries) {
    auto& manager = managerOn("<forms><form><name>menu</name></form></forms>");
    test::TraceCapture trace;
    manager.go("menu");
    manager.go("shop");
    EXPECT_FALSE(trace.contains("system Error: Form 'menu' is not found"));
    EXPECT_TRUE(trace.contains("system Error: Form 'shop' is not found"));
}

}  // namespace
