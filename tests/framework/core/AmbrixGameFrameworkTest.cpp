/*
 * Follows the framework core from ini to its ready events, and through restarts, trips to the
 * background and language changes. startCore supplies a minimal descriptor and an empty forms
 * document. The settings store works as soon as ini returns, but the ready events arrive only
 * while frames are pumped, so tests of them subscribe first, start the core and then pump. Results
 * are read from the event bus, the trace log and the core's own state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "framework/core/AmbrixGameFrameworkLocalisation.hpp"
#include "framework/media/AmbrixGameFrameworkMusic.hpp"
#include "framework/media/AmbrixGameFrameworkSound.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/loop/Runtime.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/TraceCapture.hpp"

using ambrix::AmbrixGameFramework;
using ambrix::AmbrixGameFrameworkAddons;
namespace Events = ambrix::FrameworkEvents;

namespace {

std::shared_ptr<pugi::xml_document> xml(const char* text) {
    auto document = std::make_shared<pugi::xml_document>();
    document->load_string(text);
    return document;
}

// The default argument is evaluated at each call, so a start after a reset takes the stage of the
// current runtime. The text "full" becomes the front of the settings file's name. Passing nullptr
// gives the start without a stage.
void startCore(std::shared_ptr<native::NativeStage> stage = platform::Runtime::instance().nativeStageHandle()) {
    AmbrixGameFramework::instance().ini(std::move(stage), "full", "", "",
                                        xml("<application><id>com.test.Game</id><versionNumber>1.0</versionNumber></application>"),
                                        xml("<forms/>"), {}, {}, {});
}

// Records the names of events in the order they arrive. The callback holds the address of this
// log, so the log must stay where it is while subscribed; the name is captured by copy because the
// caller's string may be gone by then.
struct EventLog {
    std::vector<std::string> names;
    std::vector<platform::Subscription> tokens;
    void listen(const std::string& name) {
        tokens.push_back(AmbrixGameFramework::instance().addEventListener(name, [this, name](const platform::Event&) {
            names.push_back(name);
        }));
    }
};

}  // namespace

TEST(AmbrixGameFramework, StartUpReachesFrameworkIniOnceAfterTheStores) {
    EventLog events;
    for (auto name : {Events::FRAMEWORK_DEPOSITARY_READY, Events::FRAMEWORK_FORM_MANAGER_READY, Events::FRAMEWORK_INI})
        events.listen(name);
    startCore();
    // handlerIni has run inside ini: the settings store works at once.
    AmbrixGameFramework::instance().setLocalStore("probe", 1);
    EXPECT_EQ(AmbrixGameFramework::instance().getLocalStore("probe"), nlohmann::json(1));
    // ini has returned, but no frame has passed, so no ready event may have been sent yet.
    EXPECT_TRUE(events.names.empty());
    test::pumpFrames(5);
    EXPECT_EQ(events.names, (std::vector<std::string>{Events::FRAMEWORK_DEPOSITARY_READY, Events::FRAMEWORK_FORM_MANAGER_READY,
                                                      Events::FRAMEWORK_INI}));
    // More frames must not repeat any of the three events.
    test::pumpFrames(5);
    EXPECT_EQ(events.names.size(), 3u);
}

TEST(AmbrixGameFramework, SettingsPersistInTheStoreNamedByTheSecondArgument) {
    startCore();
    AmbrixGameFramework::instance().music().setMusic(false);
    AmbrixGameFramework::instance().sound().setVolume(1);
    AmbrixGameFramework::instance().localisation().setLanguage("RUS");
    EXPECT_TRUE(std::filesystem::exists(platform::LocalStore::dataFolder() / "full_gameframework_v1.0.json"));
    // Without the old objects, the settings checked below can only come from the file.
    platform::Singletons::resetAll();
    startCore();
    auto& core = AmbrixGameFramework::instance();
    EXPECT_EQ(core.getLocalStore("music"), nlohmann::json(false));
    // The volume was set as the number 1 but is stored as a boolean; in this JSON library true and
    // 1 are not equal.
    EXPECT_EQ(core.getLocalStore("sound"), nlohmann::json(true));
    EXPECT_EQ(core.getLocalStore("language"), nlohmann::json("RUS"));
    // Beyond the stored values, the music player and the dictionary must have taken them over
    // during the start.
    EXPECT_FALSE(core.music().music());
    EXPECT_EQ(core.localisation().language(), "RUS");
}

TEST(AmbrixGameFramework, IniWithoutStageLogsOnceAndStartsNothing) {
    ambrix::AmbrixTraceModule::instance().enableCategory("system");
    test::TraceCapture trace;
    EventLog events;
    events.listen(Events::FRAMEWORK_INI);
    startCore(nullptr);
    // The frames give a delayed start its chance to happen, so the checks below also rule out one
    // that is merely late.
    test::pumpFrames(5);
    EXPECT_EQ(trace.count("system Error AmbrixGameFramework: stage is not defined"), 1u);
    EXPECT_TRUE(events.names.empty());
    EXPECT_EQ(AmbrixGameFramework::instance().pyrel(), nullptr);
}

TEST(AmbrixGameFramework, SecondIniIsIgnoredWithALogLine) {
    ambrix::AmbrixTraceModule::instance().enableCategory("system");
    startCore();
    // The renderer's address is kept to show that the second ini builds no other. The capture
    // begins after the first start, so the line found must come from the second call.
    auto* renderer = AmbrixGameFramework::instance().pyrel();
    test::TraceCapture trace;
    startCore();
    EXPECT_TRUE(trace.contains("system AmbrixGameFramework: ini runs once; second call ignored"));
    EXPECT_EQ(AmbrixGameFramework::instance().pyrel(), renderer);
}

TEST(AmbrixGameFramework, WaitsForTheApplicationFileWhenItIsNotComplete) {
    auto& stage = platform::Runtime::instance().nativeStage();
    // With 10 of 100 bytes loaded the application counts as incomplete, so ini creates no
    // renderer. Finishing the load lets the start go on without another call of ini.
    stage.loaderInfo().bytesLoaded = 10;
    stage.loaderInfo().bytesTotal = 100;
    startCore();
    EXPECT_EQ(AmbrixGameFramework::instance().pyrel(), nullptr);
    stage.finishLoading();
    EXPECT_NE(AmbrixGameFramework::instance().pyrel(), nullptr);
}

TEST(AmbrixGameFramework, FramesBySeconds) {
    startCore();
    auto& core = AmbrixGameFramework::instance();
    // Seconds times frame rate, rounded to the nearest whole frame: 0.025 s at 60 is 1.5 and gives
    // 2, while 0.008 s is 0.48 and gives 0. Negative and NaN durations give 0.
    const std::pair<double, std::uint32_t> at60[] = {{1, 60}, {0.5, 30}, {0.025, 2}, {0.008, 0}, {-1, 0}, {std::nan(""), 0}};
    for (auto [seconds, frames] : at60) EXPECT_EQ(core.getFramesBySeconds(seconds), frames) << seconds;
    // The rate is read from the stage at each call, so a change takes effect without a new start.
    platform::Runtime::instance().nativeStage().setFrameRate(30);
    EXPECT_EQ(core.getFramesBySeconds(1), 30u);
}

TEST(AmbrixGameFramework, BackgroundSilencesThePlayersBeforeTheBusHearsIt) {
    startCore();
    test::pumpFrames(3);
    auto& core = AmbrixGameFramework::instance();
    std::vector<std::string> seen;
    // The hub has its own constant for this event. It must not show up on the core's bus, where it
    // would add an entry and break the final comparison.
    platform::Subscription hubName = core.addEventListener(ambrix::AmbrixGameFrameworkAddonsEvents::PYREL_DIACTIVATE,
                                                           [&](const platform::Event&) { seen.push_back("hub name on bus"); });
    platform::Subscription deactivated = core.addEventListener(Events::PYREL_DIACTIVATE, [&](const platform::Event&) {
        // The players are examined inside the handler because the order is the point: looking
        // after the event could not show whether they were silenced before listeners heard of it.
        seen.push_back(core.music().currentFactor() == 0 && !core.sound().active() ? "muted first" : "not muted");
    });
    platform::Subscription activated = core.addEventListener(Events::PYREL_ACTIVE, [&](const platform::Event&) {
        seen.push_back(core.music().currentFactor() == 1 && core.sound().active() ? "restored first" : "not restored");
    });
    test::sendToBackground();
    EXPECT_FALSE(core.pyrel()->running());
    test::bringToForeground();
    EXPECT_TRUE(core.pyrel()->running());
    EXPECT_EQ(seen, (std::vector<std::string>{"muted first", "restored first"}));
}

TEST(AmbrixGameFramework, LanguageChangeReachesTheModulesDictionary) {
    startCore();
    // Only the game's dictionary is told of the new language; the hub must report it too, because
    // the started core passes the change on.
    AmbrixGameFramework::instance().localisation().setLanguage("UKR");
    EXPECT_EQ(AmbrixGameFrameworkAddons::instance().language(), "UKR");
}

TEST(AmbrixGameFramework, CoreLogJoinsItsArgumentsWithCommas) {
    ambrix::AmbrixTraceModule::instance().enableCategory("system");
    test::TraceCapture trace;
    AmbrixGameFramework::instance().log("iniForm", "main_menu", 3);
    // Comparing the whole list also proves that the call writes a single line, with the category
    // in front and the number turned into text.
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"system iniForm,main_menu,3"}));
}
