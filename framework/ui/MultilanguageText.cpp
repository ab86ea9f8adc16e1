/*
 * Carries a word id through translation, value filling and optional upper-casing into a widget
 * that subclasses supply. Remembering the word last shown lets a language change tell its own text
 * from text written by others. The id doubles as the life flag: dispose() clears it, and writes
 * then fail.
 */
#include "framework/ui/MultilanguageText.hpp"

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "framework/core/AmbrixGameFrameworkLocalisation.hpp"
#include "framework/ui/WidgetText.hpp"

namespace ambrix {

MultilanguageText::MultilanguageText(std::string id, bool upperCase) : _id(std::move(id)), _upperCase(upperCase) {}

void MultilanguageText::start() {
    listen();
    (void)show();
}

void MultilanguageText::listen() {
    if (disposed() || listening()) return;
    std::weak_ptr<MultilanguageText> weak = weak_from_this();
    _languageChange = AmbrixGameFramework::instance().addEventListener(
        FrameworkEvents::FRAMEWORK_CHANGE_LANGUAGE, [weak](const platform::Event&) {
            if (auto self = weak.lock()) self->followLanguage();
        });
}

void MultilanguageText::followLanguage() {
    // A vanished widget yields no text, which never equals the stored word, so nothing is shown.
    if (widgetText() == _shownWord) (void)show();
}

bool MultilanguageText::setId(std::string id) {
    if (disposed()) return false;
    _id = std::move(id);
    return show();
}

bool MultilanguageText::setValue(std::string value) {
    if (disposed()) return false;
    _value = std::move(value);
    return show();
}

void MultilanguageText::dispose() {
    stopListening();
    _id.reset();
    forgetWidget();
}

bool MultilanguageText::show() {
    if (disposed()) return false;
    std::string text = AmbrixGameFramework::instance().localisation().getTranslationByWordId(*_id);
    if (!_value.empty()) text = widget_text::replaceValue(text, _value);
    // Runs after filling, so the value is upper-cased too: "Score {value}" with "x2" gives "SCORE
    // X2".
    if (_upperCase) text = widget_text::upperCase(text);
    if (!put(text)) return false;
    _shownWord = std::move(text);
    return true;
}

}  // namespace ambrix
