#include <gtest/gtest.h>

#include <vector>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/loop/Runtime.hpp"
#include "tests/support/FrameDriver.hpp"

using ambrix::AmbrixGameFrameworkDepositary;
using ambrix::AmbrixGameFrameworkDepositaryManager;
using Kind = AmbrixGameFrameworkDepositary::Kind;

namespace {

// A store that finishes at once or after a native frame, as the real kinds do.
class FakeStore : public AmbrixGameFrameworkDepositary {
public:
    FakeStore(Kind kind, std::string name, bool completeAtOnce) : _kind(kind), _name(std::move(name)), _completed(completeAtOnce) {
        if (!completeAtOnce) {
            _alive = std::make_shared<bool>(true);
            std::weak_ptr<bool> alive = _alive;
            ambrix::AmbrixGameFrameworkAddons::instance().delayNative([this, alive] {
                if (alive.expired()) return;
                _completed = true;
                dispatchEventWith(COMPLETE);
            });
        }
    }
    Kind kind() const override { return _kind; }
    const std::string& name() const override { return _name; }
    bool completed() const override { return _completed; }

private:
    Kind _kind;
    std::string _name;
    bool _completed;
    std::shared_ptr<bool> _alive;
};

ambrix::DepositaryClass storeClass(Kind kind, const std::string& name, bool atOnce) {
    return {name, [=] { return std::make_shared<FakeStore>(kind, name, atOnce); }};
}

// The hub's store and a running renderer, as after start-up.
void startFramework() {
    auto forms = std::make_shared<pugi::xml_document>();
    forms->load_string("<forms/>");
    auto app = std::make_shared<pugi::xml_document>();
    app->load_string("<application><id>com.test.Stores</id></application>");
    ambrix::AmbrixGameFramework::instance().ini(platform::Runtime::instance().nativeStageHandle(), "full", "", "", app, forms,
                                                {}, {}, {});
    test::pumpFrames(3);
}

}  // namespace

TEST(AmbrixGameFrameworkDepositaryManager, LoadsOneAfterAnotherWithProgress) {
    startFramework();
    auto& manager = AmbrixGameFrameworkDepositaryManager::instance();
    std::vector<double> progress;
    int ready = 0;
    platform::Subscription onProgress = manager.addEventListener(
        AmbrixGameFrameworkDepositaryManager::DEPOSITARY_PROGRESS,
        [&](const platform::Event& e) { progress.push_back(e.record().number("progress").value_or(-1)); });
    platform::Subscription onReady =
        manager.addEventListener(AmbrixGameFrameworkDepositaryManager::DEPOSITARY_READY, [&](const platform::Event&) { ++ready; });
    manager.add(storeClass(Kind::Atlas, "forms", false));
    manager.add(storeClass(Kind::Media, "media", true));
    manager.add(storeClass(Kind::Other, "fonts", true));
    manager.add(storeClass(Kind::Atlas, "game", false));
    EXPECT_EQ(manager.amount(), 4u);
    test::pumpFrames(10);
    EXPECT_EQ(progress, (std::vector<double>{0, 0.25, 0.5, 0.75, 1}));
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(manager.stores(Kind::Atlas).size(), 2u);
    EXPECT_NE(manager.store(Kind::Media, "media"), nullptr);
    EXPECT_TRUE(manager.stores(Kind::Other).empty());  // a store that worked in its constructor is not kept

    manager.add(storeClass(Kind::Media, "late", true));
    test::pumpFrames(3);
    EXPECT_EQ(ready, 2);  // a later store starts a sequence of its own
}

TEST(AmbrixGameFrameworkDepositaryManager, CrashFlagWatchesOnlyTheFirstLoading) {
    auto startHub = [] {
        auto app = std::make_shared<pugi::xml_document>();
        app->load_string("<application><id>com.test.Stores</id></application>");
        ambrix::AmbrixGameFrameworkAddons::instance().ini(platform::Runtime::instance().nativeStageHandle(), "", "", "", app);
    };
    // First start, cut off before the loading got through: the flag stays 0 ...
    startHub();
    AmbrixGameFrameworkDepositaryManager::instance().add(storeClass(Kind::Atlas, "never", true));
    EXPECT_EQ(ambrix::AmbrixGameFrameworkAddons::instance().getLocalStore("_crash"), nlohmann::json(0));
    platform::Singletons::resetAll();
    // ... which the next start turns into 1 for good, even when that loading gets through.
    startFramework();
    EXPECT_TRUE(AmbrixGameFrameworkDepositaryManager::instance().isCrashed());
    test::pumpFrames(5);
    EXPECT_TRUE(AmbrixGameFrameworkDepositaryManager::instance().isCrashed());
}

TEST(AmbrixGameFrameworkDepositaryManager, AFirstLoadingThatGetsThroughLeavesTwo) {
    startFramework();  // no stores: the empty sequence still completes
    test::pumpFrames(3);
    EXPECT_EQ(ambrix::AmbrixGameFrameworkAddons::instance().getLocalStore("_crash"), nlohmann::json(2));
    EXPECT_FALSE(AmbrixGameFrameworkDepositaryManager::instance().isCrashed());
}
