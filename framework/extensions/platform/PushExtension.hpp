#pragma once
#include <optional>
#include <string>

#include "platform/events/EventDispatcher.hpp"
#include "platform/extensions/Extensions.hpp"

namespace ambrix {

// The push-messaging extension behind AmbrixGCMModule. `create` makes the push object for
// the two sender ids; until then the other calls have nothing to act on. Its four events
// carry their text under PAYLOAD: the registration id, the unregistration's and the
// error's text, the received message. Any call may throw when the service fails.
class PushExtension : public platform::Extension, public platform::EventDispatcher {
public:
    static constexpr const char* NAME = "extension.push";

    static constexpr const char* REGISTERED = "registered";
    static constexpr const char* UNREGISTERED = "unregistered";
    static constexpr const char* ERROR = "error";
    static constexpr const char* MESSAGE = "message";
    static constexpr const char* PAYLOAD = "data";

    // Off sends to the production push environment.
    virtual void setTestEnvironment(bool on) = 0;
    virtual void create(const std::string& androidSenderId, const std::string& iosSenderId) = 0;
    virtual std::optional<std::string> registrationId() const = 0;
    virtual void registerForPush() = 0;
    virtual void setBadgeNumber(int number) = 0;
};

}  // namespace ambrix
