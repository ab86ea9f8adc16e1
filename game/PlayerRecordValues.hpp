#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace game {

// Guarded reads of a player record, the device's or a server snapshot: a value of the
// wrong kind, a missing key or a record that is not a map reads as absent, never throws.
struct PlayerRecordValues {
    // The most coins, crystals and spins a record can hold: far above anything play can
    // reach (a round earns hundreds of coins, the largest pack 5000 crystals), so no
    // earned count is ever cut, and still exact as whole numbers; a stored count beyond
    // them can only be damage.
    static constexpr double MOST_COINTS = 1e12;
    static constexpr double MOST_CRYSTALS = 1e12;
    static constexpr double MOST_SPINS = 1e9;

    // The value under `key` when it is a finite number.
    static std::optional<double> finiteNumber(const nlohmann::json& record, const std::string& key);
    // The same, only when it is also not negative: what a count from outside may be.
    static std::optional<double> count(const nlohmann::json& record, const std::string& key);
    // `value` brought into 0..most.
    static double within(double value, double most);
    // The entry of a mode of a pack ("so_pack" / pack / "so_mode" / mode) when every step
    // is a map; nullptr otherwise.
    static const nlohmann::json* modeEntry(const nlohmann::json& record, const std::string& packId,
                                           const std::string& modeId);
    static nlohmann::json* modeEntry(nlohmann::json& record, const std::string& packId, const std::string& modeId);
};

}  // namespace game
