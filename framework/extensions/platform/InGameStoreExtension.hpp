#pragma once
#include <memory>

#include "framework/extensions/platform/InGameProductStore.hpp"
#include "platform/extensions/Extensions.hpp"

namespace ambrix {

// The App Store product-store extension behind AmbrixVextoInGameStoreModule.
class InGameStoreExtension : public platform::Extension {
public:
    static constexpr const char* NAME = "extension.ingamestore";

    // The platform offers the product store at all.
    virtual bool isSupported() const = 0;
    virtual std::shared_ptr<InGameProductStore> createStore() = 0;
};

}  // namespace ambrix
