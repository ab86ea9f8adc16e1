#pragma once
#include <string>
#include <string_view>

namespace ambrix::widget_text {

// The text helpers of the translating widgets. All work on UTF-8 and leave bytes that
// are not valid UTF-8 as they are.

// Upper case of the letters of the dictionary's scripts: Latin (ASCII, Latin-1 and
// Latin Extended-A) and Cyrillic. Letters without a single upper-case letter of their
// own (ß, ĸ, ŉ) stay; ı and ſ become I and S, ÿ becomes Ÿ.
std::string upperCase(std::string_view text);

// `text` with every "{value}", in any letter case, replaced by `value`, in one pass:
// a placeholder inside `value` stays as it is.
std::string replaceValue(std::string_view text, std::string_view value);

// `text` without the carriage returns at its end (all of them); inner ones stay.
std::string withoutTrailingCarriageReturns(std::string_view text);

}  // namespace ambrix::widget_text
