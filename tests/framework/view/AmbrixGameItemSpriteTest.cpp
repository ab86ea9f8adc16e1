/*
 * Checks one tile of the page of other games, from its first build to its removal. A tile starts
 * as a shadow, a button with a plain face and a turning spinner; a built-in or loaded icon then
 * replaces the face with a composed one, while a bad icon only takes the spinner away. The tests
 * hold or release the HTTP answer, drain the tasks that deliver it and pump the frames that the
 * compose waits for. They read the result from the button, the trace lines and the recorded
 * requests.
 */
#include "framework/view/AmbrixGameItemSprite.hpp"

#include <gtest/gtest.h>

#include <numbers>

#include "tests/framework/view/MoreGamesViewWorld.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/PngBytes.hpp"
#include "tests/support/TraceCapture.hpp"

namespace {

using ambrix::AmbrixGameItemSprite;
using test::ListedGame;
using test::MoreGamesViewWorld;
namespace Art = test::Art;

constexpr const char* ICON = "https://img.example/icon.png";
// What the tile asks for, the fixed random value appended.
constexpr const char* ICON_REQUEST = "https://img.example/icon.png?0.25";

class MoreGamesTile : public testing::Test {
protected:
    // A tile of `game` placed on the stage and built.
    std::shared_ptr<AmbrixGameItemSprite> place(const ListedGame& game, bool seen = true, bool landscape = false,
                                                bool update = false) {
        auto tile = std::make_shared<AmbrixGameItemSprite>(MoreGamesViewWorld::row(game, seen), landscape, update);
        MoreGamesViewWorld::stage().addChild(tile);
        tile->ini();
        return tile;
    }

    // The answer is registered under the plain address, although the tile's request carries the
    // appended value. No body stands for a failed request.
    void serveIcon(std::optional<std::string> body) { world.http->answer(ICON, std::move(body)); }
    // What was fetched since the hub's own start-up requests.
    std::vector<std::string> tileRequests() const {
        const auto& all = world.http->requests();
        return {all.begin() + static_cast<long>(_hubRequests), all.end()};
    }

    // The width of the button's picture tells which face is shown: FACE_W for the plain one, FOO_W
    // for the composed one, which also serves as the pressed picture.
    static bool showsPlainFace(const AmbrixGameItemSprite& tile) {
        return tile.button() && tile.button()->upState()->width() == Art::FACE_W;
    }
    static bool showsComposedFace(const AmbrixGameItemSprite& tile) {
        return tile.button() && tile.button()->upState()->width() == Art::FOO_W &&
               tile.button()->downState() == tile.button()->upState();
    }

