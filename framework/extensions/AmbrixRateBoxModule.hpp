#pragma once
#include <memory>
#include <vector>

#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace ambrix {

class RateBoxExtension;
struct RateBoxTexts;

// The store's rate prompt. ini() creates the prompt where the extension is supported (the
// store id, the five dictionary texts, four zero conditions), turns its automatic
// prompting off, counts one launch and listens for the player's choices, each of which
// sends "ratebox_rated". The prompt shows only when rate() asks. Without the extension it
// logs the error and stays idle.
class AmbrixRateBoxModule : public platform::EventDispatcher, public platform::Singleton<AmbrixRateBoxModule> {
public:
    static constexpr const char* INI_ERROR = "RateBox::Error INI RateBox System. Exctension should be in PACKAGE";

    // Names of the prompt's texts in the modules' dictionary, in the prompt's order.
    static constexpr const char* WORD_TITLE = "ratebox-title";
    static constexpr const char* WORD_MESSAGE = "ratebox-message";
    static constexpr const char* WORD_RATE_NOW = "ratebox-rate-now";
    static constexpr const char* WORD_NOT_NOW = "ratebox-not-now";
    static constexpr const char* WORD_DONT_ASK_AGAIN = "ratebox-dont-ask-again";

    explicit AmbrixRateBoxModule(Token);
    ~AmbrixRateBoxModule() override;

    void ini();
    // Shows the prompt when the extension's conditions are met and this version is not
    // rated yet. Without the prompt, counts as the player's "not now".
    void rate();
    bool available() const { return _bAvailable; }

private:
    static RateBoxTexts texts();
    void subscribe();
    void listen(const char* extensionEvent, const char* logLine, const char* analyticsAction);
    // Logs; a choice (analytics action given) is also tracked and sends "ratebox_rated".
    void report(const char* logLine, const char* analyticsAction);

    std::shared_ptr<RateBoxExtension> _extension;
    bool _bAvailable = false;
    std::vector<platform::Subscription> _subscriptions;
};

}  // namespace ambrix
