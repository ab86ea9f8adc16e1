#include "framework/extensions/AmbrixSocialModule.hpp"

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/extensions/platform/MissingExtension.hpp"

namespace ambrix {

AmbrixSocialModule::AmbrixSocialModule(Token) {}
AmbrixSocialModule::~AmbrixSocialModule() = default;

void AmbrixSocialModule::ini() {
    _extension = platform::Extensions::instance().find<ShareExtension>(ShareExtension::NAME);
    if (!_extension) {
        AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, INI_ERROR,
                                          missingExtensionError(ShareExtension::NAME));
        return;
    }
    _bSupported = _extension->isSupported();
}

bool AmbrixSocialModule::sendFacebookMessage(const std::optional<std::string>& message,
                                             const std::optional<std::string>& link, Image image) {
    return share(ShareExtension::Service::Facebook, "social_facebook", message, link, image);
}

bool AmbrixSocialModule::sendTwitterMessage(const std::optional<std::string>& message,
                                            const std::optional<std::string>& link, Image image) {
    return share(ShareExtension::Service::Twitter, nullptr, message, link, image);
}

bool AmbrixSocialModule::sendWieboMessage(const std::optional<std::string>& message,
                                          const std::optional<std::string>& link, Image image) {
    return share(ShareExtension::Service::SinaWeibo, nullptr, message, link, image);
}

bool AmbrixSocialModule::share(ShareExtension::Service service, const char* analyticsAction,
                               const std::optional<std::string>& message, const std::optional<std::string>& link,
                               const Image& image) {
    if (!_bSupported) return false;
    Sheet& sheet = _sheets[static_cast<std::size_t>(service)];
    sheet.status.remove();
    sheet.view = _extension->createView(service);
    if (!sheet.view) return false;
    // The token lives in the module, so a late report never reaches a freed one.
    sheet.status = sheet.view->addEventListener(ShareView::STATUS, [this](const platform::Event&) { clearSheets(); });
    if (analyticsAction != nullptr) AmbrixGameFrameworkAddons::instance().trackEvent(analyticsAction);
    sheet.view->clear();
    if (link) sheet.view->addLink(*link);
    // This build's hub holds no application icon, so a share without an image has none.
    if (image) sheet.view->addImage(image);
    const bool taken = message && sheet.view->setMessage(*message);
    sheet.view->launch();
    return taken;
}

void AmbrixSocialModule::clearSheets() {
    for (Sheet& sheet : _sheets) {
        if (sheet.view) sheet.view->clear();
    }
}

}  // namespace ambrix
