#pragma once
#include <cstdint>

#include "platform/extensions/Extensions.hpp"

namespace ambrix {

// The in-app billing extension behind AmbrixBillingModule: for now only its purchase-kind
// codes, which the module copies when it is made.
class BillingExtension : public platform::Extension {
public:
    static constexpr const char* NAME = "extension.billing";

    virtual std::uint32_t consumableKind() const = 0;
    virtual std::uint32_t autoRenewalKind() const = 0;
    virtual std::uint32_t permanentKind() const = 0;
};

}  // namespace ambrix
