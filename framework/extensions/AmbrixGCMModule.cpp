/*
 * Registers the device for push messages through the push extension and keeps the current
 * registration id. init creates the push object, subscribes to its events and only then asks for
 * registration; the id arrives later through handlerRegistered, and handlerLost clears it.
 * Exceptions from the extension are caught and traced, so they do not reach the caller.
 */
#include "framework/extensions/AmbrixGCMModule.hpp"

#include <exception>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/extensions/platform/MissingExtension.hpp"
#include "framework/extensions/platform/PushExtension.hpp"
#include "platform/loop/Runtime.hpp"

namespace ambrix {

namespace {

// An event without a text payload reads as an empty text.
std::string payloadOf(const platform::Event& event) {
    auto text = event.record().get<std::string>(PushExtension::PAYLOAD);
    return text ? *text : std::string();
}

}  // namespace

AmbrixGCMModule::AmbrixGCMModule(Token) {}
AmbrixGCMModule::~AmbrixGCMModule() = default;

void AmbrixGCMModule::init(const std::string& androidSenderId, const std::string& iosSenderId,
                           RegistrationHandler handler) {
    _handler = std::move(handler);
    auto& trace = platform::Runtime::instance().trace();
    _extension = platform::Extensions::instance().find<PushExtension>(PushExtension::NAME);
    if (!_extension) {
        trace.write(std::string(INIT_ERROR) + " " + missingExtensionError(PushExtension::NAME));
        return;
    }
    try {
        _extension->setTestEnvironment(false);
        _extension->create(androidSenderId, iosSenderId);
        // Set only once create has returned, so an exception from create leaves the module
        // unsupported. One from a later step is traced, but the module stays supported.
        _created = true;
        // Listening starts before registerForPush, so no answer to it can be missed.
        listen();
        // This id is only logged; getRegId stays empty until a registration event arrives.
        auto regId = _extension->registrationId();
        debugLine("regId = ", regId ? *regId : "null");
        _extension->registerForPush();
    } catch (const std::exception& error) {
        trace.write(std::string(INIT_ERROR) + " " + error.what());
    }
}

void AmbrixGCMModule::clearBadge() {
    if (!_created) return;
    try {
        _extension->setBadgeNumber(0);
    } catch (const std::exception& error) {
        platform::Runtime::instance().trace().write(std::string(INIT_ERROR) + " " + error.what());
    }
}

// The module lives as long as the application; the subscriptions it holds die with it.
void AmbrixGCMModule::listen() {
    // Dropping the old subscriptions first keeps a repeated init from handling each event twice.
    _subscriptions.clear();
    _subscriptions.push_back(_extension->addEventListener(
        PushExtension::REGISTERED, [this](const platform::Event& event) { handlerRegistered(payloadOf(event)); }));
    _subscriptions.push_back(_extension->addEventListener(PushExtension::UNREGISTERED, [this](const platform::Event& event) {
        handlerLost("onUnregistered: ", payloadOf(event));
    }));
    _subscriptions.push_back(_extension->addEventListener(
        PushExtension::ERROR, [this](const platform::Event& event) { handlerLost("onError: ", payloadOf(event)); }));
    _subscriptions.push_back(_extension->addEventListener(
        PushExtension::MESSAGE, [](const platform::Event& event) { debugLine("onMessage: ", payloadOf(event)); }));
}

void AmbrixGCMModule::handlerRegistered(const std::string& regId) {
    // Stored before the handler runs, so a handler that calls getRegId already sees the new id.
    _currentRegId = regId;
    debugLine("onRegistered: ", regId);
    if (_handler) _handler(regId);
}

void AmbrixGCMModule::handlerLost(const char* what, const std::string& payload) {
    // The registration handler is not told about the loss; callers notice it through getRegId.
    _currentRegId.reset();
    debugLine(what, payload);
}

// A registration id addresses the device and a payload may be personal: release builds
// write only what happened.
void AmbrixGCMModule::debugLine(const std::string& line, const std::string& privateText) {
    // The flag is read for each line, so switching it takes effect at once.
    bool debug = AmbrixGameFrameworkAddons::instance().debug();
    platform::Runtime::instance().trace().write(line + (debug ? privateText : std::string("<hidden>")));
}

}  // namespace ambrix
