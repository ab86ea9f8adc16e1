/*
 * Tests the push module against a scripted extension that records the calls made on it and raises
 * events on demand. init() switches the test environment off, creates the push object and
 * registers, in that order; registration events then supply the id, which the module keeps and
 * hands to the callback given to init(). The tests follow that path, break it at each step in
 * turn, and check that ids and message texts stay out of the log unless the debug flag is set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/extensions/AmbrixGCMModule.hpp"
#include "tests/framework/extensions/ScriptedExtensions.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/ScriptedPush.hpp"
#include "tests/support/TraceCapture.hpp"

using ambrix::AmbrixGCMModule;
using ambrix::PushExtension;
using Calls = std::vector<std::string>;

namespace {

class GCMModule : public testing::Test {
protected:
    void init() {
        module().init("111", "222", [this](const std::string& id) { handed.push_back(id); });
    }
    static AmbrixGCMModule& module() { return AmbrixGCMModule::instance(); }

    std::shared_ptr<test::ScriptedPush> push = test::registerStandIn<test::ScriptedPush>();
    Calls handed;
};

TEST_F(GCMModule, InitMakesAProductionObjectAndRegisters) {
    init();
    EXPECT_EQ(push->calls, (Calls{"test env off", "create 111 222", "register"}));
    EXPECT_TRUE(module().isSupport());
    // Asking to register gives no id yet; that comes later with the REGISTERED event.
    EXPECT_FALSE(module().getRegId());
    module().clearBadge();
    EXPECT_EQ(push->calls.back(), "badge 0");
}

// Every registration hands its id on, repeated ones too; an error or an unregistration
// drops the id until the next registration, and a message changes nothing.
TEST_F(GCMModule, EventsKeepTheLatestIdAndHandEachRegistrationOn) {
    init();
    push->raise(PushExtension::REGISTERED, "A");
    push->raise(PushExtension::REGISTERED, "B");
    EXPECT_EQ(module().getRegId(), "B");
    push->raise(PushExtension::ERROR, "SERVICE_NOT_AVAILABLE");
    EXPECT_FALSE(module().getRegId());
    push->raise(PushExtension::REGISTERED, "C");
    push->raise(PushExtension::MESSAGE, "hello");
    EXPECT_EQ(module().getRegId(), "C");
    push->raise(PushExtension::UNREGISTERED, "C");
    EXPECT_FALSE(module().getRegId());
    // Three registrations make three hand-overs; the error, the message and the unregistration add
    // none.
    EXPECT_EQ(handed, (Calls{"A", "B", "C"}));
}

TEST_F(GCMModule, IdsAndPayloadsReachTheLogOnlyWithTheDebugFlag) {
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug" : "release");
        ambrix::AmbrixGameFrameworkAddons::instance().setDebug(debug);
        // An id the extension already holds before init(), which must be kept out of a release log
        // as strictly as a newly registered one.
        push->storedId = "stored-7";
        test::TraceCapture trace;
        init();
        push->raise(PushExtension::REGISTERED, "id-42");
        push->raise(PushExtension::MESSAGE, "secret text");
        for (const char* privateText : {"stored-7", "id-42", "secret text"}) {
            bool logged = false;
            // Searches all captured lines, so a private text counts as logged wherever it stands
            // in a line.
            for (const auto& line : trace.lines()) logged = logged || line.find(privateText) != std::string::npos;
            EXPECT_EQ(logged, debug) << privateText;
        }
        EXPECT_EQ(trace.contains("onRegistered: id-42"), debug);
    }
}

// A step that throws ends init there; the module is supported once the object exists.
struct FailingStep {
    const char* step;
    // Follows from where the step lies: "test env" and "create" fail before the object exists,
    // "register" fails after it.
    bool supported;
    // The steps done before the failure; the failing one is not recorded. If "create" throws, the
    // list holds just "test env off".
    Calls calls;
};

class GCMModuleFailingStep : public GCMModule, public testing::WithParamInterface<FailingStep> {};

TEST_P(GCMModuleFailingStep, EndsInitThereAndLogsTheError) {
    push->failing = {GetParam().step};
    test::TraceCapture trace;
    init();
    EXPECT_TRUE(trace.contains(std::string(AmbrixGCMModule::INIT_ERROR) + " " + GetParam().step + " failed"));
    EXPECT_EQ(module().isSupport(), GetParam().supported);
    module().clearBadge();
    push->raise(PushExtension::REGISTERED, "A");
    Calls expected = GetParam().calls;
    // Without an object clearBadge() makes no call, so the list stays as init() left it.
    if (GetParam().supported) expected.push_back("badge 0");
    EXPECT_EQ(push->calls, expected);
    // After a failed "register" the module still listens, so a later registration event hands its
    // id on; after the two earlier failures the event reaches nobody.
    EXPECT_EQ(handed.size(), GetParam().supported ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Steps, GCMModuleFailingStep,
                         testing::Values(FailingStep{"test env", false, {}},
                                         FailingStep{"create", false, {"test env off"}},
                                         FailingStep{"register", true, {"test env off", "create 111 222"}}),
                         [](const auto& info) { return test::caseName(info.param.step); });

TEST_F(GCMModule, ClearBadgeBeforeInitDoesNothing) {
    module().clearBadge();
    EXPECT_TRUE(push->calls.empty());
}

}  // namespace
