#pragma once
#include "platform/extensions/Extensions.hpp"

namespace ambrix {

// The system share sheets as AmbrixSocialModule uses them.
class ShareExtension : public platform::Extension {
public:
    static constexpr const char* NAME = "extension.share";

    virtual bool isSupported() const = 0;
};

}  // namespace ambrix
