#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Makes `text` safe as one path segment, query value or form value: every byte but ASCII
// letters, digits, '-', '_' and '~' becomes %XX. Dots are escaped too, so a value such as
// ".." stays a plain segment and is never taken for a step up the path.
std::string percentEncode(std::string_view text);

using FormFields = std::vector<std::pair<std::string, std::string>>;

// The fields as a web form sends them: name=value entries joined by '&', each side
// percent-encoded.
std::string formBody(const FormFields& fields);

inline constexpr const char* FORM_CONTENT_TYPE = "application/x-www-form-urlencoded";

}  // namespace platform
