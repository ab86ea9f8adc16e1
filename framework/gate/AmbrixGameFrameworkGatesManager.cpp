#include "framework/gate/AmbrixGameFrameworkGatesManager.hpp"

#include "framework/core/AmbrixTraceModule.hpp"

namespace ambrix {

void AmbrixGameFrameworkGatesManager::registerGate(GateClass gate) {
    AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, "Register gate", gate.name);
    std::string name = gate.name;
    _gates[name] = std::move(gate);
}

}  // namespace ambrix
