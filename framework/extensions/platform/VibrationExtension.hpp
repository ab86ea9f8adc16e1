#pragma once
#include <cstdint>

#include "platform/extensions/Extensions.hpp"

namespace ambrix {

// The device's vibrator as AmbrixVibrationModule uses it.
class VibrationExtension : public platform::Extension {
public:
    static constexpr const char* NAME = "extension.vibration";

    virtual bool isSupported() const = 0;
    virtual void vibrate(std::uint32_t milliseconds) = 0;
};

}  // namespace ambrix
