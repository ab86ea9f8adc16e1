/*
 * Runs the game's main class on the native stage and checks what it gives the framework, when its
 * words become available, how tweens behave in the background and what a graphics context error
 * shows. Most tests begin with startGame, which sets up the player identity, the scripted HTTP
 * client, the embedded data and the symbols before the main class is made. They share the
 * runtime's singletons, so a test that starts the game twice has to reset them in between. Time
 * moves on through pumpFrames, which the tween checks count on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "framework/core/AmbrixGameFrameworkLocalisation.hpp"
#include "framework/media/AmbrixGameFrameworkMusic.hpp"
#include "framework/media/AmbrixGameFrameworkSound.hpp"
#include "game/GameSymbols.hpp"
#include "game/Hulvenor.hpp"
#include "game/gates/GameGate.hpp"
#include "game/gates/GameGateBlinds.hpp"
#include "game/gates/GameGateVertical2Part.hpp"
#include "platform/files/EmbeddedFiles.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/tween/Tweener.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/ScriptedHttpClient.hpp"
#include "tests/support/TraceCapture.hpp"

namespace {

// The game's main class on the native stage of an edition, started as the document
// class starts it.
std::shared_ptr<game::Hulvenor> startGame(const char* playerType) {
    // The identity and the embedded data are in place before the main class exists, so whatever it
    // reads while starting finds them. The two frames at the end let start-up work that waits for
    // a frame run before the caller looks.
    auto& runtime = platform::Runtime::instance();
    test::installScriptedHttp();
    // The desktop identity with just the player type replaced, so editions differ in that one
    // value.
    platform::Identity identity = platform::Identity::desktop();
    identity.playerType = playerType;
    runtime.setIdentity(identity);
    platform::registerEmbeddedData();
    game::GameSymbols::registerAll();
    auto main = std::make_shared<game::Hulvenor>();
    runtime.nativeStage().addChild(main);
    test::pumpFrames(2);
    return main;
}

// A plain tween target, held by shared_ptr so that its address can serve as the key for pausing
// and resuming.
struct Counter {
    double value = 0;
};

// Linear from 0 to 10 over ten frames, about one unit a frame, so a few frames leave the value
// visibly between its ends.
std::shared_ptr<Counter> countToTen() {
    auto counter = std::make_shared<Counter>();
    tween::Tweener::instance().to(counter, {tween::field(*counter, &Counter::value, 10)}, tween::Options::frames(10).ease("linear"));
    return counter;
}

// The last part of a dotted class path.
std::string className(const std::string& path) { return path.substr(path.rfind('.') + 1); }

// Every name given is one of `expected`, each at most once and in that order: the lists
// the framework gets may still be growing, never reordered or holding strangers.
void expectInOrderOf(const std::vector<std::string>& given, const std::vector<std::string>& expected) {
    // The search resumes behind the last match. With A, B, C expected, the list A, C passes: A
    // moves `next` to B, and C is found from there. C, A fails, because after C nothing is left to
    // search, and A, A fails for the same reason of position. An empty list passes.
    auto next = expected.begin();
    for (const auto& name : given) {
        auto found = std::find(next, expected.end(), name);
        // ASSERT leaves this helper but not the test that called it; it also keeps `next` from
        // stepping past the end.
        ASSERT_NE(found, expected.end()) << name << " is unknown or out of order";
        next = found + 1;
    }
}

// One player type and the preroll path the framework should get for it; an empty path means no
// preroll.
struct Edition {
    const char* name;
    const char* playerType;
    const char* preroll;
};

void PrintTo(const Edition& edition, std::ostream* out) { *out << edition.name; }

class HulvenorIni : public testing::TestWithParam<Edition> {};

}  // namespace

TEST_P(HulvenorIni, HandsTheFrameworkThisGame) {
    // The handle is kept for the length of the test although nothing reads it.
    auto main = startGame(GetParam().playerType);
    auto& core = ambrix::AmbrixGameFramework::instance();
    auto& hub = ambrix::AmbrixGameFrameworkAddons::instance();

    EXPECT_EQ(core.stage(), platform::Runtime::instance().nativeStageHandle());
    EXPECT_EQ(core.appleId(), "full");
    EXPECT_EQ(core.preroll(), GetParam().preroll);
    EXPECT_EQ(core.prerollBorder(), "");
    // Fatal, as the document is dereferenced right after; the same goes for the forms below.
    ASSERT_TRUE(core.appXml());
    EXPECT_STREQ(core.appXml()->document_element().name(), "application");
    ASSERT_TRUE(core.formXml());
    EXPECT_TRUE(core.formXml()->document_element());
    EXPECT_EQ(core.adsPos(), 0u);
    EXPECT_FALSE(core.debug());
    EXPECT_EQ(hub.game_type(), "game_full");
    EXPECT_EQ(core.scaleMode(), "no_border");
    EXPECT_TRUE(core.inApps().empty());
    const auto& design = core.resolution();
    EXPECT_EQ(std::vector<double>({design.x, design.y, design.width, design.height}),
              std::vector<double>({0, 0, 768, 1364}));
    EXPECT_EQ(core.music().volume(), 1);
    EXPECT_EQ(core.sound().volume(), 1);

    // Stores and gates are compared by their registered names, screens by the last part of the
    // class path, so "a.b.GameHelpForm" counts as "GameHelpForm".
    std::vector<std::string> stores, gates, screens;
    for (const auto& store : core.depositaryClasses()) stores.push_back(store.name);
    for (const auto& gate : core.gateClasses()) gates.push_back(gate.name);
    for (const auto& screen : core.formClasses()) screens.push_back(className(screen.classPath));
    expectInOrderOf(stores, {"GameFormDepositary", "GameMediaDepositary", "GameFontDepositary", "GameDepositary"});
    expectInOrderOf(gates, {game::GameGate::NAME, game::GameGateBlinds::NAME, game::GameGateVertical2Part::NAME});
    expectInOrderOf(screens, {"GameMainMenuForm", "GameIntroSlidesForm", "GameSettingsForm", "GameCreditsForm",
                              "GameSelectTypeForm", "GameLevelForm", "GameCompleteForm", "GameHelpForm",
                              "GameBuyCrystalsForm", "GameBuyLifeForm", "GameFartuneForm", "GameFaceBookFriendsForm"});
}

INSTANTIATE_TEST_SUITE_P(Editions, HulvenorIni,
                         testing::Values(Edition{"AppRuntimeShowsThePreroll", "Desktop", "preroll/preroll.png"},
                                         Edition{"BrowserHasNoPreroll", "PlugIn", ""}),
                         [](const testing::TestParamInfo<Edition>& info) { return std::string(info.param.name); });

// No frame is pumped between adding the main class and the first lookup, so the words must be
// registered while it is being added or constructed, not a frame later.
TEST(Hulvenor, ItsWordsAreInTheDictionaryAsSoonAsItIsOnTheStage) {
    auto& runtime = platform::Runtime::instance();
    test::installScriptedHttp();
    platform::registerEmbeddedData();
    runtime.nativeStage().addChild(std::make_shared<game::Hulvenor>());
    auto& dictionary = ambrix::AmbrixGameFrameworkLocalisation::instance();
    struct Shown {
        const char* language;
        const char* id;
        const char* text;
    };
    for (const auto& c : {Shown{"ENG", "Easy", "Easy Mode"}, Shown{"RUS", "Easy", "Легкий Режим"}, Shown{"UKR", "Easy", "Easy Mode2"},
                          Shown{"RUS", "BEST:{value}", "ЛУЧЬШИЙ:{value}"}, Shown{"UKR", "BEST:{value}", "BEST:{value}"},
                          Shown{"RUS", "get {value} crystals", "get {value} crystals"},
                          Shown{"ENG", "PIN ({value})", "SPIN {value}"}}) {
        SCOPED_TRACE(testing::Message() << c.language << " " << c.id);
        // The language is state of the shared dictionary, so each case sets its own before the
        // lookup and does not depend on the order of the cases.
        dictionary.setLanguage(c.language);
        EXPECT_EQ(dictionary.getTranslationByWordId(c.id), c.text);
    }
}

// Three equal tweens take different paths: one is left running, one is paused before the game goes
// to the background and one while it is there. Returning must restart the first and leave the
// other two to their owners, so a blanket resume of all tweens would fail here.
TEST(Hulvenor, TweensStandStillInTheBackgroundAndOnlyThoseItPausedGoOn) {
    auto main = startGame("Desktop");
    auto& tweens = tween::Tweener::instance();
    auto running = countToTen();
    auto pausedBefore = countToTen();  // as a round pauses its schedule at game over
    auto pausedDuring = countToTen();
    test::pumpFrames(2);
    tweens.pauseTweensOf(pausedBefore.get());
    // Read after two frames, partway to 10, so both a jump to the end and a further step would
    // show.
    const double held = pausedBefore->value;
    const double before = running->value;
    test::sendToBackground();
    // Paused when everything already stands still: the explicit pause has to be remembered
    // separately from the background one.
    tweens.pauseTweensOf(pausedDuring.get());
    const double heldDuring = pausedDuring->value;
    test::pumpFrames(5);
    EXPECT_EQ(running->value, before);

    test::bringToForeground();
    // Twenty frames are more than the ten a tween lasts, so a running one reaches 10 and a held
    // one would have had time to move.
    test::pumpFrames(20);
    EXPECT_EQ(running->value, 10);
    EXPECT_EQ(pausedBefore->value, held);
    EXPECT_EQ(pausedDuring->value, heldDuring);
    // Held, not dropped: their owners resume them.
    tweens.resumeTweensOf(pausedBefore.get());
    tweens.resumeTweensOf(pausedDuring.get());
    test::pumpFrames(20);
    EXPECT_EQ(pausedBefore->value, 10);
    EXPECT_EQ(pausedDuring->value, 10);
}

TEST(Hulvenor, ABrowserWithoutGpuShowsTheErrorPanelAndTheAppRuntimeDoesNot) {
    for (const char* player : {"PlugIn", "Desktop"}) {
        SCOPED_TRACE(player);
        // The second pass needs a fresh runtime, or the stage and hub of the first player would
        // carry over. References to singletons are therefore taken inside the loop, after this
        // call.
        platform::Singletons::resetAll();
        auto main = startGame(player);
        auto& stage = platform::Runtime::instance().nativeStage();
        // Counted before the error is sent, so the check sees just what the error adds.
        std::size_t before = stage.children().size();
        ambrix::AmbrixGameFrameworkAddons::instance().dispatchEventWith(ambrix::AmbrixGameFrameworkAddonsEvents::PYREL_CONTEXT3D_ERROR);
        bool browser = std::string(player) == "PlugIn";
        ASSERT_EQ(stage.children().size(), before + (browser ? 1 : 0));
        if (!browser) continue;
        // The panel fills the stage; its button has somewhere to go, or says it has not.
        auto panel = stage.children().back();
        EXPECT_NEAR(panel->width(), stage.width(), 1);
        ASSERT_TRUE(panel->getChildByName(game::GameSymbols::ERROR_BUTTON));
        // Enabled and captured this late so that the trace holds what the press writes and no
        // start-up lines, which lets the comparison below demand exactly one line.
        ambrix::AmbrixTraceModule::instance().enableCategory("system");
        test::TraceCapture trace;
        auto button = panel->getChildByName(game::GameSymbols::ERROR_BUTTON);
        // The offset of 200 by 60 is in the panel's own coordinates. The panel is stretched to the
        // stage, so the point goes through its matrix before it is used as a stage touch.
        platform::Point centre = panel->transformationMatrix().apply(button->x() + 200, button->y() + 60);
        // Press and release at the same point make up one click; the press must report that it hit
        // something.
        EXPECT_TRUE(stage.touch(0, pyrel::TouchPhase::BEGAN, centre.x, centre.y));
        stage.touch(0, pyrel::TouchPhase::ENDED, centre.x, centre.y);
        EXPECT_EQ(trace.lines(), (std::vector<std::string>{"system AssetError: no portal page to open"}));
    }
}
