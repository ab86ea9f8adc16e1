/*
 * Binds the shared translation logic to a text field held by weak reference, taking the word id
 * from the field's own text at construction. Game text goes directly to the field, while
 * translated words pass through the base class's show().
 */
#include "framework/ui/AmbrixGameMultilanguageTextField.hpp"

#include "framework/ui/WidgetText.hpp"

namespace ambrix {

std::shared_ptr<AmbrixGameMultilanguageTextField> AmbrixGameMultilanguageTextField::create(
    const std::shared_ptr<pyrel::TextField>& field, bool upperCase) {
    auto wrapper = std::make_shared<AmbrixGameMultilanguageTextField>(Key{}, field, upperCase);
    wrapper->start();
    return wrapper;
}

AmbrixGameMultilanguageTextField::AmbrixGameMultilanguageTextField(Key, const std::shared_ptr<pyrel::TextField>& field,
                                                                   bool upperCase)
    : MultilanguageText(field ? widget_text::withoutTrailingCarriageReturns(field->text()) : std::string(), upperCase),
      _field(field) {
    if (field) field->setAutoScale(true);
}

bool AmbrixGameMultilanguageTextField::setText(std::string text) {
    if (disposed()) return false;
    // Bypasses show(), so _shownWord keeps the last translated word; the mismatch makes
    // followLanguage() leave this text alone.
    return put(text);
}

void AmbrixGameMultilanguageTextField::setMultilanguage(bool on) {
    if (on) {
        // Repeated calls add no second subscription, because listen() returns early when already
        // listening.
        listen();
    } else {
        stopListening();
    }
}

bool AmbrixGameMultilanguageTextField::put(const std::string& text) {
    auto field = _field.lock();
    if (!field) return false;
    field->setText(text);
    return true;
}

std::optional<std::string> AmbrixGameMultilanguageTextField::widgetText() const {
    auto field = _field.lock();
    return field ? std::optional(field->text()) : std::nullopt;
}

}  // namespace ambrix
