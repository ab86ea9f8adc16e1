#pragma once
#include <memory>
#include <optional>
#include <string>

#include "framework/ui/MultilanguageText.hpp"
#include "platform/pyrel/Button.hpp"

namespace ambrix {

// Keeps a button's caption in the current language: the caption when wrapped is the
// word id. The screen owns the button; the wrapper only refers to it.
class AmbrixGameMultilanguageButton : public MultilanguageText {
    struct Key {};

public:
    static std::shared_ptr<AmbrixGameMultilanguageButton> create(const std::shared_ptr<pyrel::Button>& button,
                                                                 bool upperCase = false);
    AmbrixGameMultilanguageButton(Key, const std::shared_ptr<pyrel::Button>& button, bool upperCase);

    // The button's name; empty once it is gone.
    std::string name() const;
    // Nothing once disposed or released by the screen.
    std::shared_ptr<pyrel::Button> button() const { return _button.lock(); }

private:
    bool put(const std::string& text) override;
    std::optional<std::string> widgetText() const override;
    void forgetWidget() override { _button.reset(); }

    std::weak_ptr<pyrel::Button> _button;
};

}  // namespace ambrix
