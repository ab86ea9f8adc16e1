/*
 * Shows a clip one page at a time, with the clip's current frame as the only record of the page.
 * Opening picks the first frame, the arrows step it by one either way, and each change rewrites
 * the caption from that same frame. HelpPages does the page arithmetic.
 */
#include "game/forms/GameHelpForm.hpp"

#include "game/forms/HelpPages.hpp"
#include "platform/pyrel/MovieClip.hpp"
#include "platform/pyrel/TextField.hpp"

namespace game {

namespace {

constexpr const char* MOVIE = "movie";
constexpr const char* TXT = "txt";
constexpr const char* NEXT_BTN = "next_btn";
constexpr const char* PREV_BTN = "prev_btn";
constexpr const char* PLAY_BTN = "play_btn";

}  // namespace

void GameHelpForm::formOpened() {
    auto movie = getFormMovieByName(MOVIE);
    if (!movie) return;
    // Stopped first, or playback would run on from the chosen page.
    movie->stop();
    const auto& params = formParams();
    // With no parameter the page stays unset, and firstFrame chooses the frame.
    auto page = params && !params->empty() ? HelpPages::requestedPage(params->front()) : std::nullopt;
    movie->setCurrentFrame(HelpPages::firstFrame(page, movie->numFrames()));
    showCaption();
}

void GameHelpForm::formAction(const std::string& value) {
    if (value == NEXT_BTN) {
        turn(1);
    } else if (value == PREV_BTN) {
        turn(-1);
    } else if (value == PLAY_BTN) {
        close();
    }
}

void GameHelpForm::turn(int step) const {
    auto movie = getFormMovieByName(MOVIE);
    if (!movie) return;
    movie->setCurrentFrame(HelpPages::stepFrame(movie->currentFrame(), movie->numFrames(), step));
    showCaption();
}

void GameHelpForm::showCaption() const {
    auto movie = getFormMovieByName(MOVIE);
    auto field = getFormTextFieldByName(TXT);
    if (movie && field) field->setText(HelpPages::caption(movie->currentFrame(), movie->numFrames()));
}

}  // namespace game
