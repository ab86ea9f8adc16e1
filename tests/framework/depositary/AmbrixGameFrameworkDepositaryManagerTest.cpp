/*
 * Drives the depositary manager through queued loading, the stored crash flag, and lookups of
 * textures, particles and captures by name. FakeStore supplies stores with a chosen completion
 * time, while loadedStores() registers two real atlas stores with generated pages. The manager,
 * the hub and the trace module are reached as singletons, so a test starts the framework first,
 * adds store factories, pumps frames to let the queue advance, and then checks. Lookup tests also
 * compare captured trace lines, which tell a silent fallback from a reported one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/depositary/AmbrixGameFrameworkAbstractAtlasDepositary.hpp"
#include "framework/depositary/AmbrixGameFrameworkAbstractParticleDepositary.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "framework/depositary/VirtualDisplayObject.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/native/Bitmap.hpp"
#include "platform/native/NativeMovieClip.hpp"
#include "platform/native/Symbols.hpp"
#include "tests/platform/pyrel/ParticleFixtures.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/TraceCapture.hpp"

using ambrix::AmbrixGameFrameworkDepositary;
using ambrix::AmbrixGameFrameworkDepositaryManager;
using Kind = AmbrixGameFrameworkDepositary::Kind;
using AtlasStore = ambrix::AmbrixGameFrameworkAbstractAtlasDepositary;

namespace {

// A store that finishes at once or after a native frame, as the real kinds do.
class FakeStore : public AmbrixGameFrameworkDepositary {
public:
    // The delayed callback holds a raw this, so it first checks a weak pointer to _alive. The
    // store has the sole strong reference, so an expired pointer means the store is gone and
    // nothing of it may be touched. A store that is complete at once dispatches no COMPLETE;
    // whoever receives it has to ask completed().
    FakeStore(Kind kind, std::string name, bool completeAtOnce) : _kind(kind), _name(std::move(name)), _completed(completeAtOnce) {
        if (!completeAtOnce) {
            _alive = std::make_shared<bool>(true);
            std::weak_ptr<bool> alive = _alive;
            ambrix::AmbrixGameFrameworkAddons::instance().delayNative([this, alive] {
                if (alive.expired()) return;
                // Set before the dispatch, so a listener that asks completed() during the event
                // already gets true.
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
    // Null in a store that completes at once, since no callback is pending there.
    std::shared_ptr<bool> _alive;
};

// The factory captures its arguments by value, so it can run after this call has returned.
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
    // These frames run before a caller can subscribe, so a ready event sent during start-up does
    // not count in a test's own ready counter.
    test::pumpFrames(3);
}

// An atlas store of one embedded page whose regions are 2 x 2 pixels, side by side.
ambrix::DepositaryClass atlasClass(const std::string& name, const std::vector<std::string>& regions,
                                   std::optional<nlohmann::json> layout = std::nullopt) {
    // Page and XML are built when the factory runs, from captured copies. For three regions the x
    // positions are 0, 2 and 4, the page is 6 x 2, and its buffer holds 6 * 2 * 4 = 48 bytes.
    return {name, [=] {
                std::string xml = "<TextureAtlas>";
                for (std::size_t i = 0; i < regions.size(); ++i)
                    xml += "<SubTexture name=\"" + regions[i] + "\" x=\"" + std::to_string(2 * i) +
                           "\" y=\"0\" width=\"2\" height=\"2\"/>";
                xml += "</TextureAtlas>";
                int width = static_cast<int>(2 * regions.size());
                platform::Bitmap page{width, 2, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * 2 * 4, 200)};
                return std::make_shared<AtlasStore>(name, std::vector<AtlasStore::PageSource>{AtlasStore::PageSource::xml(xml)},
                                                    AtlasStore::PageImages::flat({AtlasStore::PageSource::image(page)}),
                                                    std::nullopt, std::vector<std::string>{}, layout);
            }};
}

// The fill is opaque, so a captured pixel of it can be told from an untouched, transparent one.
std::shared_ptr<native::BitmapData> pixels(int w, int h) { return std::make_shared<native::BitmapData>(w, h, true, 0xFF336699); }

// The framework with the screens' store and the game's store loaded, the system log on.
AmbrixGameFrameworkDepositaryManager& loadedStores() {
    // "screens" is registered before "game", and the tests depend on that order. Both stores have
    // regions starting with "btn_", so the result of that prefix shows which store answered;
    // "tile_" exists in "game" alone.
    startFramework();
    auto& manager = AmbrixGameFrameworkDepositaryManager::instance();
    manager.add(atlasClass("screens", {"btn_a", "btn_b"},
                           nlohmann::json::parse(R"({"AssetFormMenu": {"n": "instance1", "cl": "AssetHinted"}})")));
    manager.add(atlasClass("game", {"tile_2", "tile_1", "btn_c"}));
    test::pumpFrames(6);
    EXPECT_EQ(manager.stores(Kind::Atlas).size(), 2u);
    // The lookup messages belong to the system category, so it has to be on before a test compares
    // trace lines.
    ambrix::AmbrixTraceModule::instance().enableCategory(ambrix::AmbrixTraceModule::SYSTEM);
    return manager;
}

}  // namespace

TEST(AmbrixGameFrameworkDepositaryManager, LoadsOneAfterAnotherWithProgress) {
    startFramework();
    auto& manager = AmbrixGameFrameworkDepositaryManager::instance();
    std::vector<double> progress;
    int ready = 0;
    // An event without a progress number is recorded as -1, which makes the comparison below fail
    // instead of passing unnoticed.
    platform::Subscription onProgress = manager.addEventListener(
        AmbrixGameFrameworkDepositaryManager::DEPOSITARY_PROGRESS,
        [&](const platform::Event& e) { progress.push_back(e.record().number("progress").value_or(-1)); });
    platform::Subscription onReady =
        manager.addEventListener(AmbrixGameFrameworkDepositaryManager::DEPOSITARY_READY, [&](const platform::Event&) { ++ready; });
    // Delayed and immediate stores are mixed, so the queue has to advance both on a COMPLETE event
    // and on a store that is already complete.
    manager.add(storeClass(Kind::Atlas, "forms", false));
    manager.add(storeClass(Kind::Media, "media", true));
    manager.add(storeClass(Kind::Other, "fonts", true));
    manager.add(storeClass(Kind::Atlas, "game", false));
    // Counted straight after the adds, before a frame has run, and including the store that is not
    // kept later.
    EXPECT_EQ(manager.amount(), 4u);
    test::pumpFrames(10);
    // Four stores give five events: 0 at the start, then finished / 4 after each store. Quarters
    // are exact in binary, so comparing doubles for equality works.
    EXPECT_EQ(progress, (std::vector<double>{0, 0.25, 0.5, 0.75, 1}));
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(manager.stores(Kind::Atlas).size(), 2u);
    EXPECT_NE(manager.store(Kind::Media, "media"), nullptr);
    EXPECT_TRUE(manager.stores(Kind::Other).empty());  // a store that worked in its constructor is not kept

    manager.add(storeClass(Kind::Media, "late", true));
    test::pumpFrames(3);
    EXPECT_EQ(ready, 2);  // a later store starts a sequence of its own
}

// The "_crash" value is 0 while the first loading is under way and 2 once it got through. A start
// that finds 0 left behind makes it 1, and later success does not take that back.
TEST(AmbrixGameFrameworkDepositaryManager, CrashFlagWatchesOnlyTheFirstLoading) {
    // Uses the same application id as startFramework(), so the second start below is one of the
    // same application.
    auto startHub = [] {
        auto app = std::make_shared<pugi::xml_document>();
        app->load_string("<application><id>com.test.Stores</id></application>");
        ambrix::AmbrixGameFrameworkAddons::instance().ini(platform::Runtime::instance().nativeStageHandle(), "", "", "", app);
    };
    // First start, cut off before the loading got through: the flag stays 0 ...
    startHub();
    // No frame is pumped after this, so the sequence cannot finish even though the store itself is
    // complete at once.
    AmbrixGameFrameworkDepositaryManager::instance().add(storeClass(Kind::Atlas, "never", true));
    EXPECT_EQ(ambrix::AmbrixGameFrameworkAddons::instance().getLocalStore("_crash"), nlohmann::json(0));
    // Ends the first run by dropping the singletons. The stored flag has to outlive this, or the
    // next start would look like a first one.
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
    // The first loading finished, so the flag has moved on from the 0 that a cut-off start leaves,
    // and isCrashed() stays false.
    EXPECT_EQ(ambrix::AmbrixGameFrameworkAddons::instance().getLocalStore("_crash"), nlohmann::json(2));
    EXPECT_FALSE(AmbrixGameFrameworkDepositaryManager::instance().isCrashed());
}

TEST(AmbrixGameFrameworkDepositaryManager, LooksUpByStoreNameOrInRegistrationOrder) {
    auto& manager = loadedStores();
    auto game = std::dynamic_pointer_cast<AtlasStore>(manager.store(Kind::Atlas, "game"));
    auto screens = std::dynamic_pointer_cast<AtlasStore>(manager.store(Kind::Atlas, "screens"));
    test::TraceCapture trace;

    EXPECT_EQ(manager.getTextures("screens", "tile_"), game->getTextures("tile_")) << "a later store has it";
    // "screens" comes earlier and has two matches, yet the result is the single btn_c of "game":
    // the named store goes first and matches of several stores are not merged.
    EXPECT_EQ(manager.getTextures("game", "btn_"), game->getTextures("btn_")) << "the named store first";
    EXPECT_EQ(manager.getTextures("nope", "btn_"), screens->getTextures("btn_")) << "an unknown name counts as none";
    EXPECT_EQ(manager.getTextures("", "tile_").size(), 2u);
    EXPECT_EQ(manager.getTexture("game", "btn_a"), screens->getTexture("btn_a"));
    // Falling back from a known store to another is silent, and so is an unknown name given to
    // getTextures().
    EXPECT_TRUE(trace.lines().empty());

    // getTexture() treats an unknown name differently: it still finds the region in another store
    // but logs that the name is not registered.
    EXPECT_EQ(manager.getTexture("nope", "tile_1"), game->getTexture("tile_1"));
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{
                                 "system AmbrixGameFrameworkDepositaryManager.getTexture('tile_1') Error: depositary 'nope' is not registered"}));
    trace.clear();
    EXPECT_EQ(manager.getTexture("", "missing"), nullptr);
    EXPECT_EQ(trace.lines(),
              (std::vector<std::string>{"system Warning: AmbrixGameFrameworkDepositaryManager.getTexture('missing') Texture is not exist"}));
    trace.clear();
    // Only the last line is compared, which leaves open what the same call logs before it.
    EXPECT_TRUE(manager.getBitmapDatas("game", "AssetNone").empty());
    EXPECT_EQ(trace.lines().back(), "system Warning: AmbrixGameFrameworkDepositaryManager.getBitmapDatas('AssetNone') Textures is not exist");

    EXPECT_EQ(manager.getAtlasses("game"), game->getAtlases());
    EXPECT_TRUE(manager.getAtlasses("nope").empty());
    // The layout is keyed by the bare "AssetFormMenu", so the package path in front must be cut
    // for the record to be found. Its class name comes from "cl".
    auto record = manager.getVirtualDisplayObjectByName("com.game.forms.AssetFormMenu");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->className(), "AssetHinted");
}

TEST(AmbrixGameFrameworkDepositaryManager, ParticleStoresAreTakenAtOnceAndTheLaterOfANameServesIt) {
    startFramework();
    auto& manager = AmbrixGameFrameworkDepositaryManager::instance();
    // Both stores will carry the name "sparks" and differ only in maxParticles, which then tells
    // them apart.
    auto particles = [](int maxParticles) {
        return ambrix::DepositaryClass{"sparks", [maxParticles] {
                                           return std::make_shared<ambrix::AmbrixGameFrameworkAbstractParticleDepositary>(
                                               "sparks",
                                               test::particleConfig("<maxParticles value='" +
                                                                    std::to_string(maxParticles) + "'/>"),
                                               std::make_shared<const platform::Bitmap>());
                                       }};
    };
    int ready = 0;
    platform::Subscription onReady =
        manager.addEventListener(AmbrixGameFrameworkDepositaryManager::DEPOSITARY_READY, [&](const platform::Event&) { ++ready; });
    manager.add(particles(3));
    manager.add(particles(8));
    manager.add(storeClass(Kind::Atlas, "game", false));
    test::pumpFrames(6);
    EXPECT_EQ(ready, 1);
    // The second "sparks" does not replace the first in the list; both are kept, and only the
    // lookup prefers the later one.
    EXPECT_EQ(manager.stores(Kind::Particle).size(), 2u);

    ambrix::AmbrixTraceModule::instance().enableCategory(ambrix::AmbrixTraceModule::SYSTEM);
    test::TraceCapture trace;
    // The values passed here are laid over the store's configuration: speed becomes 12, while
    // maxParticles stays the 8 of the later store.
    auto system = manager.getParticle("sparks", nlohmann::json{{"speed", 12}});
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->config().maxParticles, 8);
    EXPECT_EQ(system->config().speed, 12);
    EXPECT_TRUE(trace.lines().empty());

    // No other store steps in for an unknown particle name, unlike with textures: the result is
    // null and an error is logged.
    EXPECT_EQ(manager.getParticle("nope"), nullptr);
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{
                                 "system AmbrixGameFrameworkDepositaryManager.getParticle('nope') Error: depositary 'nope' is not registered"}));
}

TEST(AmbrixGameFrameworkDepositaryManager, MissingRegionsAreCapturedOnceFromTheSymbol) {
    auto& manager = loadedStores();
    int made = 0;
    // The frames are 3 and 4 pixels wide, so their order shows in the widths, and the counter
    // tells how often the symbol was built.
    native::Symbols::instance().registerSymbol("AssetSpinner", [&made] {
        ++made;
        return std::make_shared<native::NativeMovieClip>(std::vector<std::shared_ptr<native::BitmapData>>{pixels(3, 3), pixels(4, 4)});
    });
    test::TraceCapture trace;
    auto frames = manager.getTextures("", "AssetSpinner");
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0]->width(), 3);
    EXPECT_EQ(frames[1]->width(), 4);
    EXPECT_EQ(trace.lines().front(),
              "system Warning: AmbrixGameFrameworkDepositaryManager.getTextures('AssetSpinner') Textures is not exist, "
              "traing restore from embed objects....");
    EXPECT_EQ(trace.lines().back(), "system Ok!");
    // Equal pointers show that the first capture was kept. It is found under a store name as well,
    // and the symbol is not built a second time.
    EXPECT_EQ(manager.getTextures("game", "AssetSpinner"), frames) << "the same textures again";
    EXPECT_EQ(made, 1);

    trace.clear();
    // No symbol has this name, so the attempt to restore yields nothing and the closing "Ok!" must
    // not appear.
    EXPECT_TRUE(manager.getTextures("", "AssetNone").empty());
    EXPECT_EQ(trace.count("system Ok!"), 0u);
}

TEST(AmbrixGameFrameworkDepositaryManager, CapturesElementsAndTheClassesOfRecords) {
    auto& manager = loadedStores();
    // The record's class is looked up by this name, so the symbol must be registered before the
    // capture. The hint covers 30 x 20 from the origin, while the art covers only 10 to 14 on both
    // axes.
    native::Symbols::instance().registerSymbol("AssetHinted", [] {
        auto symbol = std::make_shared<native::Sprite>();
        auto hint = std::make_shared<native::Bitmap>(pixels(30, 20));
        hint->setName("hint");
        symbol->addChild(hint);
        auto art = std::make_shared<native::Bitmap>(pixels(5, 5));
        art->setPosition(10, 10);
        symbol->addChild(art);
        return symbol;
    });
    auto record = manager.getVirtualDisplayObjectByName("AssetFormMenu");
    auto texture = manager.getTextureByVirtualDisplayObject(*record);
    ASSERT_NE(texture, nullptr);
    // Without the hint the art would reach no further than 15 x 15, so 30 x 20 can only come from
    // the hint.
    EXPECT_EQ(texture->width(), 30) << "the hint's size";
    EXPECT_EQ(texture->height(), 20);
    auto capture = manager.getBitmapDataByVirtualDisplayObject(*record);
    ASSERT_NE(capture, nullptr);
    // Only the hint covers (0, 0), so alpha 0 there shows that it gives the size but is not drawn;
    // (12, 12) lies inside the art.
    EXPECT_EQ(capture->getPixel32(0, 0), 0x00FFFFFFu) << "the hint does not show";
    EXPECT_EQ(capture->getPixel32(12, 12), 0xFF336699u);

    test::TraceCapture trace;
    // A sprite without children has no area to capture, so both calls return null.
    native::Sprite empty;
    EXPECT_EQ(manager.getBitmapDataByDisplayObject(empty), nullptr);
    EXPECT_EQ(manager.getTextureByDisplayObject(empty), nullptr);
    EXPECT_EQ(trace.lines().size(), 2u) << "one warning per capture";
    // Searching backwards from position 0 can match only at the start, so this checks the line's
    // prefix.
    EXPECT_EQ(trace.lines().front().rfind("system Warning: AmbrixGameFrameworkDepositaryManager.getBitmapDataByDisplayObject", 0), 0u);
}
