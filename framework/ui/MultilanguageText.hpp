#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/events/EventDispatcher.hpp"

namespace ambrix {

// What the translating widgets share: a word id shown in the current language in one
// widget, with "{value}" filled in and, when asked, in upper case, shown again on every
// language change while listening.
//
// Invariant: once disposed it has no id, listens to nothing and every write fails (returns
// false), so holders that outlive the screen find out and drop it. A write also fails when
// the widget is gone. Listening holds a subscription token and a weak pointer to the
// wrapper, never the wrapper itself; wrappers are owned through shared_ptr.
class MultilanguageText : public std::enable_shared_from_this<MultilanguageText> {
public:
    virtual ~MultilanguageText() = default;
    MultilanguageText(const MultilanguageText&) = delete;
    MultilanguageText& operator=(const MultilanguageText&) = delete;

    [[nodiscard]] bool setId(std::string id);
    [[nodiscard]] bool setValue(std::string value);
    const std::string& value() const { return _value; }
    bool disposed() const { return !_id.has_value(); }
    // Forgets the id and the widget and stops listening.
    void dispose();

protected:
    MultilanguageText(std::string id, bool upperCase);

    // Shows the text and starts listening; the second construction step, once the wrapper
    // is owned by a shared_ptr.
    void start();
    void listen();
    void stopListening() { _languageChange = {}; }
    bool listening() const { return _languageChange.active(); }
    // Shows the id's text in the widget; false when disposed or the widget is gone.
    bool show();
    // Puts `text` into the widget; false when there is none.
    virtual bool put(const std::string& text) = 0;
    virtual void forgetWidget() = 0;

private:
    std::optional<std::string> _id;
    std::string _value;
    bool _upperCase;
    platform::Subscription _languageChange;
};

}  // namespace ambrix
