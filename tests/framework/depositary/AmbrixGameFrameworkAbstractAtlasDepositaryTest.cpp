/*
 * Checks how an atlas store turns descriptions and page images into atlases, and how it looks up
 * textures, symbols and layout records. A store starts working in its constructor and goes on as
 * frames are pumped, so most tests build one, pump until `completed()` and then read its atlases.
 * The asset scale comes from the started hub and the files from an in-memory source, so both must
 * be set up before the store is built. Failures are followed through the captured system log,
 * because a store that cannot make a page still completes.
 */
#include "framework/depositary/AmbrixGameFrameworkAbstractAtlasDepositary.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/depositary/AddonsDepositary.hpp"
#include "framework/depositary/VirtualDisplayObject.hpp"
#include "platform/classes/Classes.hpp"
#include "platform/display/HeadlessScreen.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/native/Bitmap.hpp"
#include "platform/native/NativeMovieClip.hpp"
#include "platform/native/SimpleButton.hpp"
#include "platform/native/Symbols.hpp"
#include "platform/render/Canvas.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/HubStart.hpp"
#include "tests/support/MemoryFileSource.hpp"
#include "tests/support/ScriptedHttpClient.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/TraceCapture.hpp"

using ambrix::AmbrixGameFrameworkAbstractAtlasDepositary;
using Store = AmbrixGameFrameworkAbstractAtlasDepositary;
using PageSource = Store::PageSource;
using PageImages = Store::PageImages;

