/*
 * Drives the form manager and reads the outcome from the list of open screens, the log and the
 * close events on the framework's bus. Two tests use a bare manager; the others share a fixture
 * with a set of screens, where a full screen comes in through a gate and a popup opens at once.
 * Curtains and closing popups advance as frames are pumped by hand, so what a test may expect
 * depends on how many frames it has run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/forms/AmbrixGameFrameworkAbstractForm.hpp"
#include "framework/forms/AmbrixGameFrameworkFormManager.hpp"
#include "framework/gate/AmbrixGameFrameworkGatesManager.hpp"
#include "platform/tween/Tweener.hpp"
#include "tests/support/CurtainGate.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/ScreenFixtures.hpp"
#include "tests/support/TraceCapture.hpp"

using ambrix::AmbrixGameFrameworkFormManager;

namespace {

// The manager on `forms`, with the system log switched on so its lines can be read.
AmbrixGameFrameworkFormManager& managerOn(const char* forms) {
    auto document = std::make_shared<pugi::xml_document>();
    EXPECT_TRUE(document->load_string(forms));
    ambrix::AmbrixTraceModule::instance().enableCategory(ambrix::AmbrixTraceModule::SYSTEM);
    auto& manager = AmbrixGameFrameworkFormManager::instance();
    // No layers and no form classes are given: the tests on this manager look at which form is
    // picked and what is logged, not at a built screen.
    manager.ini(nullptr, document, {});
    return manager;
}

TEST(AmbrixGameFrameworkFormManager, StartOpensTheFirstFormMarkedOne) {
    // The mark is compared as text after trimming: "01" does not count as 1, but " 1 " does.
    // "menu" therefore wins over "later", which carries the mark too but comes after it, and its
    // name is trimmed as well.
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

// The screen set the tests below open: full screens behind the animated curtain or the
// instant default gate, popups, and names whose class is missing.
constexpr const char* kForms = R"(<forms>
  <form><name>menu</name><class>test.ProbeForm</class><gate>curtain</gate><default>1</default></form>
  <form><name>play</name><class>test.ProbeForm</class><gate>curtain</gate></form>
  <form><name>shop</name><class>test.ProbeForm</class><gate></gate></form>
  <form><name>leave</name><class>test.SelfClosingForm</class><gate></gate></form>
  <form><name>pause</name><class>test.ProbeForm</class><popup>1</popup></form>
  <form><name>confirm</name><class>test.ProbeForm</class><popup>1</popup></form>
  <form><name>quit</name><class>test.SelfClosingForm</class><popup>1</popup></form>
  <form><name>broken</name><class>test.Missing</class><gate>curtain</gate></form>
  <form><name>brokenPopup</name><class>test.Missing</class><popup>1</popup></form>
</forms>)";

using ambrix::AmbrixGameFramework;
using ambrix::AmbrixGameFrameworkAbstractForm;
using ambrix::FormClass;
using ambrix::FormParams;
namespace Events = ambrix::FrameworkEvents;

// Every "game_form_close" on the core's bus: the name and the value (the tests close
// with texts only; none when there was no value).
struct Closes {
    struct Close {
        std::string name;
        std::optional<std::string> value;
    };
    std::vector<Close> seen;
    // The listener captures `this`, so an object of this type has to stay where it was made.
    // `seen` is declared before the subscription, so it exists when the listener is registered and
    // is destroyed after it.
    platform::Subscription token = AmbrixGameFramework::instance().addEventListener(
        Events::FORM_CLOSE, [this](const platform::Event& event) {
            // A missing name becomes an empty text, but a missing value stays empty as an
            // optional, so that closing with no value can be told from closing with a text.
            seen.push_back({event.record().get<std::string>(AmbrixGameFrameworkAbstractForm::NAME).value_or(""),
                            event.record().get<std::string>(AmbrixGameFrameworkAbstractForm::VALUE)});
        });
    std::vector<std::string> names() const {
        std::vector<std::string> list;
        for (const auto& close : seen) list.push_back(close.name);
        return list;
    }
};

class FormManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // "test.Missing" is not among the registered classes, which is what makes "broken" and
        // "brokenPopup" fail to build. The curtain is the one gate registered here; screens with
        // an empty gate name get the default one.
        layers = test::startScreenLayers(kForms,
                                         {FormClass::of<test::ProbeForm>(test::ProbeForm::CLASS_PATH),
                                          FormClass::of<test::SelfClosingForm>(test::SelfClosingForm::CLASS_PATH)},
                                         {ambrix::GateClass::of<test::CurtainGate>()});
    }
    AmbrixGameFrameworkFormManager& manager() { return AmbrixGameFrameworkFormManager::instance(); }
    // The open screens' names, oldest first, each with a '*' when it is the active one.
    std::vector<std::string> openList() {
        // With "pause" open over "menu" this gives {"menu", "pause*"}, so one comparison checks
        // the names, their order and which one is active.
        std::vector<std::string> list;
        for (const auto& form : manager().openForms())
            list.push_back(form->formStructure()->name() + (form->active() ? "*" : ""));
        return list;
    }
    // Goes to a full screen behind the curtain and lets the curtain run out.
    void goThroughCurtain(const std::string& name) {
        // go() merely starts the curtain for a full screen. The screen is built when the curtain
        // covers, and the gate counts as active until it has run out.
        manager().go(name);
        test::pumpFrames(test::CurtainGate::RUN_FRAMES);
    }
    // The reference does not keep the screen alive. It is good while something else, such as the
    // manager, holds the screen; tests that look at one after its close keep the pointer from
    // test::openForm instead. The cast throws std::bad_cast for a screen that is not a ProbeForm.
    test::ProbeForm& probe(const std::string& name) {
        auto form = test::openForm(name);
        EXPECT_TRUE(form) << name << " is not open";
        return dynamic_cast<test::ProbeForm&>(*form);
    }
    test::ScreenLayers layers;
    using List = std::vector<std::string>;
};

TEST_F(FormManagerTest, TheStartScreenIsBuiltWhenItsGateCoversAndKeepsItsNameUntilAClose) {
    manager().start();
    // The name is taken at the request and the screen is built later, so for a while there is a
    // current name with no open screen.
    EXPECT_TRUE(manager().openForms().empty());
    EXPECT_EQ(manager().currentFormName(), "menu");
    test::pumpFrames(test::CurtainGate::COVER_FRAMES);
    EXPECT_EQ(openList(), (List{"menu*"}));
    // Holding the old screen also keeps its address in use, so the comparison with the rebuilt one
    // further down cannot be fooled by reused memory.
    auto first = test::openForm("menu");
    EXPECT_TRUE(probe("menu").listedAtOpen);
    EXPECT_FALSE(first->formParams());
    // The second half of the curtain: the same number of frames again uncovers the screen, and the
    // gate is done.
    test::pumpFrames(test::CurtainGate::COVER_FRAMES);
    EXPECT_FALSE(ambrix::AmbrixGameFrameworkGatesManager::instance().active());

    // The shown start screen's own name is ignored...
    manager().go("menu");
    EXPECT_FALSE(ambrix::AmbrixGameFrameworkGatesManager::instance().active());
    // ...until some screen closes: then it is built anew, replacing itself.
    manager().go("pause");
    probe("pause").close();
    test::pumpFrames(test::POPUP_CLOSE_RUN_FRAMES);
    // Closing the popup clears the current name, though "menu" is still shown. That is why the
    // next request for "menu" is no longer taken as a repeat.
    EXPECT_FALSE(manager().currentFormName());
    goThroughCurtain("menu");
    ASSERT_EQ(openList(), (List{"menu*"}));
    EXPECT_NE(test::openForm("menu"), first);
    EXPECT_TRUE(first->released());
}

TEST_F(FormManagerTest, AFullScreenAskedForDuringAGateIsRefusedAndTheGateBuildsTheFirstWithItsParameters) {
    // Wrapped in std::string because std::any_cast below needs the exact stored type; a bare
    // literal would be stored as a character pointer and the cast would throw.
    AmbrixGameFramework::instance().goToForm("play", FormParams{std::string("level 3")});
    test::TraceCapture trace;
    AmbrixGameFramework::instance().goToForm("shop", FormParams{std::string("sale")}, 12);
    // The spelling is that of the logged line and has to match it letter for letter. The refused
    // request must also leave no parameters behind: "play" is later built with "level 3", not
    // "sale".
    EXPECT_EQ(trace.count("system Warnign ini Form 'shop' - Becouse gate is active"), 1u);
    test::pumpFrames(test::CurtainGate::RUN_FRAMES);
    ASSERT_EQ(openList(), (List{"play*"}));
    const auto& params = test::openForm("play")->formParams();
    ASSERT_TRUE(params && params->size() == 1);
    EXPECT_EQ(std::any_cast<std::string>(params->front()), "level 3");
}

TEST_F(FormManagerTest, APopupDuringACoveringGateOpensAtOnceAndTheGatesScreenClosesItWithNoValue) {
    goThroughCurtain("menu");
    Closes closes;
    manager().go("play");
    manager().go("pause");
    // No frame has been pumped since the popup was asked for, so it did not wait for the gate, and
    // "menu" is still there because the curtain has not yet covered.
    EXPECT_EQ(openList(), (List{"menu", "pause*"}));
    EXPECT_EQ(manager().popupsAmount(), 1u);
    test::pumpFrames(test::CurtainGate::COVER_FRAMES);
    EXPECT_EQ(openList(), (List{"play*"}));
    EXPECT_EQ(manager().popupsAmount(), 0u);
    // The full screen is closed first and the popups after it. The popup was closed by the
    // manager, not by its own answer, so its event carries no value.
    ASSERT_EQ(closes.names(), (List{"menu", "pause"}));
    EXPECT_FALSE(closes.seen[1].value);
}

TEST_F(FormManagerTest, TheSamePopupTwiceOpensOnceAndAgainAfterItClosed) {
    goThroughCurtain("menu");
    manager().go("pause");
    manager().go("pause");
    EXPECT_EQ(openList(), (List{"menu", "pause*"}));
    probe("pause").close();
    // A popup closes with an animation and leaves the list when that has run, not at the call to
    // close().
    test::pumpFrames(test::POPUP_CLOSE_RUN_FRAMES);
    EXPECT_EQ(openList(), (List{"menu*"}));
    manager().go("pause");
    EXPECT_EQ(openList(), (List{"menu", "pause*"}));
}

TEST_F(FormManagerTest, PopupsAreCountedOnceTheyExistAndTheTopOneIsActive) {
    goThroughCurtain("menu");
    EXPECT_EQ(manager().popupsAmount(), 0u);
    manager().go("pause");
    // The count as the popup itself saw it while opening: it already includes that popup, giving 1
    // for the first and 2 for the second.
    EXPECT_EQ(probe("pause").popupsAtOpen, 1u);
    manager().go("confirm");
    EXPECT_EQ(probe("confirm").popupsAtOpen, 2u);
    EXPECT_EQ(openList(), (List{"menu", "pause", "confirm*"}));
    probe("confirm").close();
    test::pumpFrames(test::POPUP_CLOSE_RUN_FRAMES);
    EXPECT_EQ(manager().popupsAmount(), 1u);
    // Once the top popup is gone, the one beneath it becomes active again.
    EXPECT_EQ(openList(), (List{"menu", "pause*"}));
    probe("pause").close();
    test::pumpFrames(test::POPUP_CLOSE_RUN_FRAMES);
    EXPECT_EQ(manager().popupsAmount(), 0u);
    EXPECT_EQ(openList(), (List{"menu*"}));
}

// A popup of a name that is open stays single even after another name was asked for, so
// no answer meant for it reaches a second one; it opens again once the first is closing.
TEST_F(FormManagerTest, APopupWhoseNameIsOpenIsRefusedUntilThatOneCloses) {
    goThroughCurtain("menu");
    manager().go("pause");
    auto first = test::openForm("pause");
    // Asking for another name first matters here: a check against the last requested name alone
    // would let the second "pause" through.
    manager().go("confirm");
    test::TraceCapture trace;
    manager().go("pause");
    EXPECT_EQ(trace.count("system Warning: Form 'pause' is already open"), 1u);
    EXPECT_EQ(openList(), (List{"menu", "pause", "confirm*"}));
    EXPECT_EQ(manager().popupsAmount(), 2u);
    EXPECT_EQ(test::openForm("pause"), first);

    first->close();
    manager().go("pause");
    // Two entries named "pause" for a moment: the first is still listed while its closing
    // animation runs, but it no longer blocks its name.
    EXPECT_EQ(openList(), (List{"menu", "pause", "confirm", "pause*"}));
    EXPECT_NE(test::openForm("pause"), first);
}

// The closing one and its successor share a name: only the one that closed is removed.
TEST_F(FormManagerTest, OfTwoOpenScreensOfOneNameOnlyTheOneThatClosedIsRemoved) {
    goThroughCurtain("menu");
    manager().go("pause");
    auto older = test::openForm("pause");
    manager().go("confirm");
    older->close();
    manager().go("pause");
    auto newer = test::openForm("pause");
    ASSERT_NE(older, newer);
    // Long enough for the older one to finish. Removing by name could take away the newer "pause"
    // or both, so the manager has to go by the screen object.
    test::pumpFrames(test::POPUP_CLOSE_RUN_FRAMES);
    EXPECT_EQ(openList(), (List{"menu", "confirm", "pause*"}));
    EXPECT_EQ(test::openForm("pause"), newer);
    newer->close();
    test::pumpFrames(test::POPUP_CLOSE_RUN_FRAMES);
    // With the newer one closed as well, neither "pause" is left and the popup count is down to
    // "confirm" alone.
    EXPECT_EQ(openList(), (List{"menu", "confirm*"}));
    EXPECT_EQ(manager().popupsAmount(), 1u);
}

// A screen that closes itself inside formOpened was listed then, and is never left listed.
class SelfClosing : public FormManagerTest, public testing::WithParamInterface<const char*> {};

// Runs for a full screen and for a popup. The danger is in the order of steps: the screen closes
// while the manager is still in the middle of opening it, so finishing the opening must not put it
// back on the list.
TEST_P(SelfClosing, IsNeverLeftListed) {
    goThroughCurtain("menu");
    Closes closes;
    manager().go(GetParam());
    test::pumpFrames(test::POPUP_CLOSE_RUN_FRAMES);
    ASSERT_FALSE(closes.seen.empty());
    // The last event is the one examined, because a full screen first closes "menu" and thus adds
    // an event before its own.
    EXPECT_EQ(closes.seen.back().name, GetParam());
    EXPECT_EQ(closes.seen.back().value, "self");
    for (const auto& form : manager().openForms()) EXPECT_NE(form->formStructure()->name(), GetParam());
    EXPECT_EQ(manager().popupsAmount(), 0u);
    // Compares the display layer with the list, so a screen that was dropped from the list but
    // left on display is caught too. It holds for both cases without fixing a number.
    EXPECT_EQ(layers.form->numChildren(), manager().openForms().size());
    EXPECT_FALSE(manager().currentFormName());
}

INSTANTIATE_TEST_SUITE_P(Screens, SelfClosing, testing::Values("leave", "quit"),
                         [](const auto& info) { return std::string(info.param) == "quit" ? "Popup" : "FullScreen"; });

struct UnknownCase {
    std::string label;
    std::string name;
    // Log lines without the "system " prefix, which the test adds. Each has to appear exactly
    // once.
    std::vector<std::string> logged;
    friend void PrintTo(const UnknownCase& c, std::ostream* os) { *os << c.label; }
};

class UnknownScreen : public FormManagerTest, public testing::WithParamInterface<UnknownCase> {};

// Nothing is built, what is shown stays, the gate (if any) still finishes, and the next
// request is served.
TEST_P(UnknownScreen, BuildsNothingAndLeavesTheManagerUsable) {
    goThroughCurtain("menu");
    test::TraceCapture trace;
    Closes closes;
    manager().go(GetParam().name);
    // Run for the popup case too, which has no gate; the extra frames just show that nothing turns
    // up late.
    test::pumpFrames(test::CurtainGate::RUN_FRAMES);
    for (const auto& line : GetParam().logged) EXPECT_EQ(trace.count("system " + line), 1u) << line;
    EXPECT_EQ(openList(), (List{"menu*"}));
    EXPECT_TRUE(closes.seen.empty());
    EXPECT_EQ(manager().popupsAmount(), 0u);
    EXPECT_FALSE(ambrix::AmbrixGameFrameworkGatesManager::instance().active());
    // A popup and then a full screen behind the curtain are asked for, so both ways of opening are
    // shown to work after the failure.
    manager().go("pause");
    EXPECT_EQ(openList(), (List{"menu", "pause*"}));
    goThroughCurtain("play");
    EXPECT_EQ(openList(), (List{"play*"}));
}

// An unknown name has no record to read from, so three lines follow from one request: the form is
// not found, the empty gate name falls back to the default gate, and the empty class is not
// registered. For a known form with a missing class, just the last kind is logged.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnknownScreen,
    testing::Values(UnknownCase{"FullScreenOfUnknownName",
                                "nowhere",
                                {"Error: Form 'nowhere' is not found",
                                 "Error create gate. Gate '' is not exist. Turn On Default Gate",
                                 "Error: Form class '' is not registered"}},
                    UnknownCase{"FullScreenOfUnknownClass", "broken", {"Error: Form class 'test.Missing' is not registered"}},
                    UnknownCase{"PopupOfUnknownClass", "brokenPopup", {"Error: Form class 'test.Missing' is not registered"}}),
    [](const auto& info) { return info.param.label; });

TEST_F(FormManagerTest, APopupOfUnknownClassCanBeAskedForAgain) {
    test::TraceCapture trace;
    manager().go("brokenPopup");
    manager().go("brokenPopup");
    // One line for each request: a popup that failed to build must not be remembered as open, or
    // the second request would be dropped without a word.
    EXPECT_EQ(trace.count("system Error: Form class 'test.Missing' is not registered"), 2u);
    EXPECT_EQ(trace.count("system Error: Form 'brokenPopup' is not found"), 0u);
}

TEST_F(FormManagerTest, ACloseValueReachesEveryListener) {
    goThroughCurtain("menu");
    manager().go("pause");
    // Two separate listeners, to show that the first one to read the value does not use it up for
    // the other.
    Closes first;
    Closes second;
    probe("pause").close(std::string("play"));
    test::pumpFrames(test::POPUP_CLOSE_RUN_FRAMES);
    for (const Closes* closes : {&first, &second}) {
        ASSERT_EQ(closes->names(), (List{"pause"}));
        EXPECT_EQ(closes->seen.front().value, "play");
    }
}

// A closing screen still has its record while its close is announced, on the bus and on
// itself, and while formClosed runs; it forgets it after that. The manager has taken it
// out of the open list by the time anyone else hears the close.
TEST_F(FormManagerTest, AClosingScreenKeepsItsRecordUntilItsCloseIsAnnouncedAndHandled) {
    // What each listener found: the record's name, or "none"; and whether the screen was
    // still listed.
    struct Seen {
        std::vector<std::string> records;
        std::vector<bool> listed;
        // The screen is sought by address and not by name, as two open screens may share a name.
        void look(const AmbrixGameFrameworkAbstractForm& form) {
            records.push_back(form.formStructure() ? form.formStructure()->name() : "none");
            const auto& open = AmbrixGameFrameworkFormManager::instance().openForms();
            listed.push_back(std::any_of(open.begin(), open.end(), [&form](const auto& o) { return o.get() == &form; }));
        }
    };
    goThroughCurtain("menu");
    manager().go("pause");
    struct Closing {
        const char* name;
        std::function<void()> close;
    };
    // Two ways to close: a popup by its own call and a full screen by being replaced. The popup
    // goes first, because opening "shop" would close it along with "menu".
    const Closing closings[] = {
        {"pause", [this] { probe("pause").close(std::string("play")); }},
        {"menu", [this] { manager().go("shop"); }},
    };
    for (const Closing& closing : closings) {
        SCOPED_TRACE(closing.name);
        // Keeps the screen alive past the manager's release, so that its state can be examined
        // after the close.
        auto form = test::openForm(closing.name);
        ASSERT_TRUE(form);
        Seen seen;
        auto onBus = AmbrixGameFramework::instance().addEventListener(Events::FORM_CLOSE, [&seen](const platform::Event& event) {
            // The event carries a weak pointer to the sender. If the entry is missing or the
            // screen is already gone, nothing is recorded, and the comparison of two records below
            // fails.
            const auto* sender = event.record().find<std::weak_ptr<AmbrixGameFrameworkAbstractForm>>(
                AmbrixGameFrameworkAbstractForm::SENDER);
            if (auto closed = sender != nullptr ? sender->lock() : nullptr) seen.look(*closed);
        });
        // Refers to `seen` and `form` by reference; both are declared earlier in the loop body, so
        // they outlive the subscription.
        auto onScreen = form->addEventListener(Events::FORM_CLOSE, [&seen, &form](const platform::Event&) { seen.look(*form); });
        closing.close();
        test::pumpFrames(test::POPUP_CLOSE_RUN_FRAMES);
        // One entry from the bus and one from the screen's own event, both still finding the
        // record.
        EXPECT_EQ(seen.records, (List{closing.name, closing.name}));
        EXPECT_EQ(seen.listed, (std::vector<bool>{false, false}));
        auto& probe = dynamic_cast<test::ProbeForm&>(*form);
        EXPECT_EQ(probe.closedCalls, 1);
        // The name the screen found in its own record while formClosed ran, which shows the record
        // outlasts that call as well.
        EXPECT_EQ(probe.recordAtClose, closing.name);
        EXPECT_FALSE(form->formStructure()) << "the record is forgotten after the close";
    }
}

// The popup is taken apart by the full screen's opening; its closing animation must not
// touch it afterwards (ASan runs catch a tween on a released screen).
TEST_F(FormManagerTest, AFullScreenOpenedDuringAPopupsCloseDisposesItOnce) {
    goThroughCurtain("menu");
    manager().go("pause");
    // Lets the popup finish growing first, so the tween looked at later belongs to its closing and
    // not to its opening.
    test::pumpFrames(AmbrixGameFrameworkAbstractForm::POPUP_GROW_FRAMES);
    auto popup = test::openForm("pause");
    popup->close(std::string("late"));
    // Stops partway through the closing animation, with the popup not yet disposed of.
    test::pumpFrames(5);
    Closes closes;
    manager().go("shop");
    // "shop" uses the instant default gate, so the change is complete without a frame being
    // pumped.
    EXPECT_EQ(openList(), (List{"shop*"}));
    EXPECT_TRUE(popup->released());
    EXPECT_FALSE(tween::Tweener::instance().isTweening(popup.get()));
    // Runs the frames the closing animation would still have needed. A completion firing now would
    // add a second close event or a second formClosed call, which the checks below would show.
    test::pumpFrames(test::POPUP_CLOSE_RUN_FRAMES);
    // The listener was added after popup->close(), yet it still hears "pause": the close is
    // announced when the popup is taken down, not when close() is called.
    EXPECT_EQ(closes.names(), (List{"menu", "pause"}));
    EXPECT_EQ(manager().popupsAmount(), 0u);
    EXPECT_EQ(dynamic_cast<test::ProbeForm&>(*popup).closedCalls, 1);
}

TEST_F(FormManagerTest, RemovingEveryTweenWhileAPopupClosesStillCompletesItsClose) {
    goThroughCurtain("menu");
    manager().go("pause");
    auto popup = test::openForm("pause");
    test::pumpFrames(3);
    popup->close();
    // Takes away the animation whose end would normally finish the close. One frame later the
    // popup must still be gone, so the close cannot hang on a tween that was removed by someone
    // else.
    tween::Tweener::instance().removeAll();
    test::pumpFrames(1);
    EXPECT_EQ(manager().popupsAmount(), 0u);
    EXPECT_EQ(openList(), (List{"menu*"}));
    EXPECT_TRUE(popup->released());
    EXPECT_EQ(popup->numChildren(), 0u);
    // The one child left on the layer is "menu"; the popup has been taken off the display, not
    // just off the list.
    EXPECT_EQ(layers.form->numChildren(), 1u);
}

}  // namespace
