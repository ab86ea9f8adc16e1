#pragma once
#include <functional>
#include <string>

#include "platform/extensions/Extensions.hpp"

namespace platform {

// The hosting web page's script bridge (web editions only). Calls into the page report
// failure by returning false; nothing here throws.
class PageBridge : public Extension {
public:
    static constexpr const char* NAME = "page_bridge";

    // Whether the page offers a script bridge at all.
    virtual bool available() const = 0;
    // Calls the page's function `function` with one whole number; false when the call failed.
    [[nodiscard]] virtual bool call(const std::string& function, int argument) = 0;
    // Offers the page a function it may call by name; false when the page refused it.
    // The bridge may call `callback` at any later turn, so the caller guards its own lifetime.
    [[nodiscard]] virtual bool addCallback(const std::string& function, std::function<void()> callback) = 0;
    // Lets scripts served from `domain` call into the game.
    virtual void allowDomain(const std::string& domain) = 0;
};

}  // namespace platform
