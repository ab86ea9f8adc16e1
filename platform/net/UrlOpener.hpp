#pragma once
#include <string>

namespace platform {

// Opens an address in the user's browser. False when it is refused.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool open(const std::string& url) = 0;
};

}  // namespace platform
