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
// A language change only replaces the wrapper's own word: once anything else has put a
// text into the widget (a count, a timer, a score written by the game, or `text`), the
// widget keeps it across language changes until the next `id` or `value` write shows the
// word again. Values written into a field are never swapped for the layout's sample text.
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
    // The widget's text now; none when the widget is gone.
    virtual std::optional<std::string> widgetText() const = 0;
    virtual void forgetWidget() = 0;

private:
    // Shows the word again unless the widget now holds a text put by someone else.
    void followLanguage();

    std::optional<std::string> _id;
    // What show() last put into the widget.
    std::string _shownWord;
    std::string _value;
    bool _upperCase;
    platform::Subscription _languageChange;
};

}  // namespace ambrix
