#pragma once
#include <memory>

#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace ambrix {

class ShareExtension;

// The system share sheets. ini() finds the share-sheet extension and reads whether it is
// supported; without it the module stays unsupported for the run.
class AmbrixSocialModule : public platform::EventDispatcher, public platform::Singleton<AmbrixSocialModule> {
public:
    static constexpr const char* INI_ERROR =
        "AmbrixSocialModule::Error INI AmbrixSocialModule System. Exctension should be in PACKAGE";

    explicit AmbrixSocialModule(Token);
    ~AmbrixSocialModule() override;

    void ini();
    bool isSupported() const { return _bSupported; }

private:
    std::shared_ptr<ShareExtension> _extension;
    bool _bSupported = false;
};

}  // namespace ambrix
