/*
 * Checks presence and kind before each read, so callers get an empty result instead of an
 * exception. The walk to a mode entry chains one lookup per level, and the first level that fails
 * makes the rest yield null.
 */
#include "game/PlayerRecordValues.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/GameStore.hpp"

namespace game {

namespace {
const nlohmann::json* member(const nlohmann::json* record, const std::string& key) {
    // Accepting null lets the calls be nested without a test between the steps.
    if (record == nullptr || !record->is_object()) return nullptr;
    auto found = record->find(key);
    return found != record->end() && found->is_object() ? &*found : nullptr;
}
}  // namespace

std::optional<double> PlayerRecordValues::finiteNumber(const nlohmann::json& record, const std::string& key) {
    if (!record.is_object()) return std::nullopt;
    auto found = record.find(key);
    if (found == record.end() || !found->is_number()) return std::nullopt;
    double value = found->get<double>();
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

std::optional<double> PlayerRecordValues::count(const nlohmann::json& record, const std::string& key) {
    auto value = finiteNumber(record, key);
    return value && *value >= 0 ? value : std::nullopt;
}

// `most` must not be below 0, as std::clamp requires. With a most of 10, 15 gives 10 and -3 gives
// 0.
double PlayerRecordValues::within(double value, double most) { return std::clamp(value, 0.0, most); }

const nlohmann::json* PlayerRecordValues::modeEntry(const nlohmann::json& record, const std::string& packId,
                                                    const std::string& modeId) {
    const nlohmann::json* pack = member(member(&record, GameStore::SO_PACK), packId);
    return member(member(pack, GameStore::SO_MODE), modeId);
}

nlohmann::json* PlayerRecordValues::modeEntry(nlohmann::json& record, const std::string& packId,
                                              const std::string& modeId) {
    // std::as_const picks the const overload; without it this function would call itself without
    // end. The cast only gives back the write access the caller already had.
    return const_cast<nlohmann::json*>(modeEntry(std::as_const(record), packId, modeId));
}

}  // namespace game
