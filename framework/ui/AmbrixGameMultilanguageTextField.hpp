#pragma once
#include <memory>
#include <optional>
#include <string>

#include "framework/ui/MultilanguageText.hpp"
#include "platform/pyrel/TextField.hpp"

namespace ambrix {

// Keeps a text field's text in the current language: the field's text when wrapped
// (without its trailing carriage returns) is the word id. The field shrinks its font so
// the text fits its box. The screen owns the field; the wrapper only refers to it.
// Listening to language changes can be switched off and on again (`multilanguage`);
// switching it on shows nothing until the next change or write. Text written into the
// field, through `text` or straight into it, stays there across language changes.
class AmbrixGameMultilanguageTextField : public MultilanguageText {
    struct Key {};

public:
    static std::shared_ptr<AmbrixGameMultilanguageTextField> create(const std::shared_ptr<pyrel::TextField>& field,
                                                                    bool upperCase = false);
    AmbrixGameMultilanguageTextField(Key, const std::shared_ptr<pyrel::TextField>& field, bool upperCase);

    // Nothing once disposed or released by the screen.
    std::shared_ptr<pyrel::TextField> textFiled() const { return _field.lock(); }
    // Shows `text` as it is, untranslated, until the next `id` or `value` write.
    [[nodiscard]] bool setText(std::string text);
    // No effect once disposed.
    void setMultilanguage(bool on);

private:
    bool put(const std::string& text) override;
    std::optional<std::string> widgetText() const override;
    void forgetWidget() override { _field.reset(); }

    std::weak_ptr<pyrel::TextField> _field;
};

}  // namespace ambrix
