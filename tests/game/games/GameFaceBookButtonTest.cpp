#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkLocalisation.hpp"
#include "framework/core/AmbrixGameFrameworkMultilanguageWord.hpp"
#include "framework/extensions/platform/FacebookExtension.hpp"
#include "framework/forms/AmbrixGameFrameworkAbstractForm.hpp"
#include "framework/ui/AmbrixGameMultilanguageButton.hpp"
#include "framework/ui/AmbrixGameMultilanguageTextField.hpp"
#include "game/GameEngine.hpp"
#include "game/GameStore.hpp"
#include "game/games/GameFaceBookButton.hpp"
#include "game/games/GameFaceBookFriends.hpp"
#include "platform/pyrel/Button.hpp"
#include "platform/pyrel/TextField.hpp"
#include "platform/pyrel/Texture.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/PngBytes.hpp"
#include "tests/support/ScreenFixtures.hpp"
#include "tests/support/SocialWorld.hpp"

using game::GameFaceBookButton;
using game::GameStore;
using test::Facebook;
using test::SocialWorld;

namespace {

// game.xml: bonuses/connect/crystals and bonuses/invite/crystals.
constexpr double CONNECT_REWARD = 50;
constexpr double INVITE_REWARD = 10;

std::string translated(const char* id) {
    return ambrix::AmbrixGameFramework::instance().localisation().getTranslationByWordId(id);
}

// A screen's button and hint, owned by the test as a screen owns them.
struct Widgets {
    std::shared_ptr<pyrel::Button> button =
        std::make_shared<pyrel::Button>(pyrel::Texture::fromBitmap(test::solidBitmap(8, 8, 0xFFFFFFFF)), "x");
    std::shared_ptr<pyrel::TextField> field = std::make_shared<pyrel::TextField>(200, 40, "get {value} crystals");
    std::shared_ptr<ambrix::AmbrixGameMultilanguageButton> caption = ambrix::AmbrixGameMultilanguageButton::create(button);
    std::shared_ptr<ambrix::AmbrixGameMultilanguageTextField> hint = ambrix::AmbrixGameMultilanguageTextField::create(field);

    Widgets() {
        button->setVisible(false);
        field->setVisible(false);
        GameFaceBookButton::instance().initButton(caption, hint);
    }
};

class SocialButton : public testing::Test {
protected:
    void start(Facebook kind = Facebook::LoggedOut) {
        world = std::make_unique<SocialWorld>(kind);
        ASSERT_TRUE(world->started());
        GameStore::instance().setCrystals(0);
    }
    // Logs in through the button and lets the extension answer.
    std::vector<bool> logIn(const char* outcome = ambrix::FacebookExtension::LOGIN_DONE) {
        std::vector<bool> answers;
        GameFaceBookButton::instance().login([&answers](bool in) { answers.push_back(in); });
        world->facebook->finishLogin(outcome);
        SocialWorld::settle();
        return answers;
    }
    static double crystals() { return GameStore::instance().getCrystals(); }

