#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/extensions/PageBridge.hpp"

namespace test {

// A hosting page that answers at once: it records the calls made into it, can refuse them,
// and plays the page calling back one of the functions offered to it.
class ScriptedPageBridge final : public platform::PageBridge {
public:
    struct Call {
        std::string function;
        int argument = 0;
        bool operator==(const Call&) const = default;
    };

    bool available() const override { return isAvailable; }
    bool call(const std::string& function, int argument) override;
    bool addCallback(const std::string& function, std::function<void()> callback) override;
    void allowDomain(const std::string& domain) override { allowedDomains.push_back(domain); }

    // The page calls `function`; false when none was offered under that name.
    bool callFromPage(const std::string& function);

    bool isAvailable = true;
    bool failCalls = false;
    bool refuseCallbacks = false;
    std::vector<Call> calls;  // every call tried, failed ones too
    std::vector<std::string> allowedDomains;

private:
    std::map<std::string, std::function<void()>> _callbacks;
};

}  // namespace test
