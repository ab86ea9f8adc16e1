#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/forms/AmbrixGameFrameworkFormManager.hpp"
#include "framework/ui/AmbrixGameMultilanguageTextField.hpp"
#include "game/GameEngine.hpp"
#include "game/GameStore.hpp"
#include "game/forms/GameFaceBookFriendsForm.hpp"
#include "game/forms/VerticalScroller.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/Renderer.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/PngBytes.hpp"
#include "tests/support/SocialWorld.hpp"

using game::GameFaceBookFriendsForm;
using nlohmann::json;
using test::Facebook;
using test::SocialWorld;

namespace {

constexpr const char* PACK = "2";
constexpr const char* MODE = "medium";
// The layout: the list area at (79, 325), 610 x 640; rows 162 high with the picture at
// (20, 20), 120 x 120; the invite button at (234, 1010), 300 x 90.
constexpr double LIST_X = 79;
constexpr double LIST_Y = 325;
constexpr double ROW_HEIGHT = 162;
constexpr double PICTURE_CENTRE = 20 + 60;

struct Person {
    const char* id;
    const char* name;
    double score;
    std::uint32_t colour;  // of the picture, 0xRRGGBB
};

// Names with glyphs the font lacks must still draw.
const Person PLAYER{SocialWorld::PLAYER_ID, "Player", 0, 0xE01010};
const std::vector<Person> FRIENDS{{"11", "Ann", 10, 0x10E010},
                                  {"12", "Bo \xE6\xBC\xA2\xE5\xAD\x97 \xF0\x9F\x98\x80", 90, 0x1010E0},
                                  {"13", "Cy", 40, 0xE0E010},
                                  {"14", "Di", 5, 0xE010E0}};

class FriendsScreen : public testing::Test {
protected:
    void start(Facebook kind) {
        world = std::make_unique<SocialWorld>(kind);
        ASSERT_TRUE(world->started());
        auto& engine = game::GameEngine::instance();
        engine.setCurrentPackID(PACK);
        engine.setCurrentModeID(MODE);
    }

    // Every user's picture in its own colour; the friends' saved bests for the pack and mode.
    void knowEveryone() {
        std::vector<std::pair<std::string, std::string>> friends;
        json result = json::object();
        for (const Person& person : FRIENDS) {
            friends.emplace_back(person.id, person.name);
            result[person.id] = json{{"so_pack", {{PACK, {{"so_mode", {{MODE, {{"so_score", person.score}}}}}}}}}}.dump();
        }
        for (const Person* person : everyone())
            world->http.answer(std::string(SocialWorld::PICTURES) + person->id + "/",
                               test::pngBytes(test::solidBitmap(64, 64, person->colour << 8 | 0xFF)));
        world->friendsDataAnswers(SocialWorld::resultOf(result));
        world->knowPlayerAndFriends(friends);
    }
    static std::vector<const Person*> everyone() {
        std::vector<const Person*> all{&PLAYER};
        for (const Person& person : FRIENDS) all.push_back(&person);
        return all;
    }

    std::shared_ptr<GameFaceBookFriendsForm> open() {
        ambrix::AmbrixGameFramework::instance().goToForm("fb_friends");
        test::pumpFrames(90);  // past the popup's show animation
        for (const auto& form : ambrix::AmbrixGameFrameworkFormManager::instance().openForms()) {
            if (auto screen = std::dynamic_pointer_cast<GameFaceBookFriendsForm>(form); screen && !screen->closing())
                return screen;
        }
        return nullptr;
    }

    // The colour drawn at a design point (the screen is the design size).
    static std::uint32_t colourAt(double x, double y) {
        auto pixels = platform::Runtime::instance().screen()->canvas().readPixels();
        if (!pixels) return 0xFFFFFFFF;
        const auto* p = &pixels->rgba[(static_cast<std::size_t>(y) * pixels->width + static_cast<std::size_t>(x)) * 4];
        return static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2];
    }
    static bool near(std::uint32_t a, std::uint32_t b) {
        for (int shift : {16, 8, 0}) {
            if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 6) return false;
        }
        return true;
    }
    // The colour at the picture of the row drawn at `slot` places below the list's top.
    static std::uint32_t pictureAt(int slot) {
        return colourAt(LIST_X + PICTURE_CENTRE, LIST_Y + slot * ROW_HEIGHT + PICTURE_CENTRE);
    }

    static void touch(pyrel::TouchPhase phase, double x, double y) {
        ambrix::AmbrixGameFramework::instance().pyrel()->stageTouch(0, phase, x, y);
        test::pumpFrames(1);
    }

    std::unique_ptr<SocialWorld> world;
};