    std::unique_ptr<SocialWorld> world;
};

// Logged out every button reads "CONNECT" and every hint the login reward; a login
// grants that reward once and switches all of them to the invitation.
TEST_F(SocialButton, ALoginGrantsItsRewardOnceAndTurnsEveryButtonToInvite) {
    start();
    Widgets first;
    Widgets second;
    for (const Widgets* w : {&first, &second}) {
        EXPECT_TRUE(w->button->visible());
        EXPECT_TRUE(w->field->visible());
        EXPECT_EQ(w->button->text(), translated(GameFaceBookButton::CONNECT_WORD));
        EXPECT_EQ(w->hint->value(), "50");
    }
    EXPECT_EQ(GameFaceBookButton::instance().getType(), GameFaceBookButton::LOGIN);

    EXPECT_EQ(logIn(), std::vector<bool>{true});
    EXPECT_EQ(crystals(), CONNECT_REWARD);
    EXPECT_EQ(game::GameFaceBookFriends::crystalsBonusAfterRestore(), CONNECT_REWARD);
    EXPECT_EQ(GameFaceBookButton::instance().getType(), GameFaceBookButton::INVITE);
    for (const Widgets* w : {&first, &second}) {
        EXPECT_EQ(w->button->text(), translated(GameFaceBookButton::INVITE_WORD));
        EXPECT_EQ(w->hint->value(), "10");
    }
}

// Every successful login pays: login, logout, login again gives the reward twice; a
// cancelled login pays nothing and answers false.
TEST_F(SocialButton, EachLoginPaysAndACancelledOneDoesNot) {
    start();
    Widgets widgets;
    logIn();
    std::vector<bool> loggedOut;
    GameFaceBookButton::instance().logout([&loggedOut](bool out) { loggedOut.push_back(out); });
    EXPECT_EQ(loggedOut, (std::vector<bool>{true, true})) << "the mobile connection answers at once, then the button";
    EXPECT_EQ(widgets.button->text(), translated(GameFaceBookButton::CONNECT_WORD));
    logIn();
    EXPECT_EQ(crystals(), 2 * CONNECT_REWARD);

    GameFaceBookButton::instance().logout();
    EXPECT_EQ(logIn(ambrix::FacebookExtension::LOGIN_CANCELLED), std::vector<bool>{false});
    EXPECT_EQ(crystals(), 2 * CONNECT_REWARD);
    EXPECT_EQ(widgets.hint->value(), "50");
}

// Asked to log in while logged in (the settings screen's connect button can be), the
// connection answers true at once; that is no new login and pays nothing.
TEST_F(SocialButton, ALoginWhileLoggedInAnswersTrueAndPaysNothing) {
    start();
    logIn();
    ASSERT_EQ(crystals(), CONNECT_REWARD);
    std::vector<bool> answers;
    GameFaceBookButton::instance().login([&answers](bool in) { answers.push_back(in); });
    SocialWorld::settle();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(crystals(), CONNECT_REWARD);
}

struct InviteCase {
    const char* status;
    double granted;
};

class InviteAnswer : public SocialButton, public testing::WithParamInterface<InviteCase> {};

// Logged in, the button invites with the configured link and image; only a successful
// invitation pays the invitation reward.
TEST_P(InviteAnswer, OnlySuccessPays) {
    start(Facebook::LoggedIn);
    Widgets widgets;
    GameFaceBookButton::instance().click();
    ASSERT_FALSE(world->facebook->calls.empty());
    EXPECT_EQ(world->facebook->calls.back(),
              "invite https://hulvenor.example/invite https://hulvenor.example/images/invite.png");
    world->facebook->dialogHandler(GetParam().status, "");
    SocialWorld::settle();
    EXPECT_EQ(crystals(), GetParam().granted);
    EXPECT_EQ(widgets.hint->value(), "10");
}

INSTANTIATE_TEST_SUITE_P(Social, InviteAnswer,
                         testing::Values(InviteCase{"onInviteSuccess", INVITE_REWARD}, InviteCase{"onInviteFail", 0},
                                         InviteCase{"onInviteCancel", 0}),
                         [](const auto& info) { return test::caseName(info.param.status); });

// Sharing sends the total score in the first "{score}" of the description and grants
// nothing, whatever the answer.
TEST_F(SocialButton, ShareFillsTheFirstScoreAndGrantsNothing) {
    start(Facebook::LoggedIn);
    ambrix::AmbrixGameFrameworkMultilanguageWord word(GameFaceBookButton::SHARE_DESC);
    for (const char* code : {"ENG", "RUS", "UKR", "DEU", "FRA", "ESP", "ITA", "POL", "PRT"})
        word.set(code, "I crushed {score}! Beat {score}");
    ambrix::AmbrixGameFramework::instance().localisation().addWord(word);
    GameStore::instance().setScore("1", "easy", 30);
    GameStore::instance().setScore("2", "hard", 12);
    const double total = GameStore::instance().getTotalScore();

    GameFaceBookButton::instance().share();
    ASSERT_EQ(world->facebook->shared.size(), 1u);
    const auto& content = world->facebook->shared.back();
    EXPECT_EQ(content.contentDescription, "I crushed " + std::to_string(static_cast<int>(total)) + "! Beat {score}");
    EXPECT_EQ(content.contentTitle, translated(GameFaceBookButton::SHARE_TITLE));
    EXPECT_EQ(content.contentURL, "https://hulvenor.example/");
    for (const char* status : {"onSharingSuccess", "onSharingFail"}) world->facebook->dialogHandler(status, "");
    EXPECT_EQ(crystals(), 0);
}

// A hint whose screen has disposed it leaves the list at the next refresh; the others
// are still updated.
TEST_F(SocialButton, WidgetsOfAClosedScreenAreDroppedAtTheNextRefresh) {
    start();
    Widgets kept;
    Widgets closed;
    closed.hint->dispose();
    logIn();
    EXPECT_EQ(kept.hint->value(), "10");
    EXPECT_EQ(GameFaceBookButton::instance().registeredHints(), 1u);
    EXPECT_EQ(GameFaceBookButton::instance().registeredButtons(), 2u);
}

// Without the extension every road takes its unsupported branch: the login answers
// false, invitations and shares grant nothing, and the button keeps offering a login.
TEST_F(SocialButton, WhereTheNetworkIsUnsupportedNothingIsGranted) {
    start(Facebook::Missing);
    Widgets widgets;
    std::vector<bool> answers;
    GameFaceBookButton::instance().login([&answers](bool in) { answers.push_back(in); });
    GameFaceBookButton::instance().click();
    GameFaceBookButton::instance().invite();
    GameFaceBookButton::instance().share();
    SocialWorld::settle();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(crystals(), 0);
    EXPECT_EQ(widgets.button->text(), translated(GameFaceBookButton::CONNECT_WORD));
}

}  // namespace

namespace {

// The mode selection registers its button and hint: pressed while logged out it logs in
// and pays, and from then on it reads as the invitation.
TEST_F(SocialButton, TheModeSelectionsButtonLogsInThenInvites) {
    start();
    game::GameEngine::instance().setCurrentPackID("1");
    ambrix::AmbrixGameFramework::instance().goToForm("select_mode");
    test::pumpFrames(2);
    auto form = test::openForm("select_mode");
    ASSERT_TRUE(form);
    auto button = form->getFormButtonByName("facebook_btn");
    auto hint = form->getFormMultilanguageTextFieldByName("facebook_hint_txt");
    ASSERT_TRUE(button && hint);
    EXPECT_TRUE(button->visible());
    EXPECT_EQ(hint->value(), "50");

    button->dispatchEventWith(pyrel::Button::TRIGGERED);
    world->facebook->finishLogin(ambrix::FacebookExtension::LOGIN_DONE);
    SocialWorld::settle();
    EXPECT_EQ(crystals(), CONNECT_REWARD);
    EXPECT_EQ(button->text(), translated(GameFaceBookButton::INVITE_WORD));
    EXPECT_EQ(hint->value(), "10");

    button->dispatchEventWith(pyrel::Button::TRIGGERED);
    EXPECT_EQ(world->facebook->count("invite https://hulvenor.example/invite https://hulvenor.example/images/invite.png"),
              1u);
}

}  // namespace
