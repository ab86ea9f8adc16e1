#pragma once
#include <cstdint>
#include <memory>

#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace ambrix {

class VibrationExtension;

// Vibrates the device when its vibration extension is present and supported; otherwise
// does nothing. The extension is looked up once, when the module is made.
class AmbrixVibrationModule : public platform::EventDispatcher, public platform::Singleton<AmbrixVibrationModule> {
public:
    explicit AmbrixVibrationModule(Token);
    ~AmbrixVibrationModule() override;

    bool isSupport() const;
    void vibtate(std::uint32_t milliseconds = 500);

private:
    std::shared_ptr<VibrationExtension> _extension;
};

}  // namespace ambrix
