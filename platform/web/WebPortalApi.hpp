#pragma once
#include <memory>
#include <string>

#include "platform/extensions/PortalApi.hpp"

namespace platform {

// The portal's API as the hosting page offers it: its classes are the page's global
// objects of those names, their constants the objects' own text and number fields.
// `ini` calls the API's `ini` with the canvas as the stage and first subscribes, through
// the API's `addEventListener`, to every event its event class names; the API's events
// reach this dispatcher on a later turn of the task queue.
class WebPortalApi final : public PortalApi {
public:
    std::shared_ptr<const PortalApiClass> getDefinition(const std::string& className) const override;
    [[nodiscard]] bool ini(const PortalIniArguments& arguments) override;
    [[nodiscard]] bool navigateTo(const std::string& linkId) override;

    // The API sent the event `type`.
    void portalEvent(const std::string& type);

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace platform
