#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/extensions/PageBridge.hpp"

namespace test {

// A hosting page that answers at once: it records the calls made into it, can refuse them,
// answers the functions a test scripts, and plays the page calling back one of the
// functions offered to it. A function nobody scripted answers nothing, as a page without it.
class ScriptedPageBridge final : public platform::PageBridge {
public:
    struct Call {
        std::string function;
        int argument = 0;
        bool operator==(const Call&) const = default;
    };
    struct Asked {
        std::string function;
        nlohmann::json arguments;
        bool operator==(const Asked&) const = default;
    };
    using Function = std::function<platform::PageAnswer(const nlohmann::json& arguments)>;

    bool available() const override { return isAvailable; }
    bool call(const std::string& function, int argument) override;
    platform::PageAnswer ask(const std::string& function, const nlohmann::json& arguments) override;
    bool addCallback(const std::string& function, std::function<void()> callback) override;
    bool addCallback(const std::string& function, ArgumentsCallback callback) override;
    void allowDomain(const std::string& domain) override { allowedDomains.push_back(domain); }

    // Scripts `function` to return `value` on every call.
    void answer(const std::string& function, nlohmann::json value);
    // Scripts `function` to fail with `error` on every call.
    void fail(const std::string& function, const std::string& error);

    // The page calls `function`; false when none was offered under that name.
    bool callFromPage(const std::string& function, const nlohmann::json& arguments = nlohmann::json::array());
    // The calls made through ask() to `function`.
    std::size_t askedCount(const std::string& function) const;

    bool isAvailable = true;
    bool failCalls = false;
    bool refuseCallbacks = false;
    std::vector<Call> calls;  // every call tried, failed ones too
    std::vector<Asked> asked;
    std::map<std::string, Function> functions;
    std::vector<std::string> allowedDomains;

private:
    std::map<std::string, ArgumentsCallback> _callbacks;
};

}  // namespace test
