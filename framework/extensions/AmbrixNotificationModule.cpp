#include "framework/extensions/AmbrixNotificationModule.hpp"

#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/core/AmbrixGameFrameworkAddonsLocalisation.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/extensions/platform/MissingExtension.hpp"

namespace ambrix {
namespace {

namespace Events = AmbrixGameFrameworkAddonsEvents;

// Dictionary phrase numbers of a kind's title (also its ticker text) and body.
struct KindPhrases {
    const char* kind;
    int title;
    int body;
};
constexpr KindPhrases KIND_PHRASES[] = {
    {Events::NOTIFICATION_NEW_GAMES, 1, 2},
    {Events::NOTIFICATION_NEW_GAME_VERSION, 3, 4},
};

const KindPhrases* phrasesOf(const std::string& kind) {
    for (const KindPhrases& phrases : KIND_PHRASES) {
        if (kind == phrases.kind) return &phrases;
    }
    return nullptr;
}

void logSystem(const std::string& line) { AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, line); }

}  // namespace

AmbrixNotificationModule::AmbrixNotificationModule(Token)
    : _extension(platform::Extensions::instance().find<LocalNotificationExtension>(LocalNotificationExtension::NAME)) {
    if (!_extension || !_extension->hasNotifications()) {
        logSystem(_extension ? "Error: the local notifications cannot be built here"
                             : missingExtensionError(LocalNotificationExtension::NAME));
        logSystem(INI_ERROR);
    }
    if (!_extension) return;
    _manager = _extension->createManager();
    if (!_manager) return;
    // The tokens are members, so the listeners die with the module.
    _subscriptions.push_back(_manager->addEventListener(LocalNotificationManager::ACTION, [](const platform::Event& event) {
        logSystem(std::string("Notification action received. Type: ") + event.type);
    }));
    _subscriptions.push_back(_manager->addEventListener(
        LocalNotificationManager::STATUS, [](const platform::Event&) { logSystem("Notification status event received!"); }));
}

AmbrixNotificationModule::~AmbrixNotificationModule() = default;

std::uint32_t AmbrixNotificationModule::sendNotification(const std::string& kind, std::uint32_t count) {
    AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, "sendNotification", kind, count);
    // Both halves are needed: a notification to fill and a manager to raise it.
    if (!_extension || !_extension->hasNotifications() || !_manager) return count;
    const KindPhrases* phrases = phrasesOf(kind);
    if (phrases == nullptr) return count;

    const auto& dictionary = AmbrixGameFrameworkAddonsLocalisation::instance();
    LocalNotification notification;
    notification.title = dictionary.getTranslationById(phrases->title);
    notification.tickerText = notification.title;
    notification.body = dictionary.getTranslationById(phrases->body);
    notification.actionLabel = ACTION_LABEL;
    notification.alertPolicy = LocalNotification::AlertPolicy::EachNotification;
    notification.iconType = LocalNotification::IconType::Alert;
    notification.numberAnnotation = count;
    notification.cancelOnSelect = false;
    notification.hasAction = true;
    notification.ongoing = true;
    notification.playSound = true;
    notification.repeatAlertUntilAcknowledged = true;
    notification.vibrate = true;
    _manager->notifyUser(kind, notification);
    _latest = std::move(notification);
    return count;
}

}  // namespace ambrix
