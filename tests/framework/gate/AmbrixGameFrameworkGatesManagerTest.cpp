/*
 * Runs gates through the gates manager and checks their announcements, their place on the gate
 * layer, the log lines and the moment they are destroyed. Most tests start a fresh set of layers
 * in SetUp, start a gate by name and pump frames until it ends. GateEvents records what the gates
 * announce, and TraceCapture holds the log. The framework objects are singletons, so the tests
 * reach them through instance() and rely on SetUp to prepare them. Small gate classes stand for
 * the special cases: two under one name, one that never finishes and one that throws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "framework/forms/AmbrixGameFrameworkFormManager.hpp"
#include "framework/gate/AmbrixGameFrameworkAbstractGate.hpp"
#include "framework/gate/AmbrixGameFrameworkGatesManager.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/CurtainGate.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/ManualClock.hpp"
#include "tests/support/ScreenFixtures.hpp"
#include "tests/support/TraceCapture.hpp"

using ambrix::AmbrixGameFramework;
using ambrix::AmbrixGameFrameworkAbstractGate;
using ambrix::AmbrixGameFrameworkGatesManager;
using ambrix::GateClass;
namespace Events = ambrix::FrameworkEvents;

namespace {

// The gate announcements heard on the core's bus, in order.
struct GateEvents {
    std::vector<std::string> names;
    // Holds the subscriptions together with the list they fill.
    std::vector<platform::Subscription> tokens;
    GateEvents() {
        for (const char* name : {Events::GATE_START, Events::GATE_CLOSE, Events::GATE_FINISH}) {
            // The listener captures this, so a GateEvents must stay where it was built while its
            // subscriptions are live. It hears only what is announced after its construction, so
            // build it before the gate is started.
            tokens.push_back(AmbrixGameFramework::instance().addEventListener(
                name, [this, name](const platform::Event&) { names.push_back(name); }));
        }
    }
};

// The instant gate announces its start, close and finish. A run of CurtainGate gives only the last
// two, even when the listeners were there before it started.
const std::vector<std::string> kInstant{Events::GATE_START, Events::GATE_CLOSE, Events::GATE_FINISH};
const std::vector<std::string> kAnimated{Events::GATE_CLOSE, Events::GATE_FINISH};

// Two gate classes under one NAME, each saying which ran.
struct TwinRuns {
    // Static, so it outlives a single test, and a test has to clear it before starting a twin.
    static inline std::vector<std::string> ran;
};
class FirstTwin : public AmbrixGameFrameworkAbstractGate {
public:
    static constexpr const char* NAME = "twin";

protected:
    void engine() override {
        TwinRuns::ran.push_back("first");
        AmbrixGameFrameworkAbstractGate::engine();
    }
};
class SecondTwin : public AmbrixGameFrameworkAbstractGate {
public:
    static constexpr const char* NAME = "twin";

protected:
    void engine() override {
        TwinRuns::ran.push_back("second");
        AmbrixGameFrameworkAbstractGate::engine();
    }
};

// A gate that covers and never uncovers.
class StuckGate : public AmbrixGameFrameworkAbstractGate {
public:
    static constexpr const char* NAME = "stuck";

protected:
    // Since finish() is not called, the gate stays unfinished however many frames pass, which is
    // what the overdue report needs.
    void engine() override { close(); }
};

class GatesManagerTest : public testing::Test {
protected:
    // No forms are defined and only CurtainGate is registered. Tests add the other gates they
    // need.
    void SetUp() override { layers = test::startScreenLayers("<forms/>", {}, {GateClass::of<test::CurtainGate>()}); }
    AmbrixGameFrameworkGatesManager& gates() { return AmbrixGameFrameworkGatesManager::instance(); }
    // Its gate member is the layer that holds a running gate, so a child count of 0 there means no
    // gate is shown.
    test::ScreenLayers layers;
};

struct MissingGateCase {
    std::optional<std::string> name;
    // The name as the log line shows it. An absent name is logged as "null", while an empty one
    // leaves nothing between the quotes.
    std::string logged;
    // GoogleTest finds this function by the argument's type and uses it to print the parameter.
    friend void PrintTo(const MissingGateCase& c, std::ostream* os) { *os << c.name.value_or("none"); }
};

class MissingGate : public GatesManagerTest, public testing::WithParamInterface<MissingGateCase> {};

TEST_P(MissingGate, FallsBackToTheInstantGateWithTheLogLine) {
    test::TraceCapture trace;
    GateEvents events;
    gates().start(GetParam().name);
    // No frame is pumped here: the fallback gate has announced all three steps by the time start()
    // returns.
    EXPECT_EQ(events.names, kInstant);
    EXPECT_FALSE(gates().active());
    EXPECT_EQ(layers.gate->numChildren(), 0u);
    // The message is compared as text, spelling included, so a change to its wording in the
    // manager must be repeated here.
    EXPECT_EQ(trace.count("system Error create gate. Gate '" + GetParam().logged + "' is not exist. Turn On Default Gate"), 1u)
        << testing::PrintToString(trace.lines());
}

INSTANTIATE_TEST_SUITE_P(Names, MissingGate,
                         testing::Values(MissingGateCase{"", ""}, MissingGateCase{std::nullopt, "null"},
                                         MissingGateCase{"nowhere", "nowhere"}),
                         [](const auto& info) { return info.param.name ? test::caseName(*info.param.name) : "None"; });

struct BrokenFactoryCase {
    std::string label;
    // Called to make the gate. It may give a null pointer or throw, and the manager must cope with
    // both.
    std::function<std::shared_ptr<AmbrixGameFrameworkAbstractGate>()> create;
    std::string error;
    friend void PrintTo(const BrokenFactoryCase& c, std::ostream* os) { *os << c.label; }
};

class BrokenFactory : public GatesManagerTest, public testing::WithParamInterface<BrokenFactoryCase> {};

// Both failures lead to the same log line and differ only in its end. A null gate adds "the class
// made no gate", and an exception adds its own message.
TEST_P(BrokenFactory, LogsTheClassAndRunsTheInstantGate) {
    gates().add({"broken", GetParam().create});
    test::TraceCapture trace;
    GateEvents events;
    gates().start("broken");
    EXPECT_EQ(events.names, kInstant);
    EXPECT_FALSE(gates().active());
    EXPECT_TRUE(trace.contains("system Error create gate. Gate class 'broken' is not extended form "
                               "AmbrixGameFrameworkAbstractGate. Turn On Default Gate," + GetParam().error))
        << testing::PrintToString(trace.lines());
}

INSTANTIATE_TEST_SUITE_P(Factories, BrokenFactory,
                         testing::Values(BrokenFactoryCase{"GivesNoGate", [] { return nullptr; }, "the class made no gate"},
                                         BrokenFactoryCase{"Throws",
                                                           []() -> std::shared_ptr<AmbrixGameFrameworkAbstractGate> {
                                                               // The lambda states its return type because a body
                                                               // that only throws would deduce void, which does not
                                                               // fit create.
                                                               throw std::runtime_error("no pictures");
                                                           },
                                                           "no pictures"}),
                         [](const auto& info) { return info.param.label; });

// A gate whose animation throws, before or after it has covered the display.
class ThrowingGate : public AmbrixGameFrameworkAbstractGate {
public:
    static constexpr const char* NAME = "throwing";
    explicit ThrowingGate(bool coverFirst) : _coverFirst(coverFirst) {}

protected:
    // With coverFirst the gate announces its close before it throws, so the screen change may
    // already be made when the manager falls back. Without it nothing has happened yet.
    void engine() override {
        if (_coverFirst) close();
        throw std::runtime_error("no pictures");
    }

private:
    bool _coverFirst;
};

// Menu goes through the gate that throws, and play through a working one, so the second change
// shows whether the manager recovered.
constexpr const char* kThrowingGateForms = R"(<forms>
  <form><name>menu</name><class>test.ProbeForm</class><gate>throwing</gate></form>
  <form><name>play</name><class>test.ProbeForm</class><gate>curtain</gate></form>
</forms>)";

// Whether the throwing gate covers the display before it throws.
class ThrowingGateStart : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // Copied into a local and captured by value, because the factory runs after SetUp has
        // returned.
        const bool coverFirst = GetParam();
        layers = test::startScreenLayers(
            kThrowingGateForms, {ambrix::FormClass::of<test::ProbeForm>(test::ProbeForm::CLASS_PATH)},
            {GateClass::of<test::CurtainGate>(),
             {ThrowingGate::NAME, [coverFirst] { return std::make_shared<ThrowingGate>(coverFirst); }}});
    }
    test::ScreenLayers layers;
};

TEST_P(ThrowingGateStart, TheInstantGateMakesTheChangeAndTheManagerIsFreed) {
    auto& gates = AmbrixGameFrameworkGatesManager::instance();
    auto& forms = ambrix::AmbrixGameFrameworkFormManager::instance();
    test::TraceCapture trace;
    forms.go("menu");
    EXPECT_FALSE(gates.active());
    EXPECT_EQ(layers.gate->numChildren(), 0u);
    // The fallback must not repeat a change that the failed gate already made. One open form and,
    // below, a single opened call prove that in both variants.
    ASSERT_EQ(forms.openForms().size(), 1u) << "the screen is built once";
    auto menu = test::openForm("menu");
    ASSERT_TRUE(menu);
    // The cast to a reference throws if the form has another type, so a wrong class fails the test
    // here.
    EXPECT_EQ(dynamic_cast<test::ProbeForm&>(*menu).openedCalls, 1);
    EXPECT_EQ(trace.count("system Error create gate. Gate class 'throwing' is not extended form "
                          "AmbrixGameFrameworkAbstractGate. Turn On Default Gate,no pictures"),
              1u)
        << testing::PrintToString(trace.lines());

    forms.go("play");
    EXPECT_TRUE(gates.active()) << "a later change is accepted";
    test::pumpFrames(test::CurtainGate::RUN_FRAMES);
    EXPECT_TRUE(test::openForm("play"));
    EXPECT_FALSE(gates.active());
    // This line would appear if the failed gate were still held as active and the change to play
    // were refused.
    EXPECT_EQ(trace.count("system Warnign ini Form 'play' - Becouse gate is active"), 0u);
}

// testing::Bool() runs false and then true, that is, a throw before covering and one after it.
INSTANTIATE_TEST_SUITE_P(Moments, ThrowingGateStart, testing::Bool(),
                         [](const auto& info) { return info.param ? "AfterCovering" : "BeforeCovering"; });

TEST_F(GatesManagerTest, TheLaterClassOfOneNameRuns) {
    TwinRuns::ran.clear();
    // Both classes register under "twin", and the order of these two calls decides which one runs.
    gates().add(GateClass::of<FirstTwin>());
    gates().add(GateClass::of<SecondTwin>());
    gates().start("twin");
    EXPECT_EQ(TwinRuns::ran, std::vector<std::string>{"second"});
}

TEST_F(GatesManagerTest, StartDuringAnAnimationIsRefusedAndTheFirstGateRunsOn) {
    GateEvents events;
    gates().start(test::CurtainGate::NAME);
    auto first = gates().currentGate();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->formContainer(), layers.gate);
    // Two frames bring the first gate into its animation, so the second start meets a gate that is
    // still running.
    test::pumpFrames(2);
    test::TraceCapture trace;
    gates().start(test::CurtainGate::NAME);
    EXPECT_EQ(trace.count("system Warning start() gate. Can't start new gate becouse current gate is not finished"), 1u);
    // The same pointer and a single child on the layer show that the refused start neither
    // replaced the gate nor added another.
    EXPECT_EQ(gates().currentGate(), first);
    EXPECT_EQ(layers.gate->numChildren(), 1u);
    EXPECT_TRUE(gates().active());
    test::pumpFrames(test::CurtainGate::RUN_FRAMES);
    // One close and one finish in total, so the refused start announced nothing.
    EXPECT_EQ(events.names, kAnimated);
    EXPECT_FALSE(gates().active());
}

TEST_F(GatesManagerTest, AFinishedGateIsOffItsLayerAndDestroyedAfterThePass) {
    gates().start(test::CurtainGate::NAME);
    // A weak pointer, because a shared one would keep the gate alive and the expiry checks below
    // could not hold.
    std::weak_ptr<AmbrixGameFrameworkAbstractGate> gate = gates().currentGate();
    bool offLayerAndAlive = false;
    auto finished = AmbrixGameFramework::instance().addEventListener(Events::GATE_FINISH, [&](const platform::Event&) {
        // Checked inside the announcement, since this state lasts only for a moment. The gate has
        // left its layer and lost its container, but the object still exists.
        offLayerAndAlive = layers.gate->numChildren() == 0 && !gate.expired() && !gate.lock()->formContainer();
    });
    // One frame short of the full run the gate must still be there. The next frame finishes it,
    // and after that pass nothing owns it.
    test::pumpFrames(test::CurtainGate::RUN_FRAMES - 1);
    EXPECT_FALSE(gate.expired());
    test::pumpFrames(1);
    EXPECT_TRUE(offLayerAndAlive);
    EXPECT_FALSE(gates().currentGate());
    EXPECT_TRUE(gate.expired());
}

TEST_F(GatesManagerTest, CloseAndFinishAnnounceOnce) {
    gates().start(test::CurtainGate::NAME);
    // This shared pointer keeps the gate alive after its run, so close() and finish() can be
    // called on it again.
    auto gate = gates().currentGate();
    test::pumpFrames(test::CurtainGate::RUN_FRAMES);
    // Built after the run, so the list holds only what the repeated calls announce.
    GateEvents events;
    gate->close();
    gate->finish();
    EXPECT_TRUE(events.names.empty());
}

// A gate that never finishes is reported once, and only when the core runs in debug mode.
class OverdueGate : public GatesManagerTest, public testing::WithParamInterface<bool> {};

// Time comes from a manual clock, and the frames pumped after it moves give the check a chance to
// run. One millisecond before the limit nothing may be logged. Three more steps pass the limit
// again and again, yet a debug run logs one line and a release run none.
TEST_P(OverdueGate, IsReportedOnceInDebugRuns) {
    auto& clock = test::installManualClock();
    // Set before the gate starts, so the whole run sees the same mode.
    AmbrixGameFramework::instance().setDebug(GetParam());
    gates().add(GateClass::of<StuckGate>());
    test::TraceCapture trace;
    gates().start(StuckGate::NAME);
    clock.advance(AmbrixGameFrameworkAbstractGate::OVERDUE_MS - 1);
    test::pumpFrames(1);
    const std::string report = "system Warning gate 'stuck' is not finished 10 seconds after its start";
    EXPECT_EQ(trace.count(report), 0u);
    for (int i = 0; i < 3; ++i) {
        clock.advance(AmbrixGameFrameworkAbstractGate::OVERDUE_MS);
        test::pumpFrames(1);
    }
    EXPECT_EQ(trace.count(report), GetParam() ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Builds, OverdueGate, testing::Bool(),
                         [](const auto& info) { return info.param ? "Debug" : "Release"; });

}  // namespace
