#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.hpp"

namespace pyrel {
class TextField;
}
namespace game {
class Game;
}

namespace app {

// Plays one round straight away, without the screens, for headless runs and end-to-end
// tests: once the asset stores are ready it selects the pack and mode, builds a round on
// the framework's root container and prints what the round reports ("round steps N",
// "round first step", "round over steps N timer T") on stdout.
class RoundDriver {
public:
    RoundDriver(std::string pack, std::string mode);
    ~RoundDriver();

    // Why that pack and mode cannot be played (the game's data has no such pack, or the
    // mode is none of the three), or nothing when they can.
    static std::optional<std::string> refusal(const std::string& pack, const std::string& mode);

private:
    void buildRound();

    std::string _pack;
    std::string _mode;
    platform::Subscription _storesReady;
    std::vector<platform::Subscription> _roundEvents;
    std::shared_ptr<pyrel::TextField> _clock;
    std::shared_ptr<game::Game> _round;
};

}  // namespace app
