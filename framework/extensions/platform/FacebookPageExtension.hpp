#pragma once
#include "platform/extensions/Extensions.hpp"

namespace ambrix {

// The host page's Facebook functions behind AmbrixFaceBookWeb; the page calls join with
// the web connection's own work.
class FacebookPageExtension : public platform::Extension {
public:
    static constexpr const char* NAME = "extension.facebookpage";
};

}  // namespace ambrix
