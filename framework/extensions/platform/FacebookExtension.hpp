#pragma once
#include "platform/extensions/Extensions.hpp"

namespace ambrix {

// The Facebook extension behind AmbrixFaceBookMobile; starting it, the Graph facade and
// the login manager join with the mobile connection's own work.
class FacebookExtension : public platform::Extension {
public:
    static constexpr const char* NAME = "extension.facebook";
};

}  // namespace ambrix
