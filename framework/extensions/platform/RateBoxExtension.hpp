#pragma once
#include <array>
#include <string>

#include "platform/events/EventDispatcher.hpp"
#include "platform/extensions/Extensions.hpp"

namespace ambrix {

// The five texts of the rate prompt, in the order the prompt takes them.
struct RateBoxTexts {
    std::string title;
    std::string message;
    std::string rateNow;
    std::string notNow;
    std::string dontAskAgain;
};

// The store's rate prompt as AmbrixRateBoxModule uses it. The player's choices arrive as
// events on the extension, without data.
class RateBoxExtension : public platform::Extension, public platform::EventDispatcher {
public:
    static constexpr const char* NAME = "extension.ratebox";

    static constexpr const char* RATE_CHOSEN = "rateChosen";
    static constexpr const char* LATER_CHOSEN = "laterChosen";
    static constexpr const char* NEVER_CHOSEN = "neverChosen";
    static constexpr const char* PROMPT_SHOWN = "promptShown";

    virtual bool isSupported() const = 0;
    virtual void create(const std::string& storeId, const RateBoxTexts& texts, const std::array<int, 4>& conditions) = 0;
    virtual void setAutoPrompt(bool enabled) = 0;
    virtual void onLaunch() = 0;
    virtual bool areRatingConditionsMet() const = 0;
    virtual bool didRateCurrentVersion() const = 0;
    virtual void showRatingPrompt(const RateBoxTexts& texts) = 0;
};

}  // namespace ambrix
