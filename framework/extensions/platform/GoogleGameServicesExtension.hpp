#pragma once
#include "platform/events/EventDispatcher.hpp"
#include "platform/extensions/Extensions.hpp"

namespace ambrix {

// Google Play game services as AmbrixGoogleGameServiceModule uses it. initialize() is
// answered later by INIT, whose data holds the outcome as a std::string under "status".
class GoogleGameServicesExtension : public platform::Extension, public platform::EventDispatcher {
public:
    static constexpr const char* NAME = "extension.googlegameservices";

    static constexpr const char* INIT = "init";
    static constexpr const char* STATUS = "status";

    static constexpr const char* STATUS_SUCCESS = "SUCCESS";
    static constexpr const char* STATUS_SERVICE_MISSING = "SERVICE_MISSING";
    static constexpr const char* STATUS_SERVICE_VERSION_UPDATING = "SERVICE_VERSION_UPDATING";
    static constexpr const char* STATUS_SERVICE_VERSION_UPDATE_REQUIRED = "SERVICE_VERSION_UPDATE_REQUIRED";
    static constexpr const char* STATUS_SERVICE_DISABLED = "SERVICE_DISABLED";
    static constexpr const char* STATUS_SERVICE_INVALID = "SERVICE_INVALID";

    virtual void initialize(bool release) = 0;
    virtual bool isSignedIn() const = 0;
    virtual void unlockAchievement(const std::string& id) = 0;
};

}  // namespace ambrix
