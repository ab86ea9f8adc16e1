#pragma once
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/extensions/platform/PushExtension.hpp"

namespace test {

// A push extension that records its calls in order ("test env off", "create 1 2",
// "register", "badge 0") and raises its events when the test says so. A step named in
// `failing` ("test env", "create", "register id", "register", "badge") throws instead.
class ScriptedPush final : public ambrix::PushExtension {
public:
    void setTestEnvironment(bool on) override {
        step("test env");
        calls.push_back(on ? "test env on" : "test env off");
    }
    void create(const std::string& androidSenderId, const std::string& iosSenderId) override {
        step("create");
        calls.push_back("create " + androidSenderId + " " + iosSenderId);
    }
    std::optional<std::string> registrationId() const override {
        step("register id");
        return storedId;
    }
    void registerForPush() override {
        step("register");
        calls.push_back("register");
    }
    void setBadgeNumber(int number) override {
        step("badge");
        calls.push_back("badge " + std::to_string(number));
    }

    // Raises one of the four events with its text.
    void raise(const char* type, const std::string& payload) {
        dispatchEventWith(type, false, platform::EventData{{PAYLOAD, payload}});
    }

    std::vector<std::string> calls;
    std::vector<std::string> failing;
    std::optional<std::string> storedId;

private:
    void step(const std::string& name) const {
        if (std::find(failing.begin(), failing.end(), name) != failing.end()) throw std::runtime_error(name + " failed");
    }
};

}  // namespace test
