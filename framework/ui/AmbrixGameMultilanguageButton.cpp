/*
 * Binds the shared translation logic to a button through a weak reference. The caption read in the
 * constructor becomes the word id, and each later write locks the button first and reports failure
 * once it has gone.
 */
#include "framework/ui/AmbrixGameMultilanguageButton.hpp"

namespace ambrix {

std::shared_ptr<AmbrixGameMultilanguageButton> AmbrixGameMultilanguageButton::create(
    const std::shared_ptr<pyrel::Button>& button, bool upperCase) {
    auto wrapper = std::make_shared<AmbrixGameMultilanguageButton>(Key{}, button, upperCase);
    // Must follow make_shared: start() subscribes through weak_from_this(), which is still empty
    // inside a constructor, and shows the translated caption at once.
    wrapper->start();
    return wrapper;
}

AmbrixGameMultilanguageButton::AmbrixGameMultilanguageButton(Key, const std::shared_ptr<pyrel::Button>& button,
                                                             bool upperCase)
    : MultilanguageText(button ? button->text() : std::string(), upperCase), _button(button) {}

std::string AmbrixGameMultilanguageButton::name() const {
    auto button = _button.lock();
    return button ? button->name() : std::string();
}

bool AmbrixGameMultilanguageButton::put(const std::string& text) {
    auto button = _button.lock();
    if (!button) return false;
    button->setText(text);
    return true;
}

std::optional<std::string> AmbrixGameMultilanguageButton::widgetText() const {
    auto button = _button.lock();
    return button ? std::optional(button->text()) : std::nullopt;
}

}  // namespace ambrix