namespace {

// Page 1 and page 2 of the high set are 8 x 4 pixels; their low twins 4 x 2. The
// descriptions are in high-set pixels. "frame_a" is on both pages, with other sizes.
constexpr const char* PAGE_1_XML =
    R"(<TextureAtlas><SubTexture name="frame_b" x="0" y="0" width="4" height="4"/>)"
    R"(<SubTexture name="frame_a" x="4" y="0" width="4" height="4"/></TextureAtlas>)";
// "solo" is a trimmed region: 4 x 2 pixels inside a 6 x 4 frame, so its design size differs from
// its region.
constexpr const char* PAGE_2_XML =
    R"(<TextureAtlas><SubTexture name="frame_a" x="0" y="0" width="4" height="2"/>)"
    R"(<SubTexture name="frame_c" x="0" y="2" width="4" height="2"/>)"
    R"(<SubTexture name="solo" x="4" y="0" width="4" height="2" frameX="-1" frameWidth="6" frameHeight="4"/>)"
    R"(</TextureAtlas>)";

// Opaque and of one colour, so a single pixel read back tells which page was drawn.
platform::Bitmap solid(int w, int h, std::uint8_t red) {
    platform::Bitmap bitmap{w, h, {}};
    for (int i = 0; i < w * h; ++i) bitmap.rgba.insert(bitmap.rgba.end(), {red, 0, 0, 255});
    return bitmap;
}

// savePng writes to a path, so the bytes make a round trip through a temporary folder.
std::string pngBytes(const platform::Bitmap& bitmap) {
    test::TempFolder folder("atlas");
    const auto file = folder.path() / "page.png";
    EXPECT_TRUE(platform::savePng(bitmap, file.string()));
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The hub of a 768 x 1364 portrait game on a screen of that size, with a renderer: a
// screen of half the design size makes the asset scale 0.5.
void startHub(int screenWidth, int screenHeight) {
    test::startPortraitHub({"no_border", screenWidth, screenHeight});
    // Switched on with each start, so the log checks also hold in cases that have just reset the
    // singletons.
    ambrix::AmbrixTraceModule::instance().enableCategory(ambrix::AmbrixTraceModule::SYSTEM);
}

// The description and page files of both sets; `skip` leaves one file out.
test::MemoryFileSource& installPages(const std::string& skip = "") {
    auto& files = test::installMemoryFiles();
    // The descriptions are shared: there is one for each page, used for both the x2 and the x1
    // image.
    const std::pair<std::string, std::string> all[] = {
        {"dep/xml/p1.xml", PAGE_1_XML},
        {"dep/xml/p2.xml", PAGE_2_XML},
        {"dep/png/x2/p1.png", pngBytes(solid(8, 4, 1))},
        {"dep/png/x2/p2.png", pngBytes(solid(8, 4, 2))},
        {"dep/png/x1/p1.png", pngBytes(solid(4, 2, 3))},
        {"dep/png/x1/p2.png", pngBytes(solid(4, 2, 4))},
    };
    for (const auto& [path, bytes] : all)
        if (path != skip) files.add(path, bytes);
    return files;
}

// Descriptions and images are paired by position, so this order must match the lists in
// bothSets().
std::vector<PageSource> descriptions() { return {"dep/xml/p1.xml", "dep/xml/p2.xml"}; }

// The first list is the high set, the second the low one used at scale 0.5 or after a failed page.
PageImages bothSets() {
    return PageImages::sets({"dep/png/x2/p1.png", "dep/png/x2/p2.png"}, {"dep/png/x1/p1.png", "dep/png/x1/p2.png"});
}

// Builds a store and pumps the loop until it has completed (or gives up).
std::shared_ptr<Store> loaded(std::vector<PageSource> xml, PageImages images) {
    // The limit of 50 frames turns a store that never completes into a failed check instead of a
    // hang. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    auto store = std::make_shared<Store>("game", std::move(xml), std::move(images));
    for (int i = 0; i < 50 && !store->completed(); ++i) test::pumpFrames(1);
    EXPECT_TRUE(store->completed());
    return store;
}

std::size_t countStartingWith(const test::TraceCapture& trace, const std::string& start) {
    std::size_t n = 0;
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // prefix test.
    for (const auto& line : trace.lines()) n += line.rfind(start, 0) == 0 ? 1 : 0;
    return n;
}

std::shared_ptr<native::BitmapData> pixels(int w, int h, std::uint32_t argb = 0xFF336699) {
    return std::make_shared<native::BitmapData>(w, h, true, argb);
}

}  // namespace

TEST(AtlasDepositary, LoadsTheSetOfTheAssetScaleWithTheSameDesignSizes) {
    // `flat` chooses one list of @ paths instead of two explicit sets; `pagePixels` is the width
    // of the loaded page, which shows which set was read.
    struct Case {
        const char* what;
        int screenWidth, screenHeight;
        bool flat;
        double scale, pagePixels;
    };
    const Case cases[] = {
        {"two sets, full scale", 768, 1364, false, 1, 8},
        {"two sets, half scale", 384, 682, false, 0.5, 4},
        {"flat @ paths, full scale", 768, 1364, true, 1, 8},
        {"flat @ paths, half scale", 384, 682, true, 0.5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Singletons::resetAll();
        startHub(c.screenWidth, c.screenHeight);
        installPages();
        // In a flat list the @ becomes x2 or x1 by the asset scale, so these paths lead to the
        // same files as the two sets.
        auto store = loaded(descriptions(), c.flat ? PageImages::flat({"dep/png/@/p1.png", "dep/png/@/p2.png"}) : bothSets());
        EXPECT_FALSE(store->isRebuild());
        const auto& atlases = store->getAtlases();
        ASSERT_EQ(atlases.size(), 2u);
        EXPECT_EQ(atlases[0]->page()->region().width, c.pagePixels);
        EXPECT_EQ(atlases[0]->page()->scale(), c.scale);

        // Prefixes give the regions of the first atlas that has any, by name.
        auto frames = store->getTextures("frame_");
        // Two and not three: frame_c matches the prefix too but is on the second page, and the
        // search ends with the first atlas that has a match. Page 1 lists frame_b first, so the
        // order checked below comes from sorting.
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_EQ(frames[0], atlases[0]->getTexture("frame_a"));
        EXPECT_EQ(frames[1], atlases[0]->getTexture("frame_b"));
        EXPECT_EQ(store->getTexture("frame_a"), atlases[0]->getTexture("frame_a")) << "the earlier atlas wins";
        EXPECT_EQ(store->getTexture("frame_c"), atlases[1]->getTexture("frame_c"));
        EXPECT_EQ(store->getTexture("missing"), nullptr);
        EXPECT_TRUE(store->getTextures("missing").empty());

        // Design sizes do not depend on the set; the scaled description keeps frames.
        auto solo = store->getTexture("solo");
        ASSERT_NE(solo, nullptr);
        // At half scale the region is 4 * 0.5 = 2 pixels wide, while the frame, 3 pixels at scale
        // 0.5, still reports a design width of 6.
        EXPECT_EQ(solo->region().width, 4 * c.scale);
        EXPECT_EQ(solo->width(), 6);
        EXPECT_EQ(solo->height(), 4);
        EXPECT_EQ(frames[0]->width(), 4);
    }
}

// Only the second high page is missing, yet both pages end up from the low set, so one store does
// not mix scales.
TEST(AtlasDepositary, APageThatFailsRebuildsOnceFromTheLowSet) {
    startHub(768, 1364);
    installPages("dep/png/x2/p2.png");
    test::TraceCapture trace;
    auto store = loaded(descriptions(), bothSets());
    EXPECT_TRUE(store->isRebuild());
    ASSERT_EQ(store->getAtlases().size(), 2u) << "the first page's atlas was made again, from the low set";
    EXPECT_EQ(store->getAtlases()[0]->page()->scale(), 0.5);
    EXPECT_EQ(store->getAtlases()[1]->page()->region().width, 4);
    // The region is 2 pixels wide in the low page, and 2 / 0.5 = 4 in design units.
    EXPECT_EQ(store->getTexture("frame_b")->width(), 4);
    EXPECT_EQ(trace.count("system Error the page dep/png/x2/p2.png cannot be loaded"), 1u);
    // Logged once for the first start and once for the rebuild; a third would mean the store had
    // started over again.
    EXPECT_EQ(trace.count("system game AmbrixGameFrameworkAbstractAtlasDepositary ini game"), 2u);
}

TEST(AtlasDepositary, PagesThatCannotBeMadeStillLetTheStoreComplete) {
    // `skip` is the file left out of the source, `atlases` the number that remain at the end,
    // `line` a message the log must hold.
    struct Case {
        const char* what;
        std::string skip;
        PageImages images;
        std::size_t atlases;
        const char* line;
    };
    // With two sets the rebuild can still save a page that failed in the high one, so the first
    // case ends with 2 atlases. A flat list without @ names the same files again, so a page that
    // failed there is left out for good. A missing description costs its own page alone, since
    // both sets depend on it.
    const Case cases[] = {
        {"compressed texture, then the low set", "",
         PageImages::sets({"dep/png/x2/p1.atf", "dep/png/x2/p2.png"}, {"dep/png/x1/p1.png", "dep/png/x1/p2.png"}), 2,
         "system _atf dep/png/x2/p1.atf"},
        {"no page image at all", "", PageImages::flat({"dep/png/none_1.png", "dep/png/none_2.png"}), 0,
         "system game Error left out after the rebuild: dep/png/none_2.png"},
        {"a path of no known kind", "", PageImages::flat({"dep/png/x2/p1.swf", "dep/png/x2/p2.png"}), 1,
         "system Error not a page image: dep/png/x2/p1.swf"},
        {"a missing description", "dep/xml/p2.xml", bothSets(), 1,
         "system Error the description dep/xml/p2.xml cannot be loaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Singletons::resetAll();
        startHub(768, 1364);
        installPages(c.skip);
        test::TraceCapture trace;
        auto store = loaded(descriptions(), c.images);
        // A failure of any of these kinds leads to the rebuild, even when there is no other set to
        // turn to.
        EXPECT_TRUE(store->isRebuild());
        EXPECT_EQ(store->getAtlases().size(), c.atlases);
        EXPECT_TRUE(trace.contains(c.line));
        // Two passes but one completion: the first pass must not announce itself.
        EXPECT_EQ(trace.count("system Complete"), 1u);
    }
}

TEST(AtlasDepositary, EmbeddedPagesComeFirstAndAreMadeAtOnce) {
    startHub(384, 682);  // embedded pages are never scaled
    installPages();
    test::TraceCapture trace;
    // Here frame_a is 6 wide against 4 in p1.xml, which shows below whose region is returned.
    constexpr const char* EMBEDDED_XML = R"(<TextureAtlas><SubTexture name="frame_a" x="0" y="0" width="6" height="6"/></TextureAtlas>)";
    // The file page stands first in the lists, but its atlas comes second because embedded pages
    // are made in the constructor. The compressed page gives an error and no atlas.
    auto store = std::make_shared<Store>(
        "game", std::vector<PageSource>{"dep/xml/p1.xml", PageSource::xml(EMBEDDED_XML), PageSource::xml(EMBEDDED_XML)},
        PageImages::flat({"dep/png/@/p1.png", PageSource::compressed("ATF?"), PageSource::image(solid(6, 6, 9))}));
    // No frame has been pumped yet, so this atlas can only come from the constructor.
    ASSERT_EQ(store->getAtlases().size(), 1u) << "the embedded image is an atlas at once";
    EXPECT_TRUE(trace.contains(
        "system game 2 mbrixGameFrameworkAbstractAtlasDepositary Error create textture compressed textures are not supported on this platform"));
    for (int i = 0; i < 20 && !store->completed(); ++i) test::pumpFrames(1);
    ASSERT_EQ(store->getAtlases().size(), 2u);
    EXPECT_EQ(store->getAtlases()[0]->page()->scale(), 1);
    EXPECT_EQ(store->getTexture("frame_a")->width(), 6) << "the embedded page comes before the file page";
    // The file page does follow the asset scale: @ became x1 on this half-size screen, while the
    // embedded page stayed at 1.
    EXPECT_EQ(store->getAtlases()[1]->page()->scale(), 0.5);
}

TEST(AtlasDepositary, AnEmptyStoreCompletesOneNativeFrameLater) {
    startHub(768, 1364);
    test::TraceCapture trace;
    ambrix::AddonsDepositary store;
    int completes = 0;
    // The subscription is made after construction and must still hear the event, which is why an
    // empty store waits a frame before it completes.
    platform::Subscription onComplete =
        store.addEventListener(ambrix::AmbrixGameFrameworkDepositary::COMPLETE, [&](const platform::Event&) { ++completes; });
    EXPECT_EQ(store.name(), "addon_atlas");
    EXPECT_FALSE(store.completed());
    EXPECT_TRUE(store.getAtlases().empty());
    // The log line is written in the constructor, ahead of the state: `completed()` is still false
    // here.
    EXPECT_TRUE(trace.contains("system Complete"));
    test::pumpFrames(1);
    EXPECT_TRUE(store.completed());
    test::pumpFrames(3);
    // The three extra frames would bring out a second announcement.
    EXPECT_EQ(completes, 1);

    // A description beyond the end of the image list makes no page.
    ambrix::AmbrixGameFrameworkAbstractAtlasDepositary uneven("uneven", {"dep/xml/p1.xml"}, PageImages::flat({}));
    EXPECT_TRUE(trace.contains("system uneven Warrning. Depositary uneven  don't have equival amount of XML & PNG"));
    test::pumpFrames(1);
    EXPECT_TRUE(uneven.completed());
    EXPECT_TRUE(uneven.getAtlases().empty());
}

TEST(AtlasDepositary, AStoreGoneWhileLoadingHearsNothingMore) {
    startHub(768, 1364);
    installPages();
    // Gone at each step of the loading in turn: a description, a page or the completion
    // on its way.
    for (int passes = 0; passes < 6; ++passes) {
        SCOPED_TRACE(passes);
        auto store = std::make_shared<Store>("game", descriptions(), bothSets());
        // The number of frames sets how far the loading has come when the store goes away; with 0
        // it goes right after its constructor.
        test::pumpFrames(static_cast<std::uint64_t>(passes));
        // Once a store completes within the given frames, no later step of the loading is left to
        // interrupt.
        if (store->completed()) break;
        // Begins after the pumping, so lines the store wrote while it was alive are not counted.
        test::TraceCapture trace;
        store.reset();
        // Gives requests still on their way ten frames to come back after their store has gone.
        test::pumpFrames(10);
        // The loaders still log their files; the store logs nothing more (no memory
        // figures after a page, no completion).
        EXPECT_EQ(trace.count("system ------------"), 0u);
        EXPECT_EQ(trace.count("system Complete"), 0u);
    }
}

TEST(AtlasDepositary, LayoutLibrariesAreRefusedAndTheStoreGoesOn) {
    startHub(768, 1364);
    test::TraceCapture trace;
    // Two addresses, a file and a web address, give two refusals: the first does not end the walk
    // through the list.
    Store listed("lib", {}, PageImages::flat({}), std::nullopt, {"dep/lib.swf", "https://example.com/lib.swf"});
    // Has both library bytes and an address, and logs one refusal for the two together.
    Store embedded("embedded", {}, PageImages::flat({}), std::string("CWS library bytes"), {"dep/lib.swf"});
    EXPECT_EQ(countStartingWith(trace, "system lib Error Loading Depositary"), 2u) << "every address of the list is tried";
    EXPECT_TRUE(trace.contains("system lib Error Loading Depositary web addresses are refused: https://example.com/lib.swf"));
    EXPECT_EQ(countStartingWith(trace, "system embedded Error Loading Depositary"), 1u);
    // The refusals were logged in the constructor; without pages, both stores then complete on the
    // next frame like an empty one.
    test::pumpFrames(1);
    EXPECT_TRUE(listed.completed());
    EXPECT_TRUE(embedded.completed());
}

TEST(AtlasDepositary, SymbolsOfTheApplication) {
    startHub(768, 1364);
    auto& symbols = native::Symbols::instance();
    // The two states differ in height, 4 and 5, so the order of the textures can be checked.
    symbols.registerSymbol("AssetPlay", [] { return std::make_shared<native::SimpleButton>(pixels(6, 4), pixels(6, 5)); });
    symbols.registerSymbol("AssetSpinner", [] {
        std::vector<std::shared_ptr<native::BitmapData>> frames;
        // Frame i is i pixels wide, so a frame out of place would show in its width.
        for (int i = 1; i <= 6; ++i) frames.push_back(pixels(i, 2));
        return std::make_shared<native::NativeMovieClip>(frames);
    });
    symbols.registerSymbol("AssetPanel", [] {
        auto panel = std::make_shared<native::Sprite>();
        auto title = std::make_shared<native::Bitmap>(pixels(10, 3));
        title->setName("title");
        panel->addChild(title);
        return panel;
    });
    // Bitmaps are looked up in this registry of classes, not among the symbols registered above.
    platform::Classes<native::BitmapData>::instance().add("AssetPhoto", [] { return pixels(3, 3); });
    Store store("forms", {}, PageImages::flat({}));
    test::TraceCapture trace;

    EXPECT_NE(store.getDisplayObjectByName("com.game.assets.AssetPanel"), nullptr) << "the last part of a dotted name";
    EXPECT_EQ(store.getBitmapDataByName("AssetPhoto")->width(), 3);
    // Lookups that succeed write nothing, so any line here would be a false error.
    EXPECT_TRUE(trace.lines().empty());
    EXPECT_EQ(store.getBitmapDataByName("AssetNone"), nullptr);
    EXPECT_TRUE(trace.contains(
        "system forms Error: GameFormAsset 'AssetNone' class is not exist. Check Linkage Name In Library ReferenceError: no bitmap AssetNone"));

    auto states = store.getTexturesByDisplayObject("AssetPlay");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]->height(), 4) << "up first";
    EXPECT_EQ(states[1]->height(), 5);
    auto frames = store.getTexturesByDisplayObject("AssetSpinner");
    ASSERT_EQ(frames.size(), 6u);
    for (std::size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i]->width(), static_cast<double>(i + 1));
    EXPECT_EQ(store.getBitmapDatas("AssetSpinner").size(), 6u);
    EXPECT_TRUE(store.getTexturesByDisplayObject("AssetPanel").empty()) << "neither a button nor a clip";

