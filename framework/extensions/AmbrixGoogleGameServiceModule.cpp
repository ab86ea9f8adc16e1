/*
 * Runs the game services extension in two stages: a start-up that ends in one status answer, then
 * requests that look up the signed-in state afresh each time. Requests pass through guarded(),
 * which turns a missing extension or a std::exception into a debug line, so callers get no error
 * back. init() has to come first, since nothing else sets _extension. The sign-in listeners are
 * attached only after a successful answer, and the module keeps no signed-in flag of its own.
 */
#include "framework/extensions/AmbrixGoogleGameServiceModule.hpp"

#include <exception>
#include <string>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/extensions/platform/GoogleGameServicesExtension.hpp"
#include "framework/extensions/platform/MissingExtension.hpp"
#include "platform/loop/Runtime.hpp"

namespace ambrix {
namespace {

using Extension = GoogleGameServicesExtension;

void debugLine(const std::string& line) { platform::Runtime::instance().trace().write(line); }

// Sign-in events that only leave a line, and whether their data carries a message.
struct SignInNotice {
    const char* event;
    bool withMessage;
};
constexpr SignInNotice SIGN_IN_NOTICES[] = {
    {Extension::SIGNED_IN, false}, {Extension::SIGNED_OUT, false},        {Extension::AUTHORISED, false},
    {Extension::SETTINGS_DISMISSED, false}, {Extension::ERROR, true}, {Extension::CANCELLED, true},
};

}  // namespace

AmbrixGoogleGameServiceModule::AmbrixGoogleGameServiceModule(Token) {}
AmbrixGoogleGameServiceModule::~AmbrixGoogleGameServiceModule() = default;

void AmbrixGoogleGameServiceModule::init() {
    auto extension = platform::Extensions::instance().find<Extension>(Extension::NAME);
    if (!extension) {
        debugLine(std::string(INIT_ERROR) + " " + missingExtensionError(Extension::NAME));
        return;
    }
    // Kept even when the start below throws, so later requests still go to the extension instead
    // of ending as a missing one.
    _extension = std::move(extension);
    // The listener is attached before initialize(), so an answer sent from within that call is
    // heard too.
    try {
        // The token dies with the module, so the listener never sees a freed `this`.
        _initAnswer = _extension->addEventListener(Extension::INIT, [this](const platform::Event& event) { handleInit(event); });
        _extension->initialize(!AmbrixGameFrameworkAddons::instance().debug());
    } catch (const std::exception& error) {
        // After a failed start no answer is awaited, so a late INIT event cannot go on to attach
        // the sign-in listeners.
        _initAnswer.remove();
        debugLine(std::string(INIT_ERROR) + " " + error.what());
    }
}

bool AmbrixGoogleGameServiceModule::isLogined() const {
    bool signedIn = false;
    // The check here keeps a plain state query from writing a debug line when there is no
    // extension. If the query throws, guarded() logs it and signedIn stays false.
    if (_extension) guarded([&](Extension& extension) { signedIn = extension.isSignedIn(); });
    return signedIn;
}

void AmbrixGoogleGameServiceModule::showAchievements() {
    showOrSignIn([](Extension& extension) { extension.showAchievements(); });
}

void AmbrixGoogleGameServiceModule::showLeaderboard(const std::string& _leader_board_id) {
    // Capturing by reference is enough because the call runs before this method returns and is not
    // stored.
    showOrSignIn([&](Extension& extension) { extension.showLeaderboard(_leader_board_id); });
}

void AmbrixGoogleGameServiceModule::submitScoreToLeaderBoard(const std::string& _leader_board_id, double _score) {
    whenSignedIn([&](Extension& extension) { extension.submitScore(_leader_board_id, _score); });
}

void AmbrixGoogleGameServiceModule::takeAchievement(const std::string& _achievement_id) {
    whenSignedIn([&](Extension& extension) { extension.unlockAchievement(_achievement_id); });
}

// A report dropped for want of the extension leaves no debug line, since isLogined() is false
// before guarded() is reached.
void AmbrixGoogleGameServiceModule::whenSignedIn(const std::function<void(Extension&)>& call) {
    if (isLogined()) guarded(call);
}

// The window is not opened after the sign-in: the player asks again.
void AmbrixGoogleGameServiceModule::showOrSignIn(const std::function<void(Extension&)>& show) {
    if (isLogined()) {
        guarded(show);
    } else {
        // A missing extension takes this branch too, and guarded() then writes the request error
        // instead of signing in.
        guarded([](Extension& extension) { extension.signIn(); });
    }
}

void AmbrixGoogleGameServiceModule::guarded(const std::function<void(Extension&)>& call) const {
    if (!_extension) {
        debugLine(std::string(REQUEST_ERROR) + " " + missingExtensionError(Extension::NAME));
        return;
    }
    try {
        call(*_extension);
    } catch (const std::exception& error) {
        debugLine(std::string(REQUEST_ERROR) + " " + error.what());
    }
}

void AmbrixGoogleGameServiceModule::handleInit(const platform::Event& event) {
    // Dropping the listener first means a repeated INIT event cannot attach the sign-in listeners
    // a second time.
    _initAnswer.remove();
    auto status = event.record().get<std::string>(Extension::STATUS).value_or("");
    if (status == Extension::STATUS_SUCCESS) {
        subscribeSignIn();
    } else {
        debugLine(INIT_RESULT + status);
    }
}

// The tokens die with the module, so no listener sees a freed `this`.
void AmbrixGoogleGameServiceModule::subscribeSignIn() {
    _signInEvents.push_back(_extension->addEventListener(
        Extension::TRYING_SILENT_SIGN_IN, [this](const platform::Event& event) { handleTryingSilentSignIn(event); }));
    for (const SignInNotice& notice : SIGN_IN_NOTICES) {
        // The reference to the notice stays valid for as long as the listener lives, because the
        // table has static storage.
        _signInEvents.push_back(_extension->addEventListener(notice.event, [&notice](const platform::Event& event) {
            std::string line = notice.event;
            if (notice.withMessage) line += " " + event.record().get<std::string>(Extension::MESSAGE).value_or("");
            debugLine(line);
        }));
    }
}

// A silent sign-in answers with SIGNED_IN by itself; otherwise the dialogue is needed.
void AmbrixGoogleGameServiceModule::handleTryingSilentSignIn(const platform::Event& event) {
    // An event without the flag counts as not silent, so it leads to the sign-in dialogue.
    if (event.record().get<bool>(Extension::SILENT).value_or(false)) return;
    guarded([](Extension& extension) { extension.signIn(); });
}

}  // namespace ambrix
