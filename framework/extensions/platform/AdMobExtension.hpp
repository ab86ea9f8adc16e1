#pragma once
#include "platform/extensions/Extensions.hpp"

namespace ambrix {

// The second AdMob extension, behind AmbrixAdMobModule.
class AdMobExtension : public platform::Extension {
public:
    static constexpr const char* NAME = "extension.admob";

    virtual bool isSupported() const = 0;
};

}  // namespace ambrix
