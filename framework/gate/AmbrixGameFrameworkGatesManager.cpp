#include "framework/gate/AmbrixGameFrameworkGatesManager.hpp"

#include <exception>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/gate/AmbrixGameFrameworkAbstractGate.hpp"
#include "platform/loop/Runtime.hpp"

namespace ambrix {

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
    // Held here too: the base gate finishes, and is let go of, before launch returns.
    auto gate = createGate(name);
    _current = gate;
    gate->launch(gateContainer());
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
        core.log("Error create gate. Gate class '" + found->first +
                     "' is not extended form AmbrixGameFrameworkAbstractGate. Turn On Default Gate",
                 error);
    }
    auto fallback = std::make_shared<AmbrixGameFrameworkAbstractGate>();
    fallback->setName(AmbrixGameFrameworkAbstractGate::NAME);
    return fallback;
}

// Whatever gate sent it: the manager is idle again.
void AmbrixGameFrameworkGatesManager::handleFinish() {
    _active = false;
    if (_current) platform::Runtime::instance().releaseLater(std::move(_current));
    _current.reset();
}

}  // namespace ambrix
