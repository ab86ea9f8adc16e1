#pragma once
#include <string>

namespace platform {

// Opens an address in the user's browser. False when it is refused.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool open(const std::string& url) = 0;
};

// Opens nothing: a run with no window of its own (headless, scripted, under test) has no
// business starting the desktop's browser.
class RefusingUrlOpener final : public UrlOpener {
public:
    bool open(const std::string&) override { return false; }
};

}  // namespace platform
