#pragma once
#include <cstdint>

#include <nlohmann/json.hpp>

namespace game {

class GameStructure;

// The start values of a player record, given at every opening where the stored value is
// missing or unusable: a number that is not finite (or not a number), a flag that is not
// a flag, a nested record that is not a map. A stored 0 is a value the player reached
// and stays. Every pack of the configuration gets its mode entries; existing entries are
// never changed.
struct PlayerRecordStart {
    static void apply(nlohmann::json& record, const GameStructure& rules, bool debug, std::int64_t nowMs);
};

}  // namespace game
