#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace ambrix {

class PushExtension;

// Push-message registration. init() looks the push extension up; without it the failure
// goes to the debug output and the module stays unsupported: no registration id, no badge,
// and the handler is never called. Registering through a found extension joins with the
// push work, so until then a found extension is held but no push object is made, and the
// module answers as unsupported.
class AmbrixGCMModule : public platform::EventDispatcher, public platform::Singleton<AmbrixGCMModule> {
public:
    static constexpr const char* INIT_ERROR = "AmbrixGCMModule Error";
    using RegistrationHandler = std::function<void(const std::string& regId)>;

    explicit AmbrixGCMModule(Token);
    ~AmbrixGCMModule() override;

    void init(const std::string& androidSenderId, const std::string& iosSenderId, RegistrationHandler handler = nullptr);
    // Supported once the push object exists.
    bool isSupport() const { return false; }
    std::optional<std::string> getRegId() const { return _currentRegId; }
    void clearBadge() {}

private:
    std::shared_ptr<PushExtension> _extension;
    RegistrationHandler _handler;
    std::optional<std::string> _currentRegId;
};

}  // namespace ambrix
