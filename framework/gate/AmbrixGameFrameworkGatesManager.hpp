#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/pyrel/DisplayObject.hpp"

namespace ambrix {

class AmbrixGameFrameworkAbstractGate;

// A transition "class": its static NAME and how to make one.
struct GateClass {
    std::string name;
    std::function<std::shared_ptr<AmbrixGameFrameworkAbstractGate>()> create;

    template <class Gate>
    static GateClass of() {
        return {Gate::NAME, [] { return std::make_shared<Gate>(); }};
    }
};

// Knows the transitions by name and runs one at a time on the gate layer, above every
// screen. It owns the running gate until the gate finishes, and lets go of it after the
// loop's pass, so a gate that finishes inside its own callback is never freed under it.
class AmbrixGameFrameworkGatesManager : public platform::Singleton<AmbrixGameFrameworkGatesManager> {
public:
    explicit AmbrixGameFrameworkGatesManager(Token);

    // A later class of the same NAME takes the place of the earlier one.
    void add(GateClass gate);

    std::shared_ptr<pyrel::DisplayObjectContainer> gateContainer() const { return _gateContainer.lock(); }
    void setGateContainer(const std::shared_ptr<pyrel::DisplayObjectContainer>& container) { _gateContainer = container; }

    // Whether a transition runs now: from an accepted start to "game_gate_finish".
    bool active() const { return _active; }
    // The running gate; none when idle.
    const std::shared_ptr<AmbrixGameFrameworkAbstractGate>& currentGate() const { return _current; }

    // Runs the gate of that name, or the instant default one when there is no such class,
    // it makes no gate or its animation throws before it has finished. Refused while a gate
    // runs.
    void start(const std::optional<std::string>& name = std::nullopt);

private:
    std::shared_ptr<AmbrixGameFrameworkAbstractGate> createGate(const std::optional<std::string>& name) const;
    static std::shared_ptr<AmbrixGameFrameworkAbstractGate> defaultGate();
    // Launches the gate as the current one; when it throws, takes it down and gives the error.
    std::optional<std::string> launch(const std::shared_ptr<AmbrixGameFrameworkAbstractGate>& gate);
    void handleFinish();

    std::map<std::string, GateClass> _gates;
    std::weak_ptr<pyrel::DisplayObjectContainer> _gateContainer;
    std::shared_ptr<AmbrixGameFrameworkAbstractGate> _current;
    platform::Subscription _finish;
    bool _active = false;
};

}  // namespace ambrix
