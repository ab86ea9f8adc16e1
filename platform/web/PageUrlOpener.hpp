#pragma once
#include "platform/net/UrlOpener.hpp"

namespace platform {

// Opens http(s) addresses in a new browser tab, cut off from this page; any other
// address is refused, as on the desktop. False also when the browser blocks the tab.
class PageUrlOpener final : public UrlOpener {
public:
    bool open(const std::string& url) override;
};

}  // namespace platform
