/*
 * Opens the help popup with different parameter lists and drives its buttons, checking which page
 * it shows. The opening cases and the button walk both read the page through shown(), which also
 * checks that the movie clip agrees with the text. Opening the popup, pressing buttons and reading
 * the closing value are inherited from the fixture.
 */
#include "game/forms/GameHelpForm.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/pyrel/MovieClip.hpp"
#include "platform/pyrel/TextField.hpp"
#include "tests/game/forms/HelpIntroWorld.hpp"

namespace {

using game::GameHelpForm;

class Help : public test::HelpIntroWorld {
protected:
    static std::shared_ptr<GameHelpForm> open(std::optional<ambrix::FormParams> params) {
        return PopupWorld::open<GameHelpForm>("help", std::move(params));
    }
    // The page text, checked against the frame the clip shows.
    static std::string shown(const GameHelpForm& form) {
        auto movie = form.getFormMovieByName("movie");
        auto txt = form.getFormTextFieldByName("txt");
        // A missing movie or text field gives a marker that matches no page text, so the caller's
        // comparison fails instead of a null pointer being followed.
        if (!movie || !txt) return "<missing>";
        // Frames count from zero and pages from one: for "3/5" the part before the slash is "3",
        // so currentFrame() must be 2. A mismatch is recorded and the text is still returned.
        EXPECT_EQ(txt->text().substr(0, txt->text().find('/')), std::to_string(movie->currentFrame() + 1));
        return txt->text();
    }
};

struct OpeningCase {
    const char* name;
    std::optional<ambrix::FormParams> params;
    const char* shown;
};

class HelpOpening : public Help, public testing::WithParamInterface<OpeningCase> {};

TEST_P(HelpOpening, ShowsTheAskedPageClampedToThePages) {
    auto form = open(GetParam().params);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(shown(*form), GetParam().shown);
    test::pumpFrames(30);
    EXPECT_FALSE(form->getFormMovieByName("movie")->isPlaying()) << "the pages never play";
    EXPECT_EQ(shown(*form), GetParam().shown);
}

// The type of the parameter matters, not just its value: the double 3.0 and the JSON number 3
// select page three, while the string "3" falls back to page one.
INSTANTIATE_TEST_SUITE_P(
    Pages, HelpOpening,
    testing::Values(OpeningCase{"NoParameters", std::nullopt, "1/5"}, OpeningCase{"EmptyList", ambrix::FormParams{}, "1/5"},
                    OpeningCase{"NotANumber", ambrix::FormParams{std::string("3")}, "1/5"},
                    OpeningCase{"PageZero", ambrix::FormParams{0}, "1/5"}, OpeningCase{"PageOne", ambrix::FormParams{1}, "1/5"},
                    OpeningCase{"PageThree", ambrix::FormParams{3.0}, "3/5"},
                    OpeningCase{"PageThreeAsJson", ambrix::FormParams{nlohmann::json(3)}, "3/5"},
                    OpeningCase{"PageSevenClampedToTheLast", ambrix::FormParams{7}, "5/5"},
                    OpeningCase{"NegativeClampedToTheFirst", ambrix::FormParams{-2}, "1/5"}),
    [](const testing::TestParamInfo<OpeningCase>& info) { return std::string(info.param.name); });

}  // namespace

// The pages turn round at both ends, and the play button closes with no value.
TEST_F(Help, PagesTurnRoundAtBothEndsAndPlayCloses) {
    auto form = open(ambrix::FormParams{3});
    ASSERT_NE(form, nullptr);
    press(*form, "next_btn");
    EXPECT_EQ(shown(*form), "4/5");
    press(*form, "next_btn");
    EXPECT_EQ(shown(*form), "5/5");
    press(*form, "next_btn");
    EXPECT_EQ(shown(*form), "1/5") << "next from the last";
    press(*form, "prev_btn");
    EXPECT_EQ(shown(*form), "5/5") << "previous from the first";
    press(*form, "prev_btn");
    EXPECT_EQ(shown(*form), "4/5");
    press(*form, "play_btn");
    EXPECT_EQ(closedWith("help"), test::CLOSED_EMPTY);
}