    MoreGamesViewWorld world;
    test::TraceCapture trace;

private:
    // Has to stay below world: members are initialised in the order of their declaration, and this
    // one reads the requests that world has already recorded. The tile's own requests start at
    // this index.
    std::size_t _hubRequests = world.http->requests().size();
};

TEST_F(MoreGamesTile, BuildsShadowButtonAndTurningSpinnerOverTheFace) {
    serveIcon(std::nullopt);
    // Holding the answer keeps the tile waiting for its icon, so the spinner is still there to be
    // measured.
    world.http->hold();
    auto tile = place({"a"});
    ASSERT_EQ(tile->numChildren(), 3u);
    EXPECT_EQ(tile->childAt(1), tile->button());
    EXPECT_EQ(tile->childAt(2), tile->spinner());
    EXPECT_TRUE(showsPlainFace(*tile));
    EXPECT_DOUBLE_EQ(tile->button()->scaleWhenDown(), 0.95);
    EXPECT_DOUBLE_EQ(tile->button()->x(), 0);  // a portrait page: no offset, no shrink
    const auto& spinner = *tile->spinner();
    EXPECT_DOUBLE_EQ(spinner.pivotX(), 15);
    EXPECT_DOUBLE_EQ(spinner.pivotY(), 16);
    EXPECT_DOUBLE_EQ(spinner.x(), Art::FACE_W / 2);
    EXPECT_DOUBLE_EQ(spinner.y(), Art::FACE_H / 2 + 5);

    test::pumpFrames(3);
    // One frame turns the spinner by pi / 18, or 10 degrees, so three frames make 30 degrees.
    EXPECT_NEAR(spinner.rotation(), 3 * std::numbers::pi / 18, 1e-9);
    tile->removeFromParent(true);
}

TEST_F(MoreGamesTile, OnALandscapePageButtonAndShadowSitLowerAndSmaller) {
    world.http->hold();
    auto tile = place({"a"}, true, true);
    // Part 0 is the shadow and part 1 the button; both get the same offset and scale, so they stay
    // aligned.
    for (std::size_t part : {0u, 1u}) {
        const auto& node = *tile->childAt(part);
        EXPECT_DOUBLE_EQ(node.x(), 4);
        EXPECT_DOUBLE_EQ(node.y(), 12);
        EXPECT_DOUBLE_EQ(node.scaleX(), 0.9);
    }
    tile->removeFromParent(true);
}

TEST_F(MoreGamesTile, BuiltInIconIsPreferredAndComposedAtOnce) {
    // The class name is "Asset_" followed by the game's id. It has to be registered before the
    // tile is placed, because the tile looks for it while it is being built; no frame is pumped
    // before the composed face is checked.
    platform::Classes<native::BitmapData>::instance().add(
        "Asset_a", [] { return std::make_shared<native::BitmapData>(64, 64, true, 0xFFFF0000); });
    auto tile = place({"a"});
    EXPECT_TRUE(tileRequests().empty());
    EXPECT_TRUE(trace.contains("system Asset_a"));
    EXPECT_TRUE(trace.contains("system ini image 64 64"));
    EXPECT_TRUE(showsComposedFace(*tile));
    EXPECT_EQ(tile->spinner(), nullptr);
    EXPECT_EQ(tile->numChildren(), 2u);
    tile->removeFromParent(true);
}

TEST_F(MoreGamesTile, LoadedIconIsComposedTwoFramesLaterWithItsMarks) {
    serveIcon(test::pngBytes(test::solidBitmap(70, 35, 0x00FF00FF)));
    auto tile = place({"a"}, /*seen*/ false, false, /*update*/ true);
    EXPECT_EQ(tileRequests(), (std::vector<std::string>{ICON_REQUEST}));
    EXPECT_TRUE(trace.contains(std::string("system Load Image ") + ICON));

    // Delivers the answer, but only the load is finished by that. After one more frame the plain
    // face and the spinner are still there, and the second frame composes the icon.
    test::drainTasks();
    EXPECT_TRUE(trace.contains("system handlerImageComplete"));
    test::pumpFrames(1);
    EXPECT_TRUE(showsPlainFace(*tile));
    EXPECT_NE(tile->spinner(), nullptr);
    test::pumpFrames(1);
    EXPECT_TRUE(trace.contains("system ini image 70 35"));
    EXPECT_TRUE(showsComposedFace(*tile));
    EXPECT_EQ(tile->spinner(), nullptr);
    // This game is unseen and has an update, so both marks are made, once each.
    EXPECT_EQ(world.made["AssetUpdateGameButton"], 1);
    EXPECT_EQ(world.made["AssetNew"], 1);
    tile->removeFromParent(true);
}

TEST_F(MoreGamesTile, SeenGameWithoutUpdateGetsNoMarks) {
    serveIcon(test::pngBytes(test::solidBitmap(8, 8, 0x00FF00FF)));
    auto tile = place({"a"}, /*seen*/ true);
    test::drainTasks();
    test::pumpFrames(2);
    EXPECT_TRUE(showsComposedFace(*tile));
    EXPECT_TRUE(world.made.empty());
    tile->removeFromParent(true);
}

struct BadIconCase {
    const char* name;
    std::optional<std::string> body;
};

class MoreGamesTileBadIcon : public MoreGamesTile, public testing::WithParamInterface<BadIconCase> {};

// A failed load or an answer that is no picture leaves the plain face, without spinner.
TEST_P(MoreGamesTileBadIcon, KeepsThePlainFaceWithoutSpinner) {
    serveIcon(GetParam().body);
    auto tile = place({"a"});
    test::drainTasks();
    // Three frames are one more than a compose needs, so a wrongly accepted icon would have
    // replaced the face by now.
    test::pumpFrames(3);
    EXPECT_TRUE(trace.contains("system handlerImageError"));
    EXPECT_FALSE(trace.contains("system handlerImageComplete"));
    EXPECT_TRUE(showsPlainFace(*tile));
    EXPECT_EQ(tile->spinner(), nullptr);
    tile->removeFromParent(true);
}

std::string oversizedPng() {
    // Starts with a complete 4 x 4 PNG and pads it with zero bytes to one byte over the cap, so
    // the length is what sets this body apart from a good icon.
    std::string png = test::pngBytes(test::solidBitmap(4, 4, 0xFFFFFFFF));
    png.resize(AmbrixGameItemSprite::MAX_ICON_BYTES + 1, '\0');
    return png;
}

// The first 40 bytes of the truncated PNG hold the 8-byte signature and the 25-byte header chunk,
// then break off inside the next chunk. It therefore looks like a picture at the start and fails
// only when it is decoded.
INSTANTIATE_TEST_SUITE_P(Answers, MoreGamesTileBadIcon,
                         testing::Values(BadIconCase{"FailedRequest", std::nullopt},
                                         BadIconCase{"HtmlPage", std::string("<html>not found</html>")},
                                         BadIconCase{"TruncatedPng", test::pngBytes(test::solidBitmap(8, 8, 0xFF)).substr(0, 40)},
                                         BadIconCase{"BodyOverTheCap", oversizedPng()}),
                         [](const auto& info) { return test::caseName(info.param.name); });

class MoreGamesTileLocalIcon : public MoreGamesTile, public testing::WithParamInterface<const char*> {};

// An address that isn't a web address ends like a failed load, with the error trace and no
// spinner, but without a request being sent.
TEST_P(MoreGamesTileLocalIcon, IsNeverFetched) {
    auto tile = place({"a", "1.0", GetParam()});
    test::drainTasks();
    EXPECT_TRUE(tileRequests().empty());
    EXPECT_TRUE(trace.contains("system handlerImageError"));
    EXPECT_EQ(tile->spinner(), nullptr);
    tile->removeFromParent(true);
}

INSTANTIATE_TEST_SUITE_P(Addresses, MoreGamesTileLocalIcon,
                         testing::Values("", "icons/a.png", "file:///etc/passwd", "ftp://img.example/a.png"),
                         [](const auto& info) { return test::caseName(info.param); });

TEST(MoreGamesTileCacheBuster, JoinsWithAmpersandWhenTheAddressHasAQuery) {
    // The value follows "?" when the address has no query and "&" when it has one, so an existing
    // "v=2" stays intact.
    EXPECT_EQ(AmbrixGameItemSprite::withCacheBuster("https://a.example/i.png", 0.5), "https://a.example/i.png?0.5");
    EXPECT_EQ(AmbrixGameItemSprite::withCacheBuster("https://a.example/i.png?v=2", 0.5),
              "https://a.example/i.png?v=2&0.5");
}

struct OpenCase {
    const char* name;
    const char* url;
    bool opened;
};

class MoreGamesTileTap : public MoreGamesTile, public testing::WithParamInterface<OpenCase> {};

TEST_P(MoreGamesTileTap, CountsTheTapAndOpensOnlyWebAddresses) {
    const OpenCase& c = GetParam();
    world.http->hold();
    auto tile = place({"a", "1.0", ICON, c.url});
    // Sends the button's event directly, so neither a touch nor a frame is needed and the results
    // can be read at once.
    tile->button()->dispatchEventWith(pyrel::Button::TRIGGERED);
    // The name ends in the game's id, here "a". The tap is counted for the refused addresses too.
    EXPECT_EQ(world.analytics.back(), "moregames_click_a");
    EXPECT_EQ(world.opener->opened, c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    tile->removeFromParent(true);
}

INSTANTIATE_TEST_SUITE_P(Urls, MoreGamesTileTap,
                         testing::Values(OpenCase{"Https", "https://store.example/a", true},
                                         OpenCase{"Http", "http://store.example/a", true},
                                         OpenCase{"Empty", "", false},
                                         OpenCase{"SchemeOnly", "https://", false},
                                         OpenCase{"Javascript", "javascript:alert(1)", false},
                                         OpenCase{"File", "file:///etc/passwd", false},
                                         OpenCase{"StoreScheme", "market://details?id=a", false}),
                         [](const auto& info) { return test::caseName(info.param.name); });

TEST_F(MoreGamesTile, RemovalDropsButtonAndSpinner) {
    world.http->hold();
    auto tile = place({"a"});
    tile->removeFromParent();
    EXPECT_TRUE(trace.contains("system delete item"));
    EXPECT_EQ(tile->button(), nullptr);
    EXPECT_EQ(tile->spinner(), nullptr);
    EXPECT_EQ(tile->numChildren(), 1u);  // the shadow
}

// Gone before its icon's answer, or between the answer and the compose: nothing more
// happens to the tile (and nothing touches freed memory).
TEST_F(MoreGamesTile, GoneBeforeTheAnswerIgnoresIt) {
    serveIcon(test::pngBytes(test::solidBitmap(8, 8, 0xFF)));
    world.http->hold();
    // Only a weak pointer is kept, so the test doesn't hold the tile alive itself. The lock()
    // below lasts just for the removal call.
    std::weak_ptr<AmbrixGameItemSprite> gone = place({"a"});
    gone.lock()->removeFromParent(true);
    test::pumpFrames(1);
    // Stops the test if the tile still exists, since the late answer would then reach a living
    // tile and the case would prove nothing.
    ASSERT_TRUE(gone.expired());
    world.http->release();
    test::drainTasks();
    test::pumpFrames(3);
    EXPECT_FALSE(trace.contains("system handlerImageComplete"));
    EXPECT_FALSE(trace.contains("system handlerImageError"));
}

TEST_F(MoreGamesTile, DisposedBeforeTheDelayedComposeStaysAsItWas) {
    serveIcon(test::pngBytes(test::solidBitmap(8, 8, 0xFF)));
    auto kept = place({"a"});
    std::weak_ptr<AmbrixGameItemSprite> gone = place({"b"});
    test::drainTasks();
    // Both answers have arrived and no frame has passed, so both tiles are between the answer and
    // the compose. One is then disposed but kept by this test, the other removed and freed.
    ASSERT_EQ(trace.count("system handlerImageComplete"), 2u);
    kept->dispose();
    gone.lock()->removeFromParent(true);
    test::pumpFrames(3);
    ASSERT_TRUE(gone.expired());
    // This line is traced when an 8 x 8 icon is composed. Its absence after three frames covers
    // both tiles.
    EXPECT_FALSE(trace.contains("system ini image 8 8"));
    EXPECT_EQ(kept->button(), nullptr);
    kept->removeFromParent();
}

}  // namespace