    // Emptied so that the comparison of the whole list sees just the next lookup.
    trace.clear();
    EXPECT_TRUE(store.getTexturesByDisplayObject("AssetNone").empty());
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{
                                 "system forms Error: GameFormAsset 'AssetNone' class is not exist in embed depositary. "
                                 "Check Linkage Name In Library ReferenceError: no symbol AssetNone"}));

    auto photo = store.getTextureByInstanceName("AssetPanel");
    ASSERT_NE(photo, nullptr);
    // The same texture object comes back the second time, so the store keeps what it made from the
    // symbol instead of drawing it again.
    EXPECT_EQ(store.getTextureByInstanceName("AssetPanel"), photo);

    // Without a layout description the records are converted from the symbols.
    auto record = store.getVirtualDisplayObjectByName("AssetPanel");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->className(), "AssetPanel");
    EXPECT_EQ(record->getChildrenByName("title")->width(), 10);
    // Must come after the record lookup above: the generated text also becomes the store's own
    // layout description. A name without a symbol is left out, so two names give one entry.
    auto text = store.generateVirtualStructure({"AssetPanel", "AssetNone"});
    auto generated = nlohmann::json::parse(text);
    EXPECT_EQ(generated.size(), 1u);
    EXPECT_EQ(generated.at("AssetPanel"), record->object());
    // The symbol is still registered, but once a description exists records are no longer
    // converted from symbols.
    EXPECT_EQ(store.getVirtualDisplayObjectByName("AssetSpinner"), nullptr) << "the new description lacks it";
}

