#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.hpp"
#include "platform/extensions/Extensions.hpp"

namespace ambrix {

// One local notification as the device's notification system takes it.
struct LocalNotification {
    enum class AlertPolicy { EachNotification, FirstNotification };
    enum class IconType { Alert, Message, Flag };

    std::string tickerText;
    std::string title;
    std::string body;
    std::string actionLabel;
    AlertPolicy alertPolicy = AlertPolicy::FirstNotification;
    IconType iconType = IconType::Message;
    std::uint32_t numberAnnotation = 0;
    bool cancelOnSelect = true;
    bool hasAction = false;
    bool ongoing = false;
    bool playSound = false;
    bool repeatAlertUntilAcknowledged = false;
    bool vibrate = false;
};

// Raises notifications under a code text; reports the player's action on one and the
// system's status reports as events without data.
class LocalNotificationManager : public platform::EventDispatcher {
public:
    static constexpr const char* ACTION = "notificationAction";
    static constexpr const char* STATUS = "notificationStatus";

    virtual void notifyUser(const std::string& code, const LocalNotification& notification) = 0;
};

// The device's local notifications as AmbrixNotificationModule uses them. A device may
// lack either half: the manager (nothing then when asked for one) or the notification
// objects.
class LocalNotificationExtension : public platform::Extension {
public:
    static constexpr const char* NAME = "extension.localnotifications";

    virtual bool hasNotifications() const = 0;
    virtual std::shared_ptr<LocalNotificationManager> createManager() = 0;
};

}  // namespace ambrix
