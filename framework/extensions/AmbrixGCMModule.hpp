#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace ambrix {

class PushExtension;

// Push-message registration. init() makes the extension's push object and asks it to
// register; every registration event hands the id to the handler, an unregistration or an
// error drops it. Supported exactly when the push object exists: without the extension, or
// when making the object fails, the failure goes to the debug output, there is no
// registration id, clearBadge does nothing and the handler is never called. Ids and
// message payloads reach the debug output only while the hub's debug flag is on.
class AmbrixGCMModule : public platform::EventDispatcher, public platform::Singleton<AmbrixGCMModule> {
public:
    static constexpr const char* INIT_ERROR = "AmbrixGCMModule Error";
    using RegistrationHandler = std::function<void(const std::string& regId)>;

    explicit AmbrixGCMModule(Token);
    ~AmbrixGCMModule() override;

    void init(const std::string& androidSenderId, const std::string& iosSenderId, RegistrationHandler handler = nullptr);
    bool isSupport() const { return _created; }
    std::optional<std::string> getRegId() const { return _currentRegId; }
    void clearBadge();

private:
    void listen();
    void handlerRegistered(const std::string& regId);
    void handlerLost(const char* what, const std::string& payload);
    static void debugLine(const std::string& line, const std::string& privateText);

    std::shared_ptr<PushExtension> _extension;
    bool _created = false;
    RegistrationHandler _handler;
    std::optional<std::string> _currentRegId;
    std::vector<platform::Subscription> _subscriptions;
};

}  // namespace ambrix
