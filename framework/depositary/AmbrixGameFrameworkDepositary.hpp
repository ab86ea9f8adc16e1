#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.hpp"

namespace ambrix {

// What every asset store has in common for the manager's loading queue: its kind, its
// name, and whether it has finished loading ("complete" is sent when it does).
class AmbrixGameFrameworkDepositary : public platform::EventDispatcher {
public:
    enum class Kind { Atlas, Media, Particle, Other };
    static constexpr const char* COMPLETE = "complete";

    ~AmbrixGameFrameworkDepositary() override = default;
    virtual Kind kind() const = 0;
    virtual const std::string& name() const = 0;
    virtual bool completed() const = 0;
};

// A store "class": what the game hands to the core, constructed when its turn comes.
struct DepositaryClass {
    std::string name;
    std::function<std::shared_ptr<AmbrixGameFrameworkDepositary>()> create;
};

}  // namespace ambrix
