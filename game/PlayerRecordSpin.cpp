/*
 * Settles a prize still kept in a record: reads it, adds it to the crystals within both limits and
 * removes it. Only the passed record changes; the result tells the caller whether it did.
 */
#include "game/PlayerRecordSpin.hpp"

#include <algorithm>
#include <string>

#include "framework/core/LogText.hpp"
#include "game/GameStore.hpp"
#include "game/PlayerRecordValues.hpp"
#include "game/forms/FartunePrizes.hpp"
#include "platform/loop/Runtime.hpp"

namespace game {

namespace {
// No sector pays more, so a larger kept value can only be damage.
constexpr double MOST_PRIZE = *std::max_element(FartunePrizes::PRIZES.begin(), FartunePrizes::PRIZES.end());

void trace(const std::string& line) { platform::Runtime::instance().trace().write(line); }
}  // namespace

bool PlayerRecordSpin::creditUnlanded(nlohmann::json& record) {
    auto kept = record.find(GameStore::SO_WHELL_PRIZE);
    if (kept == record.end()) return false;
    using Values = PlayerRecordValues;
    // A negative, non-finite or non-number value gives nothing here, while 0 passes and is
    // credited as 0.
    const auto prize = Values::count(record, GameStore::SO_WHELL_PRIZE);
    if (!prize) {
        const std::string held = kept->is_number() ? ambrix::logText(kept->get<double>()) : kept->type_name();
        trace(std::string("GameStore: ") + GameStore::SO_WHELL_PRIZE + " holds " + held + ", not a prize; dropped");
    } else {
        const double credited = Values::within(*prize, MOST_PRIZE);
        // Missing or unusable crystals count as 0. With 40 crystals and a credited 10 the record
        // ends at 50.
        const double crystals = Values::finiteNumber(record, GameStore::SO_CRYSTAL).value_or(0);
        record[GameStore::SO_CRYSTAL] = Values::within(crystals + credited, Values::MOST_CRYSTALS);
        trace("GameStore: a wheel spin ended before it stopped; its prize of " + ambrix::logText(credited) +
              " crystals is credited now");
    }
    // Erased on both paths, so the next opening finds no prize to pay a second time.
    record.erase(GameStore::SO_WHELL_PRIZE);
    return true;
}

}  // namespace game