// The player's row first, then the friends best first; three rows fit the area, the
// fourth and fifth show once the list is dragged up, and it stops at its last row.
TEST_F(FriendsScreen, RanksThePlayerAndFriendsAndScrolls) {
    start(Facebook::LoggedIn);
    knowEveryone();
    auto screen = open();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->scroller());
    test::pumpFrames(5);  // the pictures arrive
    EXPECT_EQ(screen->scroller()->content()->numChildren(), 5u);
    EXPECT_EQ(screen->scroller()->contentHeight(), 5 * ROW_HEIGHT);

    // Ranked: player, Bo 90, Cy 40, Ann 10, Di 5.
    EXPECT_TRUE(near(pictureAt(0), PLAYER.colour)) << std::hex << pictureAt(0);
    EXPECT_TRUE(near(pictureAt(1), FRIENDS[1].colour)) << std::hex << pictureAt(1);
    EXPECT_TRUE(near(pictureAt(2), FRIENDS[2].colour)) << std::hex << pictureAt(2);
    EXPECT_FALSE(near(pictureAt(3), FRIENDS[0].colour)) << "a row that does not fit the area is not drawn";

    // A drag upwards by 100 moves the list by 100.
    touch(pyrel::TouchPhase::BEGAN, 400, 700);
    touch(pyrel::TouchPhase::MOVED, 400, 600);
    touch(pyrel::TouchPhase::ENDED, 400, 600);
    EXPECT_EQ(screen->scroller()->scrollPosition(), 100);

    // A long drag stops at the end: the last three rows fill the area.
    touch(pyrel::TouchPhase::BEGAN, 400, 900);
    touch(pyrel::TouchPhase::MOVED, 400, 400);
    touch(pyrel::TouchPhase::ENDED, 400, 400);
    const double end = 5 * ROW_HEIGHT - 640;
    EXPECT_EQ(screen->scroller()->scrollPosition(), end);
    test::pumpFrames(2);
    auto shownAt = [&](int row) { return colourAt(LIST_X + PICTURE_CENTRE, LIST_Y + row * ROW_HEIGHT - end + PICTURE_CENTRE); };
    EXPECT_TRUE(near(shownAt(3), FRIENDS[0].colour)) << std::hex << shownAt(3);
    EXPECT_TRUE(near(shownAt(4), FRIENDS[3].colour)) << std::hex << shownAt(4);
    EXPECT_FALSE(near(colourAt(LIST_X + PICTURE_CENTRE, LIST_Y + PICTURE_CENTRE), PLAYER.colour));
}

// The invite button closes the screen at once; the crystals come only with a successful
// invitation, which answers after the screen has gone.
TEST_F(FriendsScreen, InviteClosesAtOnceAndPaysOnlyOnSuccess) {
    start(Facebook::LoggedIn);
    knowEveryone();
    auto screen = open();
    ASSERT_TRUE(screen);
    auto& store = game::GameStore::instance();
    store.setCrystals(0);
    touch(pyrel::TouchPhase::BEGAN, 384, 1055);
    touch(pyrel::TouchPhase::ENDED, 384, 1055);
    EXPECT_TRUE(screen->closing());
    EXPECT_EQ(store.getCrystals(), 0);
    ASSERT_TRUE(world->facebook->dialogHandler);
    screen.reset();
    test::pumpFrames(60);
    world->facebook->dialogHandler("onInviteSuccess", "");
    EXPECT_EQ(store.getCrystals(), 10);
}

// Logged out (or where the network is unsupported) the list is empty, the hint still
// shows the invitation reward, and the back button closes the screen.
TEST_F(FriendsScreen, WithoutAPlayerTheListIsEmptyAndTheScreenStillWorks) {
    for (Facebook kind : {Facebook::LoggedOut, Facebook::Missing}) {
        SCOPED_TRACE(kind == Facebook::Missing ? "unsupported" : "logged out");
        platform::Singletons::resetAll();
        start(kind);
        auto screen = open();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->scroller()->content()->numChildren(), 0u);
        EXPECT_EQ(screen->getFormMultilanguageTextFieldByName("invite_hint_txt")->value(), "10");
        EXPECT_EQ(screen->bg()->alpha(), GameFaceBookFriendsForm::BACKING_ALPHA);
        touch(pyrel::TouchPhase::BEGAN, 684, 156);
        touch(pyrel::TouchPhase::ENDED, 684, 156);
        EXPECT_TRUE(screen->closing());
        world.reset();
    }
}

}  // namespace
