/*
 * Tests the hub that tells platforms apart, formats times and colours, reads the application
 * descriptor, keeps a local store, sends analytics events and picks the Facebook implementation.
 * Platform answers depend on the identity held by the runtime, so tests that need a certain
 * platform set it before asking the hub. The descriptor, the store and the events depend on ini,
 * which startHub calls with a small descriptor made here. A reset of the singletons stands for a
 * restart of the program.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/extensions/AmbrixFaceBookMobile.hpp"
#include "framework/extensions/AmbrixFaceBookWeb.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/loop/Runtime.hpp"
#include "tests/support/TraceCapture.hpp"

using ambrix::AmbrixGameFrameworkAddons;

namespace {

// Builds the smallest descriptor the tests need. pugixml does not resolve namespaces, so the
// default xmlns leaves the element names as they are written. load_string copies the text, which
// lets the local string go out of scope.
std::shared_ptr<pugi::xml_document> descriptor(const char* id = "com.Example.Game", const char* version = "1.0.5") {
    auto xml = std::make_shared<pugi::xml_document>();
    std::string text = std::string("<application xmlns=\"http://ns.example/app\"><id>") + id + "</id><versionNumber>" +
                       version + "</versionNumber><initialWindow><aspectRatio>portrait</aspectRatio></initialWindow></application>";
    xml->load_string(text.c_str());
    return xml;
}

void startHub(const char* id = "com.Example.Game") {
    AmbrixGameFrameworkAddons::instance().ini(platform::Runtime::instance().nativeStageHandle(), "apple-123", "", "",
                                              descriptor(id));
}

// Keeps the category and action of each event in a vector owned by the test, because the runtime
// takes ownership of the sink itself. The vector must therefore outlive the last send.
struct RecordingSink : platform::AnalyticsSink {
    std::vector<std::pair<std::string, std::string>>* sent;
    explicit RecordingSink(std::vector<std::pair<std::string, std::string>>* into) : sent(into) {}
    void send(const std::string&, const std::string& category, const std::string& action) override {
        sent->emplace_back(category, action);
    }
};

}  // namespace

TEST(AmbrixGameFrameworkAddons, PlatformTestsFollowTheIdentity) {
    // The plain ios and android columns are for the default, strict question; the Soft ones are
    // for the same call with false.
    struct Case {
        const char* player;
        const char* version;
        const char* osName;
        bool nuvo, browser, ios, iosSoft, android, androidSoft;
        const char* os;
    };
    // Strict and soft answers part on the system's name: with the same IOS version text, "iPhone
    // OS 7.1 iPhone5,2" passes both tests, but "iPad OS 7" only the soft one. Likewise "Linux
    // 3.4.0-g0a1b" passes both Android tests and "Android 4.4" only the soft one. In each row os()
    // agrees with the soft answers and is "web" when neither holds, even for the stand-alone
    // player on a desktop.
    const Case cases[] = {
        {"Desktop", "IOS 32,0,0,1", "iPhone OS 7.1 iPhone5,2", true, false, true, true, false, false, "ios"},
        {"Desktop", "AND 32,0,0,1", "Linux 3.4.0-g0a1b", true, false, false, false, true, true, "android"},
        {"Desktop", "AND 32,0,0,1", "Android 4.4", true, false, false, false, false, true, "android"},
        {"Desktop", "IOS 32,0,0,1", "iPad OS 7", true, false, false, true, false, false, "ios"},
        {"PlugIn", "LNX 11,2,202", "Linux 6.1", false, true, false, false, false, false, "web"},
        {"ActiveX", "WIN 11,2,202", "Windows 7", false, true, false, false, false, false, "web"},
        {"StandAlone", "MAC 11,0", "Mac OS 10.9", false, false, false, false, false, false, "web"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.player) + " / " + c.version + " / " + c.osName);
        // The reset comes first, then the identity, and the hub is fetched last, so nothing
        // remembered from the previous row can answer for this one.
        platform::Singletons::resetAll();
        platform::Identity identity;
        identity.playerType = c.player;
        identity.versionText = c.version;
        identity.osName = c.osName;
        platform::Runtime::instance().setIdentity(identity);
        auto& hub = AmbrixGameFrameworkAddons::instance();
        EXPECT_EQ(hub.isNuvo(), c.nuvo);
        EXPECT_EQ(hub.isBrowser(), c.browser);
        EXPECT_EQ(hub.isIOs(), c.ios);
        EXPECT_EQ(hub.isIOs(false), c.iosSoft);
        EXPECT_EQ(hub.isAndroid(), c.android);
        EXPECT_EQ(hub.isAndroid(false), c.androidSoft);
        EXPECT_EQ(hub.os(), c.os);
    }
}

TEST(AmbrixGameFrameworkAddons, TimeFormat) {
    struct Case {
        double seconds;
        int level;
        const char* text;
    };
    // Level 2 pads minutes and seconds, level 1 pads only the seconds, and level 0 gives the bare
    // seconds. Whole hours are dropped: 3725 seconds are 62 minutes and 5 seconds, and 62 minutes
    // show as 02. Fractions are cut off, so 59.9 stays at 59, and negative or NaN input counts as
    // zero.
    const Case cases[] = {
        {0, 2, "00:00"},  {59.9, 2, "00:59"}, {600, 2, "10:00"}, {3725, 2, "02:05"}, {3725, 1, "2:05"},
        {3725, 0, "5"},   {65, 1, "1:05"},    {-5, 2, "00:00"},  {std::nan(""), 2, "00:00"}, {9, 0, "9"},
        {9, 2, "00:09"},  {10, 2, "00:10"},   {9, 1, "0:09"},    {10, 1, "0:10"},
    };
    auto& hub = AmbrixGameFrameworkAddons::instance();
    for (const Case& c : cases) {
        EXPECT_EQ(hub.getTimeFormatMinures(c.seconds, c.level), c.text) << c.seconds << " at level " << c.level;
    }
}

TEST(AmbrixGameFrameworkAddons, BrightenColor) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::uint32_t rgb;
        double percent;
        std::uint32_t result;
    };
    // Each channel moves the given percentage of its distance to 255. For 0x336699 at 50, 0x33 is
    // 51 and gains half of 204, giving 153 or 0x99; 0x66 is 102 and reaches 178.5, which rounds up
    // to 0xB3. Percentages above 100 act as 100, while negative ones and NaN leave the colour
    // unchanged.
    const Case cases[] = {
        {0x336699, 50, 0x99B3CC}, {0x123456, 100, 0xFFFFFF}, {0x123456, 0, 0x123456},
        {0x123456, nan, 0x123456}, {0x000000, 150, 0xFFFFFF}, {0x808080, -20, 0x808080},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AmbrixGameFrameworkAddons::brightenColor(c.rgb, c.percent), c.result) << std::hex << c.rgb << " " << c.percent;
    }
}

TEST(AmbrixGameFrameworkAddons, IniReadsTheDescriptorAndOpensTheStore) {
    startHub("com.Example.Game");
    auto& hub = AmbrixGameFrameworkAddons::instance();
    // app_name is the id in lower case, while getAppProperty returns it as written. The store's
    // file name below uses the lower-case form.
    EXPECT_EQ(hub.app_name(), "com.example.game");
    EXPECT_EQ(hub.app_version(), "1.0.5");
    EXPECT_EQ(hub.aspectRatio(), "portrait");
    EXPECT_EQ(hub.getAppProperty("id"), "com.Example.Game");
    EXPECT_EQ(hub.getAppProperty("nothing"), "");
    EXPECT_EQ(hub.apple_id(), "");  // nothing keeps the argument
    EXPECT_EQ(hub.more_games_url().find("{time}"), std::string::npos);

    hub.setLocalStore("games", nlohmann::json::array({1, 2}));
    EXPECT_EQ(hub.getLocalStore("games"), nlohmann::json::array({1, 2}));
    // A key that was never set gives no value at all, which callers can tell from a stored one.
    EXPECT_FALSE(hub.getLocalStore("missing").has_value());
    EXPECT_TRUE(std::filesystem::exists(platform::LocalStore::dataFolder() / "com.example.game_extensions_v0.4.json"));
}

TEST(AmbrixGameFrameworkAddons, StoreSurvivesARestart) {
    startHub();
    AmbrixGameFrameworkAddons::instance().setLocalStore("_crash", 2);
    // Drops what is held in memory, so the value read below can only come from the file. The
    // second start must use the same id, since the id names that file.
    platform::Singletons::resetAll();
    startHub();
    EXPECT_EQ(AmbrixGameFrameworkAddons::instance().getLocalStore("_crash"), nlohmann::json(2));
}

TEST(AmbrixGameFrameworkAddons, TrackEventOnlyAfterIniWithTheDescriptorsCategory) {
    std::vector<std::pair<std::string, std::string>> sent;
    platform::Identity identity;
    identity.versionText = "AND 32,0";
    platform::Runtime::instance().setIdentity(identity);
    platform::Runtime::instance().setAnalytics(std::make_unique<RecordingSink>(&sent));
    auto& hub = AmbrixGameFrameworkAddons::instance();
    // An event sent before ini is dropped, not queued: after ini and one more event the sink has
    // received exactly one.
    hub.trackEvent("early");
    EXPECT_TRUE(sent.empty());
    startHub("com.X.Y");
    hub.trackEvent("ini");
    ASSERT_EQ(sent.size(), 1u);
    // The category joins the id in its original case, the platform and the version from the
    // descriptor.
    EXPECT_EQ(sent[0].first, "com.X.Y_android_1.0.5");
    EXPECT_EQ(sent[0].second, "ini");
}

TEST(AmbrixGameFrameworkAddons, RefusedUrlIsLogged) {
    // The expected line belongs to the system category, so that category is switched on before the
    // capture starts.
    ambrix::AmbrixTraceModule::instance().enableCategory("system");
    test::TraceCapture trace;
    AmbrixGameFrameworkAddons::instance().getUrl("javascript:alert(1)");
    EXPECT_TRUE(trace.contains("system Error getUrl! javascript:alert(1)"));
}

TEST(AmbrixGameFrameworkAddons, FacebookIsMobileOnTheAppRuntimeAndWebInABrowser) {
    auto& hub = AmbrixGameFrameworkAddons::instance();
    // The cast turns the instance into the interface type that facebook() returns, so that the two
    // addresses can be compared.
    EXPECT_EQ(&hub.facebook(), static_cast<ambrix::IAmbrixFaceBookInterface*>(&ambrix::AmbrixFaceBookMobile::instance()));
    EXPECT_EQ(&hub.facebook(), &hub.facebook());
    // The hub has already handed out the mobile version, yet it must switch once the identity is a
    // browser: the choice follows the current identity and is not fixed by the first call.
    platform::Identity browser;
    browser.playerType = "PlugIn";
    platform::Runtime::instance().setIdentity(browser);
    EXPECT_EQ(&hub.facebook(), static_cast<ambrix::IAmbrixFaceBookInterface*>(&ambrix::AmbrixFaceBookWeb::instance()));
}