TEST(AtlasDepositary, RecordsComeFromTheLayoutDescription) {
    startHub(768, 1364);
    native::Symbols::instance().registerSymbol("AssetPanel", [] { return std::make_shared<native::Sprite>(); });
    // "n" holds a name and "ch" the list of children. The entry "AssetBroken" is a number, not an
    // object, so no record can be made from it.
    Store store("forms", {}, PageImages::flat({}), std::nullopt, {},
                nlohmann::json::parse(R"({"AssetFormMenu": {"n": "instance3", "ch": [{"n": "form"}]}, "AssetBroken": 4})"));
    test::TraceCapture trace;
    auto menu = store.getVirtualDisplayObjectByName("AssetFormMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(menu->getChildrenByName("form"), nullptr);
    EXPECT_EQ(store.getVirtualDisplayObjectByName("AssetPanel"), nullptr) << "even though the symbol exists";
    // A name absent from the description gives null without a log line; a malformed entry, below,
    // gives null and one line.
    EXPECT_TRUE(trace.lines().empty());
    EXPECT_EQ(store.getVirtualDisplayObjectByName("AssetBroken"), nullptr);
    EXPECT_EQ(trace.lines().size(), 1u);
}

// Follows the number of file reads and the decoded pixels through a load of five pages, then
// through the loss of the canvas that holds them.
TEST(AtlasDepositary, PagesDecodeAheadBoundedAndAreHeldByTheCanvasOnly) {
    startHub(768, 1364);
    auto& runtime = platform::Runtime::instance();
    // The canvas has the size of a page, 8 x 4, so a drawn page covers it.
    runtime.setScreen(std::make_unique<platform::HeadlessScreen>(8, 4));
    auto& files = test::installMemoryFiles();
    files.add("dep/xml/p.xml", PAGE_1_XML);
    std::vector<PageSource> xml, pages;
    for (int page = 1; page <= 5; ++page) {
        const std::string path = "dep/png/p" + std::to_string(page) + ".png";
        // The reds run from 40 to 200, which fits a byte and keeps the pages apart.
        files.add(path, pngBytes(solid(8, 4, static_cast<std::uint8_t>(page * 40))));
        xml.emplace_back("dep/xml/p.xml");
        pages.emplace_back(path);
    }
    auto store = std::make_shared<Store>("game", xml, PageImages::flat(pages));
    // Counted before any frame: three page images and no description yet.
    EXPECT_EQ(files.reads(), 3u) << "only the first three pages are read and decoded ahead";
    for (int i = 0; i < 50 && !store->completed(); ++i) test::pumpFrames(1);
    ASSERT_TRUE(store->completed());
    ASSERT_EQ(store->getAtlases().size(), 5u);
    // Five images and five descriptions. The pages share one description file, which is read once
    // for each of them.
    EXPECT_EQ(files.reads(), 10u) << "every page and description read once";

    // Draws a page, counted from 1, over the whole canvas and returns the red of the first pixel.
    // The canvas is fetched on each call because a resize replaces it.
    auto drawnRed = [&](int page) {
        const auto& texture = store->getAtlases()[static_cast<std::size_t>(page - 1)]->page();
        auto& canvas = runtime.screen()->canvas();
        canvas.begin(0);
        canvas.drawImage(*texture->image(), texture->region(), canvas.pixelWidth(), canvas.pixelHeight(), {}, 1, false);
        canvas.finish();
        return static_cast<int>(canvas.readPixels()->rgba[0]);
    };
    for (int page = 1; page <= 5; ++page) {
        SCOPED_TRACE(page);
        EXPECT_TRUE(store->getAtlases()[static_cast<std::size_t>(page - 1)]->page()->image()->pixels().rgba.empty())
            << "the decoded page went with its upload";
        EXPECT_EQ(drawnRed(page), page * 40) << "pages keep their order";
    }
    // A resize makes a new canvas: a page drawn there is read again, once, for its texture.
    static_cast<platform::HeadlessScreen*>(runtime.screen())->resize(4, 2);
    // Page 3 has red 3 * 40 = 120. The first draw reads the file again, as its pixels were given
    // up after the upload; the second uses the new texture.
    EXPECT_EQ(drawnRed(3), 120);
    EXPECT_EQ(drawnRed(3), 120);
    // Ten reads from the load and one for page 3; the other four pages are not read again, since
    // nothing draws them on the new canvas.
    EXPECT_EQ(files.reads(), 11u);
}
