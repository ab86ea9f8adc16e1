#include "framework/gate/AmbrixGameFrameworkGatesManager.hpp"

#include <exception>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/gate/AmbrixGameFrameworkAbstractGate.hpp"
#include "platform/loop/Runtime.hpp"

namespace ambrix {

namespace {

// A gate class whose gate could not be made or run.
void logNotAGate(const std::string& name, const std::string& error) {
    AmbrixGameFramework::instance().log("Error create gate. Gate class '" + name +
                                            "' is not extended form AmbrixGameFrameworkAbstractGate. Turn On Default Gate",
                                        error);
}

}  // namespace

AmbrixGameFrameworkGatesManager::AmbrixGameFrameworkGatesManager(Token) {
    _finish = AmbrixGameFramework::instance().addEventListener(FrameworkEvents::GATE_FINISH, [this](const platform::Event&) { handleFinish(); });
}

void AmbrixGameFrameworkGatesManager::add(GateClass gate) {
    AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, "Register gate", gate.name);
    std::string name = gate.name;
    _gates[name] = std::move(gate);
}

void AmbrixGameFrameworkGatesManager::start(const std::optional<std::string>& name) {
    if (_active) {
        AmbrixGameFramework::instance().log(
            "Warning start() gate. Can't start new gate becouse current gate is not finished");
        return;
    }
    _active = true;
    auto gate = createGate(name);
    const auto failure = launch(gate);
    if (!failure) return;
    logNotAGate(gate->name(), *failure);
    // A gate that failed after its finish has made the change already.
    if (!_active) return;
    // The instant gate makes the change. Should even that fail (a listener of its
    // announcements throws), the manager is freed all the same, or every later full screen
    // would be refused.
    if (const auto again = launch(defaultGate())) {
        AmbrixGameFramework::instance().log("Error default gate failed", *again);
        handleFinish();
    }
}

std::optional<std::string> AmbrixGameFrameworkGatesManager::launch(
    const std::shared_ptr<AmbrixGameFrameworkAbstractGate>& gate) {
    // Held here too: the base gate finishes, and is let go of, before launch returns.
    _current = gate;
    try {
        gate->launch(gateContainer());
        return std::nullopt;
    } catch (const std::exception& failure) {
        gate->abandon();
        return failure.what();
    }
}

std::shared_ptr<AmbrixGameFrameworkAbstractGate> AmbrixGameFrameworkGatesManager::createGate(
    const std::optional<std::string>& name) const {
    auto& core = AmbrixGameFramework::instance();
    const auto found = name ? _gates.find(*name) : _gates.end();
    if (found == _gates.end()) {
        core.log("Error create gate. Gate '" + name.value_or("null") + "' is not exist. Turn On Default Gate");
    } else {
        std::shared_ptr<AmbrixGameFrameworkAbstractGate> gate;
        std::string error = "the class made no gate";
        try {
            gate = found->second.create();
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        if (gate) {
            gate->setName(found->first);
            return gate;
        }
        logNotAGate(found->first, error);
    }
    return defaultGate();
}

std::shared_ptr<AmbrixGameFrameworkAbstractGate> AmbrixGameFrameworkGatesManager::defaultGate() {
    auto gate = std::make_shared<AmbrixGameFrameworkAbstractGate>();
    gate->setName(AmbrixGameFrameworkAbstractGate::NAME);
    return gate;
}

// Whatever gate sent it: the manager is idle again.
void AmbrixGameFrameworkGatesManager::handleFinish() {
    _active = false;
    if (_current) platform::Runtime::instance().releaseLater(std::move(_current));
    _current.reset();
}

}  // namespace ambrix
