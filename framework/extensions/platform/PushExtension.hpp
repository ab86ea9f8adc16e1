#pragma once
#include "platform/extensions/Extensions.hpp"

namespace ambrix {

// The push-messaging extension behind AmbrixGCMModule; registration joins with the
// module's push work.
class PushExtension : public platform::Extension {
public:
    static constexpr const char* NAME = "extension.push";
};

}  // namespace ambrix
