#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "framework/extensions/platform/ShareExtension.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace ambrix {

// The system share sheets for Facebook, Twitter and Sina Weibo. ini() finds the
// share-sheet extension and reads whether it is supported; without it the module stays
// unsupported for the run and shares nothing. Each service keeps its latest sheet until
// its next share; a status report of any sheet clears them all.
class AmbrixSocialModule : public platform::EventDispatcher, public platform::Singleton<AmbrixSocialModule> {
public:
    static constexpr const char* INI_ERROR =
        "AmbrixSocialModule::Error INI AmbrixSocialModule System. Exctension should be in PACKAGE";

    using Image = std::shared_ptr<const native::BitmapData>;

    explicit AmbrixSocialModule(Token);
    ~AmbrixSocialModule() override;

    void ini();
    bool isSupported() const { return _bSupported; }

    // Each opens its service's sheet; true when a message was given and taken.
    bool sendFacebookMessage(const std::optional<std::string>& message, const std::optional<std::string>& link = std::nullopt,
                             Image image = nullptr);
    bool sendTwitterMessage(const std::optional<std::string>& message, const std::optional<std::string>& link = std::nullopt,
                            Image image = nullptr);
    bool sendWieboMessage(const std::optional<std::string>& message, const std::optional<std::string>& link = std::nullopt,
                          Image image = nullptr);

private:
    struct Sheet {
        std::shared_ptr<ShareView> view;
        platform::Subscription status;
    };

    bool share(ShareExtension::Service service, const char* analyticsAction, const std::optional<std::string>& message,
               const std::optional<std::string>& link, const Image& image);
    void clearSheets();

    std::shared_ptr<ShareExtension> _extension;
    bool _bSupported = false;
    std::array<Sheet, 3> _sheets;  // by service
};

}  // namespace ambrix
