#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Singletons.hpp"
#include "platform/pyrel/DisplayObject.hpp"

namespace ambrix {

class AmbrixGameFrameworkAbstractGate;

// A transition "class": its name and how to make one.
struct GateClass {
    std::string name;
    std::function<std::shared_ptr<AmbrixGameFrameworkAbstractGate>()> create;
};

// Keeps the registered transitions and the layer they are drawn in.
class AmbrixGameFrameworkGatesManager : public platform::Singleton<AmbrixGameFrameworkGatesManager> {
public:
    explicit AmbrixGameFrameworkGatesManager(Token) {}

    void registerGate(GateClass gate);
    bool isRegistered(const std::string& name) const { return _gates.count(name) != 0; }
    std::size_t registeredCount() const { return _gates.size(); }

    std::shared_ptr<pyrel::DisplayObjectContainer> gateContainer() const { return _gateContainer.lock(); }
    void setGateContainer(const std::shared_ptr<pyrel::DisplayObjectContainer>& container) { _gateContainer = container; }

    // Whether a transition runs now.
    bool active() const { return _active; }

private:
    std::map<std::string, GateClass> _gates;
    std::weak_ptr<pyrel::DisplayObjectContainer> _gateContainer;
    bool _active = false;
};

}  // namespace ambrix
