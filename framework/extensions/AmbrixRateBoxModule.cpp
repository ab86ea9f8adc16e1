#include "framework/extensions/AmbrixRateBoxModule.hpp"

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixGameFrameworkAddonsLocalisation.hpp"
#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/extensions/platform/MissingExtension.hpp"
#include "framework/extensions/platform/RateBoxExtension.hpp"

namespace ambrix {
namespace {

// The player's "not now", which rate() also reports when there is no prompt.
constexpr const char* LATER_LOG = "RateBox: canceled";
constexpr const char* LATER_ACTION = "ratebox_canceled";

}  // namespace

AmbrixRateBoxModule::AmbrixRateBoxModule(Token) {}
AmbrixRateBoxModule::~AmbrixRateBoxModule() = default;

void AmbrixRateBoxModule::ini() {
    _extension = platform::Extensions::instance().find<RateBoxExtension>(RateBoxExtension::NAME);
    if (!_extension) {
        AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, INI_ERROR,
                                          missingExtensionError(RateBoxExtension::NAME));
        return;
    }
    if (!_extension->isSupported()) return;

    auto& hub = AmbrixGameFrameworkAddons::instance();
    // The Android store finds the game by its package; only the App Store needs an id.
    const std::string storeId = hub.os() == AmbrixGameFrameworkAddons::ANDROID ? std::string() : hub.apple_id();
    _extension->create(storeId, texts(), {0, 0, 0, 0});
    _extension->setAutoPrompt(false);
    _extension->onLaunch();
    _bAvailable = true;
    subscribe();
}

// Read afresh each time, so the prompt follows the dictionary's current language.
RateBoxTexts AmbrixRateBoxModule::texts() {
    const auto& phrases = AmbrixGameFrameworkAddonsLocalisation::instance();
    auto phrase = [&phrases](const char* word) { return phrases.getTranslationByWordId(word); };
    return {phrase(WORD_TITLE), phrase(WORD_MESSAGE), phrase(WORD_RATE_NOW), phrase(WORD_NOT_NOW),
            phrase(WORD_DONT_ASK_AGAIN)};
}

void AmbrixRateBoxModule::rate() {
    auto& trace = AmbrixTraceModule::instance();
    auto& hub = AmbrixGameFrameworkAddons::instance();
    trace.log(AmbrixTraceModule::SYSTEM, "RateBox: rate");
    if (!_bAvailable) {
        report(LATER_LOG, LATER_ACTION);
        return;
    }
    hub.trackEvent("ratebox_open");
    const bool conditionsMet = _extension->areRatingConditionsMet();
    const bool rated = _extension->didRateCurrentVersion();
    trace.log(AmbrixTraceModule::SYSTEM, "areRatingConditionsMet", conditionsMet);
    trace.log(AmbrixTraceModule::SYSTEM, "didRateCurrentVersion", rated);
    if (conditionsMet && !rated) _extension->showRatingPrompt(texts());
}

void AmbrixRateBoxModule::subscribe() {
    listen(RateBoxExtension::RATE_CHOSEN, "RateBox: rated", "ratebox_rated");
    listen(RateBoxExtension::LATER_CHOSEN, LATER_LOG, LATER_ACTION);
    listen(RateBoxExtension::NEVER_CHOSEN, "RateBox: will never rate", "ratebox_never_rated");
    listen(RateBoxExtension::PROMPT_SHOWN, "RateBox: displayed", nullptr);
}

// A choice (analytics action given) sends "ratebox_rated"; the prompt being shown only
// logs. Each listener dies with its token in _subscriptions.
void AmbrixRateBoxModule::listen(const char* extensionEvent, const char* logLine, const char* analyticsAction) {
    _subscriptions.push_back(
        _extension->addEventListener(extensionEvent, [this, logLine, analyticsAction](const platform::Event&) {
            report(logLine, analyticsAction);
        }));
}

void AmbrixRateBoxModule::report(const char* logLine, const char* analyticsAction) {
    AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, logLine);
    if (analyticsAction == nullptr) return;
    AmbrixGameFrameworkAddons::instance().trackEvent(analyticsAction);
    dispatchEventWith(AmbrixGameFrameworkAddonsEvents::RATEBOX_RATED);
}

}  // namespace ambrix
