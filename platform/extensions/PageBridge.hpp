#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/extensions/Extensions.hpp"

namespace platform {

// What one call into the page gave: the function's return value (null when it returned
// nothing or the page has no such function), or, when the call failed, why.
struct PageAnswer {
    bool failed = false;
    std::string error;
    nlohmann::json value;
};

// The hosting web page's script bridge (web editions only). Calls into the page are
// synchronous and report failure in their result; nothing here throws.
class PageBridge : public Extension {
public:
    static constexpr const char* NAME = "page_bridge";

    // The page's arguments to a function it calls back, as a JSON list.
    using ArgumentsCallback = std::function<void(const nlohmann::json& arguments)>;

    // Whether the page offers a script bridge at all.
    virtual bool available() const = 0;
    // Calls the page's function `function` with one whole number; false when the call failed.
    [[nodiscard]] virtual bool call(const std::string& function, int argument) = 0;
    // Calls the page's function with the arguments of a JSON list and hands back its answer.
    virtual PageAnswer ask(const std::string& function, const nlohmann::json& arguments) = 0;
    // Offers the page a function it may call by name; false when the page refused it.
    // The bridge may call `callback` at any later turn, so the caller guards its own lifetime.
    [[nodiscard]] virtual bool addCallback(const std::string& function, std::function<void()> callback) = 0;
    // The same for a function that the page calls with arguments.
    [[nodiscard]] virtual bool addCallback(const std::string& function, ArgumentsCallback callback) = 0;
    // Lets scripts served from `domain` call into the game.
    virtual void allowDomain(const std::string& domain) = 0;
};

}  // namespace platform
