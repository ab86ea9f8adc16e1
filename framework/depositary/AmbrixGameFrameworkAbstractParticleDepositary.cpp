/*
 * Builds particle systems from one stored XML configuration and one shared texture. getParticle()
 * copies the stored document, writes overrides into the copy and constructs the system from it.
 * For auto-dispose it also puts a listener on the system's completion, and the store holds that
 * listener's subscription until a later auto-dispose request sweeps out the ended ones.
 */
#include "framework/depositary/AmbrixGameFrameworkAbstractParticleDepositary.hpp"

#include "framework/core/AmbrixTraceModule.hpp"
#include "platform/core/JsonText.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/Renderer.hpp"

namespace ambrix {

using pyrel::ParticleSystem;

namespace {

void logSystem(const std::string& line) { AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, line); }

// A string goes in without JSON quotes and a number as a double; other kinds, such as true or an
// array, go in as the text jsonText() gives.
void setValue(pugi::xml_attribute attribute, const nlohmann::json& value) {
    if (value.is_string()) {
        attribute.set_value(value.get<std::string>().c_str());
    } else if (value.is_number()) {
        attribute.set_value(value.get<double>());
    } else {
        attribute.set_value(platform::jsonText(value).c_str());
    }
}

// Sets each override into the first attribute of the root's element of its name; a name
// with no such element, or an element without attributes, changes nothing.
void apply(const nlohmann::json& overrides, pugi::xml_node root) {
    if (!overrides.is_object()) return;
    for (const auto& [key, value] : overrides.items()) {
        // For example, {"speed": 120} on a speed element with value="100" variance="5" gives
        // value="120" and leaves variance alone. Of several elements with one name, the first is
        // changed.
        if (pugi::xml_attribute first = root.child(key.c_str()).first_attribute()) setValue(first, value);
    }
}

}  // namespace

AmbrixGameFrameworkAbstractParticleDepositary::AmbrixGameFrameworkAbstractParticleDepositary(
    std::string name, const std::string& configuration, std::shared_ptr<const platform::Bitmap> texture,
    std::optional<Overrides> defaultOverrides)
    : _name(std::move(name)), _defaultOverrides(std::move(defaultOverrides)) {
    if (texture) _texture = pyrel::Texture::fromBitmap(*texture);
    if (!_configuration.load_string(configuration.c_str()))
        logSystem("Error: particle depositary '" + _name + "' configuration is not XML");
}

std::shared_ptr<ParticleSystem> AmbrixGameFrameworkAbstractParticleDepositary::getParticle(
    const std::optional<Overrides>& overrides, bool autoDispose) {
    pugi::xml_document copy;
    // Overrides are written into this copy, so one caller's values do not reach the next system.
    copy.reset(_configuration);
    // Given overrides replace the defaults as a whole, with no merging: an empty object gives the
    // plain configuration.
    if (const std::optional<Overrides>& chosen = overrides ? overrides : _defaultOverrides)
        apply(*chosen, copy.document_element());
    auto system = std::make_shared<ParticleSystem>(copy.document_element(), _texture);
    if (autoDispose) disposeOnComplete(system);
    return system;
}

void AmbrixGameFrameworkAbstractParticleDepositary::disposeOnComplete(const std::shared_ptr<ParticleSystem>& system) {
    std::erase_if(_autoDisposals, [](const auto& subscription) { return !subscription->active(); });
    auto subscription = std::make_shared<platform::Subscription>();
    // The listener holds weak handles only: a strong one to the system, kept by a listener on that
    // same system, would form a cycle and keep it alive.
    std::weak_ptr<platform::Subscription> listening = subscription;
    std::weak_ptr<ParticleSystem> target = system;
    *subscription = system->addEventListener(ParticleSystem::COMPLETE, [listening, target](const platform::Event&) {
        if (auto held = listening.lock()) held->remove();
        auto ended = target.lock();
        pyrel::Renderer* renderer = platform::Runtime::instance().renderer();
        // Without a renderer there is no clock to leave: the system is left as it is.
        if (!ended || renderer == nullptr) {
            logSystem(AUTOCOMPLETE_ERROR);
            return;
        }
        // ended is a strong handle for the whole teardown, so the system survives even if the
        // clock or its parent held the last other one.
        renderer->animationClock().remove(ended.get());
        ended->clear();
        ended->removeFromParent(true);
        ended->dispose();
    });
    _autoDisposals.push_back(std::move(subscription));
}

}  // namespace ambrix
