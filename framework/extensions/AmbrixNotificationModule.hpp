#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/extensions/platform/LocalNotificationExtension.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace ambrix {

// Raises the framework's two local notifications (new games, a newer version of this
// game) with texts from the modules' dictionary in its current language. It never decides
// when: the more-games module asks when the application leaves the foreground. Without
// the device's notification extension, or either of its halves, it only logs.
class AmbrixNotificationModule : public platform::Singleton<AmbrixNotificationModule> {
public:
    static constexpr const char* INI_ERROR = "Error INI Notification System. Exctension should be in PACKAGE";
    static constexpr const char* ACTION_LABEL = "Open";

    explicit AmbrixNotificationModule(Token);
    ~AmbrixNotificationModule();

    // Raises one notification of a known kind showing `count`; any other kind raises
    // nothing. The count comes back unchanged.
    std::uint32_t sendNotification(const std::string& kind, std::uint32_t count);

    // The last notification raised; nothing before the first.
    const std::optional<LocalNotification>& latest() const { return _latest; }

private:
    std::shared_ptr<LocalNotificationExtension> _extension;
    std::shared_ptr<LocalNotificationManager> _manager;
    std::optional<LocalNotification> _latest;
    std::vector<platform::Subscription> _subscriptions;
};

}  // namespace ambrix
