#pragma once
#include <cstdint>
#include <string>

#include "platform/extensions/Extensions.hpp"

namespace ambrix {

// Raises a local notification of a kind ("notifications_new_games",
// "notifications_new_game_version") showing a count.
class LocalNotificationExtension : public platform::Extension {
public:
    static constexpr const char* NAME = "extension.localnotifications";

    virtual void sendNotification(const std::string& kind, std::uint32_t count) = 0;
};

}  // namespace ambrix
