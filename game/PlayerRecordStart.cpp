/*
 * Completes and repairs a player record in place, key by key. The helpers for numbers, flags,
 * counts and nested maps leave a usable value alone and otherwise write the start value. Running
 * it again with the same rules changes nothing more, so it can be applied at every opening.
 */
#include "game/PlayerRecordStart.hpp"

#include <string>

#include "framework/core/LogText.hpp"
#include "game/GameStore.hpp"
#include "game/LifeList.hpp"
#include "game/PlayerRecordValues.hpp"
#include "game/games/structure/GameStructure.hpp"
#include "platform/loop/Runtime.hpp"

namespace game {

namespace {

constexpr double START_COINTS = 1000;
constexpr double START_COINTS_DEBUG = 10000;
constexpr double START_CRYSTALS = 100;
constexpr double START_CRYSTALS_DEBUG = 1000;

// A value of another kind is lost to the start value, which is worth a line.
void replaced(const nlohmann::json& value, const char* key, const char* kind) {
    // The callers fetch the value with operator[], which creates a missing key as null; null
    // therefore means nothing was lost and gets no line.
    if (value.is_null()) return;
    platform::Runtime::instance().trace().write(std::string("GameStore: ") + key + " holds " + value.type_name() +
                                                ", not " + kind + "; using the default");
}

void startNumber(nlohmann::json& record, const char* key, double start) {
    if (PlayerRecordValues::finiteNumber(record, key)) return;
    auto& value = record[key];
    replaced(value, key, "number");
    value = start;
}

void startFlag(nlohmann::json& record, const char* key) {
    auto& value = record[key];
    if (value.is_boolean()) return;
    replaced(value, key, "boolean");
    value = false;
}

// A count out of its range is brought back into it, which is worth a line too.
void startCount(nlohmann::json& record, const char* key, double start, double most) {
    // Has to come first: it leaves a finite number under the key, while get<double>() below would
    // throw on a string or a map.
    startNumber(record, key, start);
    auto& value = record[key];
    const double stored = value.get<double>();
    // With a most of 1e12, a stored -5 becomes 0 and 2e12 becomes 1e12; 1000 comes back equal and
    // is neither logged nor written.
    const double kept = PlayerRecordValues::within(stored, most);
    if (kept == stored) return;
    platform::Runtime::instance().trace().write(std::string("GameStore: ") + key + " holds " + ambrix::logText(stored) +
                                                ", out of 0 to " + ambrix::logText(most) + "; using " +
                                                ambrix::logText(kept));
    value = kept;
}

// Returns a reference into the record, so calls can be nested to go one level deeper each time. A
// value of another kind is replaced by an empty map without a line.
nlohmann::json& startMap(nlohmann::json& record, const std::string& key) {
    auto& value = record[key];
    if (!value.is_object()) value = nlohmann::json::object();
    return value;
}

void startPacks(nlohmann::json& record, const GameStructure& rules) {
    auto& packs = startMap(record, GameStore::SO_PACK);
    for (const auto& [packId, pack] : rules.packs()) {
        auto& modes = startMap(startMap(packs, packId), GameStore::SO_MODE);
        for (const char* modeId : GameStore::MODES) {
            auto& mode = modes[modeId];
            if (mode.is_object()) continue;
            // A new entry is locked exactly when its mode has a price: cost 0 gives false, cost
            // 500 gives true.
            mode = {{GameStore::SO_SCORE, 0}, {GameStore::SO_LOCKED, pack->getMode(modeId).cost() != 0}};
        }
    }
}

}  // namespace

void PlayerRecordStart::apply(nlohmann::json& record, const GameStructure& rules, bool debug, std::int64_t nowMs) {
    // operator[] with a text key throws on an array, a string or a number, so the record must be a
    // map before the helpers run.
    if (!record.is_object()) record = nlohmann::json::object();
    using Values = PlayerRecordValues;
    startCount(record, GameStore::SO_COINTS, debug ? START_COINTS_DEBUG : START_COINTS, Values::MOST_COINTS);
    startCount(record, GameStore::SO_CRYSTAL, debug ? START_CRYSTALS_DEBUG : START_CRYSTALS, Values::MOST_CRYSTALS);
    startNumber(record, GameStore::SO_LAST_BONUS_DATA, 0);
    startNumber(record, GameStore::SO_RATING, 0);
    startCount(record, GameStore::SO_WHELL, 0, Values::MOST_SPINS);
    startFlag(record, GameStore::SO_FB_LIKE);
    startFlag(record, GameStore::SO_FB_SHARE);
    // The list's length is both the start value and the limit: with 5 entries a new record gets 5
    // lives and a stored 7 is cut to 5. An empty list gives 0.
    const double mostLifes = LifeList(rules).maximum();
    startCount(record, GameStore::SO_LIFES, mostLifes, mostLifes);
    startNumber(record, GameStore::SO_LIFES_DATE, static_cast<double>(nowMs));
    startPacks(record, rules);
}

}  // namespace game
