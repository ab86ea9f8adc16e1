/*
 * Holds the player's record as one JSON object in memory and passes its changes on to the
 * platform's local store. Setters edit the record and mark a write due at the end of the loop
 * pass; a pause, a flushed setProperty and destruction bring it forward. A separate changed flag
 * tells whether the game server is due a copy. Numbers are read through PlayerRecordValues, so a
 * missing or non-finite one counts as absent. A server snapshot is merged through the same
 * setters, which therefore also mark writes, report scores and refresh the bound text fields.
 */
#include "game/GameStore.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "framework/core/LogText.hpp"
#include "framework/extensions/IAmbrixFaceBookInterface.hpp"
#include "game/GameEngine.hpp"
#include "game/GameLeaderboards.hpp"
#include "game/GameSounds.hpp"
#include "game/GameStoreHooks.hpp"
#include "game/PlayerRecordSpin.hpp"
#include "game/PlayerRecordStart.hpp"
#include "game/PlayerRecordValues.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/TextField.hpp"

namespace game {

namespace {

// The store's sounds.
constexpr const char* SOUND_ADD_CRYSTALS = "AssetAddCrystals";
constexpr const char* SOUND_MINUS_CRYSTALS = "AssetMinusCrystals";
constexpr const char* SOUND_MINUS_GOLD = "AssetMinusGold";

void trace(const std::string& line) { platform::Runtime::instance().trace().write(line); }

const GameStructure& rules() { return GameEngine::instance().getGameStructure(); }

}  // namespace

GameStore::GameStore(Token)
    : _so(ambrix::AmbrixGameFramework::instance().getAppProperty("id"), platform::LocalStore::Writes::Behind),
      _write([this] { write(); }) {
    // Opening can mark a write, so it runs in the body, once `_write` has been built. The
    // subscription follows, so its handler finds an opened record.
    open();
    _background = ambrix::AmbrixGameFramework::instance().addEventListener(
        ambrix::FrameworkEvents::PYREL_DIACTIVATE, [this](const platform::Event&) { writeNow(); });
}

// The last state goes to disk when the store goes away, at the application's end.
GameStore::~GameStore() {
    // Called directly and not through `_write`, so the record is handed over whether or not a
    // write was pending.
    write();
    _so.flush();
}

void GameStore::open() {
    const bool debug = ambrix::AmbrixGameFrameworkAddons::instance().debug();
    // A debug run drops the stored record before the read below, so it begins with the start
    // values applied to an empty object.
    if (debug) {
        _so.remove(STORE_KEY);
        _so.flush();
    }
    if (auto stored = _so.get(STORE_KEY, platform::LocalStore::Kind::Object)) _record = std::move(*stored);
    PlayerRecordStart::apply(_record, rules(), debug, platform::Runtime::instance().clock().wallMs());
    // A prize key still in the record belongs to a spin that neither stopped nor closed. When it
    // is credited the record has changed, so a write is marked.
    if (PlayerRecordSpin::creditUnlanded(_record)) touched();

    // The browser's store is written by the page; the app writes the opened record at once.
    if (ambrix::AmbrixGameFramework::instance().isNuvo()) write();
}

void GameStore::write() { _so.set(STORE_KEY, _record); }

void GameStore::writeNow() {
    // The first call hands a pending record to the platform store, the second brings that to disk.
    // In the other order the sync would miss the changes of the current pass.
    _write.flush();
    _so.flush();
}

std::optional<nlohmann::json> GameStore::getProperty(const std::string& key, const nlohmann::json* snapshot) const {
    const nlohmann::json& record = snapshot != nullptr ? *snapshot : _record;
    if (!record.is_object()) {
        trace("erro getProperty " + key);
        return std::nullopt;
    }
    auto found = record.find(key);
    // A missing key is an ordinary result and leaves no trace line, unlike a record that is not an
    // object.
    if (found == record.end()) return std::nullopt;
    return *found;
}

void GameStore::setProperty(const std::string& key, nlohmann::json value, bool flush) {
    _record[key] = std::move(value);
    // Marks the record as due for the game server; touched() alone covers just the local write.
    _changed = true;
    touched();
    if (!flush) return;
    // A write asked for at once is one the caller acts on (a paid credit, before the
    // purchase is consumed): written as both generations of the store, so a fallback to
    // the previous one still has it.
    _write.flush();
    _so.flushBothGenerations();
}

double GameStore::number(const char* key, const nlohmann::json* snapshot) const {
    return PlayerRecordValues::finiteNumber(snapshot != nullptr ? *snapshot : _record, key).value_or(0);
}

// A count that is not finite would not survive the JSON text of the store: refused.
bool GameStore::setCounter(const char* key, const char* counter, double value) {
    if (!std::isfinite(value)) {
        trace(std::string("GameStore: ") + key + " cannot be set to " + ambrix::logText(value));
        return false;
    }
    // Stored before the refresh, which reads the count back from the record.
    setProperty(key, value);
    updateTextFields(counter);
    return true;
}

double GameStore::getCoints(const nlohmann::json* snapshot) const { return number(SO_COINTS, snapshot); }
void GameStore::setCoints(double value) { setCounter(SO_COINTS, COINTS, value); }
void GameStore::addCoints(double delta) {
    // The sound waits for the count to be accepted. A gain of coints is silent, unlike a gain of
    // crystals.
    if (setCounter(SO_COINTS, COINTS, getCoints() + delta) && delta < 0) playGameSound(SOUND_MINUS_GOLD);
}

double GameStore::getCrystals(const nlohmann::json* snapshot) const { return number(SO_CRYSTAL, snapshot); }
void GameStore::setCrystals(double value) { setCounter(SO_CRYSTAL, CRYSTALS, value); }
void GameStore::addCrystals(double delta) {
    if (setCounter(SO_CRYSTAL, CRYSTALS, getCrystals() + delta))
        playGameSound(delta > 0 ? SOUND_ADD_CRYSTALS : SOUND_MINUS_CRYSTALS);
}

double GameStore::getScore(const std::string& packId, const std::string& modeId) const {
    return getScoreByData(packId, modeId, _record);
}

double GameStore::getScoreByData(const std::string& packId, const std::string& modeId,
                                 const nlohmann::json& snapshot) const {
    const nlohmann::json* entry = PlayerRecordValues::modeEntry(snapshot, packId, modeId);
    if (entry == nullptr) {
        trace("GameStore: no score of " + packId + ":" + modeId);
        return 0;
    }
    return PlayerRecordValues::finiteNumber(*entry, SO_SCORE).value_or(0);
}

void GameStore::setScore(const std::string& packId, const std::string& modeId, double score) {
    nlohmann::json* entry = PlayerRecordValues::modeEntry(_record, packId, modeId);
    if (entry == nullptr || !std::isfinite(score)) {
        trace("GameStore: cannot set the score of " + packId + ":" + modeId + " to " + ambrix::logText(score));
        return;
    }
    // With a best of 300, a score of 250 leaves the record alone and still reports 300 to the
    // hooks; a score of 420 is stored and goes to the leaderboards as well.
    double best = PlayerRecordValues::finiteNumber(*entry, SO_SCORE).value_or(0);
    bool isNewBest = best < score;
    if (isNewBest) {
        (*entry)[SO_SCORE] = score;
        touched();
    }
    reportScore(packId, modeId, std::max(best, score), isNewBest);
}

// The reports reach other modules; whatever they throw stops at this line.
void GameStore::reportScore(const std::string& packId, const std::string& modeId, double best, bool isNewBest) {
    try {
        if (isNewBest) {
            GameLeaderboards::instance().submit(packId, modeId, best);
            // setScore stores the new best before reporting, so the total summed here already
            // includes it.
            GameLeaderboards::instance().submitByID(GameLeaderboards::TOP_SCORE, getTotalScore());
        }
        if (_hooks) _hooks->setPlayerScore(packId, modeId, best);
    } catch (const std::exception& error) {
        trace(std::string("GameStore: score report failed: ") + error.what());
    }
}

double GameStore::getTotalScore() const {
    double total = 0;
    // Walks the packs of the game's rules, not those in the record, so a score kept for a pack the
    // rules lack is left out. A mode without an entry adds 0 and a trace line.
    for (const auto& pack : rules().packs())
        for (const char* modeId : MODES) total += getScore(pack.first, modeId);
    return total;
}

bool GameStore::isModeLocked(const std::string& packId, const std::string& modeId, const nlohmann::json* snapshot) const {
    const nlohmann::json* entry = PlayerRecordValues::modeEntry(snapshot != nullptr ? *snapshot : _record, packId, modeId);
    if (entry == nullptr) {
        trace("GameStore: no lock of " + packId + ":" + modeId);
        return true;
    }
    auto locked = entry->find(SO_LOCKED);
    // Locked is the default: a missing or non-boolean flag reads as locked, and only an explicit
    // false opens the mode.
    return locked == entry->end() || !locked->is_boolean() || locked->get<bool>();
}

void GameStore::unlockedMode(const std::string& packId, const std::string& modeId) {
    nlohmann::json* entry = PlayerRecordValues::modeEntry(_record, packId, modeId);
    if (entry == nullptr) {
        trace("GameStore: cannot unlock " + packId + ":" + modeId);
        return;
    }
    (*entry)[SO_LOCKED] = false;
    // The nested entry was edited in place, past setProperty, so both marks are set by hand.
    _changed = true;
    touched();
}

double GameStore::getLifes() const { return number(SO_LIFES); }
void GameStore::setLifes(double value) { setProperty(SO_LIFES, value); }
double GameStore::getLifesDate() const {
    auto date = PlayerRecordValues::finiteNumber(_record, SO_LIFES_DATE);
    return date ? *date : static_cast<double>(platform::Runtime::instance().clock().wallMs());
}
void GameStore::setLifesDate(double value) { setProperty(SO_LIFES_DATE, value); }
double GameStore::getBonusLastData() const { return number(SO_LAST_BONUS_DATA); }
void GameStore::setBonusLastData(double value) { setProperty(SO_LAST_BONUS_DATA, value); }

std::uint32_t GameStore::getWheelOfFortune() const { return platform::roundToUnsigned(number(SO_WHELL)); }
void GameStore::setWheelOfFortune(double count) { setProperty(SO_WHELL, platform::roundToUnsigned(count)); }

// Leaves the changed flag as it was: the prize by itself does not make the record due for the
// server.
void GameStore::keepSpinPrize(double prize) {
    _record[SO_WHELL_PRIZE] = prize;
    touched();
}

void GameStore::dropSpinPrize() {
    // erase returns the number of keys removed, so a second drop finds nothing and marks no write.
    if (_record.erase(SO_WHELL_PRIZE) > 0) touched();
}

void GameStore::addTextFieldToUpdate(const std::string& counter, const std::shared_ptr<pyrel::TextField>& field) {
    auto& list = _fields[counter];
    if (!field) return;
    list.push_back(field);
    updateTextFields(counter);
}

void GameStore::updateTextFields(const std::string& counter) {
    auto found = _fields.find(counter);
    if (found == _fields.end()) return;
    // A name other than the two counters shows 0.
    double count = counter == CRYSTALS ? getCrystals() : counter == COINTS ? getCoints() : 0;
    std::string text = ambrix::logText(count);
    auto& list = found->second;
    // Expired entries go first, because the loop below uses the result of lock() without testing
    // it.
    std::erase_if(list, [](const std::weak_ptr<pyrel::TextField>& field) { return field.expired(); });
    for (const auto& field : list) field.lock()->setText(text);
}

void GameStore::checkSave() {
    auto& hub = ambrix::AmbrixGameFrameworkAddons::instance();
    if (_hooks && hub.isBrowser() && hub.facebook().isSupport()) _hooks->save();
}

std::optional<nlohmann::json> GameStore::snapshotOf(const nlohmann::json& serverResult) const {
    auto id = _hooks ? _hooks->playerId() : std::nullopt;
    if (!id || !serverResult.is_object()) return std::nullopt;
    auto entry = serverResult.find(*id);
    // A player the server holds no record for gives an empty object, not a failure. The merge then
    // leaves scores, locks and balances as they are and still sets the restored flag.
    if (entry == serverResult.end() || entry->is_null()) return nlohmann::json::object();
    // The saved record may arrive as JSON text inside the answer. The parse is told not to throw;
    // malformed text gives a discarded value, which the object test below turns away.
    nlohmann::json snapshot =
        entry->is_string() ? nlohmann::json::parse(entry->get<std::string>(), nullptr, false) : *entry;
    if (!snapshot.is_object()) return std::nullopt;
    return snapshot;
}

void GameStore::restore(const nlohmann::json& serverResult, double bonus) {
    auto snapshot = snapshotOf(serverResult);
    if (!snapshot) {
        trace("GameStore. can't restore");
        return;
    }
    // A non-finite bonus counts as 0, since it would otherwise spoil the crystal sum in merge.
    merge(*snapshot, std::isfinite(bonus) ? bonus : 0);
}

// Only finite counts of at least 0 are taken from the server; anything else is absent.
// Lives, dates, spins, flags and the rating always stay the device's.
void GameStore::merge(const nlohmann::json& snapshot, double bonus) {
    using Values = PlayerRecordValues;
    for (const auto& pack : rules().packs()) {
        const std::string& packId = pack.first;
        for (const char* modeId : MODES) {
            const nlohmann::json* entry = Values::modeEntry(snapshot, packId, modeId);
            double remote = entry != nullptr ? Values::count(*entry, SO_SCORE).value_or(0) : 0;
            // Tested before the call because setScore reports even a score that is no new best; an
            // equal or lower remote score thus causes no report.
            if (remote > getScore(packId, modeId)) setScore(packId, modeId, remote);
            if (entry != nullptr && isModeLocked(packId, modeId)) {
                auto locked = entry->find(SO_LOCKED);
                // An entry without a lock flag opens the mode here. The merge can open modes but
                // does not lock one that is open on the device.
                if (locked == entry->end() || *locked == false) unlockedMode(packId, modeId);
            }
        }
        const std::string crushed = COL_PREFIX + packId;
        auto remote = Values::count(snapshot, crushed);
        auto local = Values::finiteNumber(_record, crushed);
        // The larger total wins, and a device without a number takes the server's: 120 against a
        // local 80 stores 120, while 60 changes nothing.
        if (remote && (!local || *remote > *local)) setProperty(crushed, *remote);
    }
    // The local crystals already contain the bonus, so it is added to the server's count before
    // comparing. With 50 on the server, a bonus of 20 and 60 on the device, 70 exceeds 60 and is
    // set, within the upper limit. Comparing the bare 50 would keep 60.
    if (auto crystals = Values::count(snapshot, SO_CRYSTAL); crystals && *crystals + bonus > getCrystals())
        setCrystals(Values::within(*crystals + bonus, Values::MOST_CRYSTALS));
    if (auto coints = Values::count(snapshot, SO_COINTS); coints && *coints > getCoints())
        setCoints(Values::within(*coints, Values::MOST_COINTS));
    for (const auto& counter : _fields) updateTextFields(counter.first);
    // Set through setProperty, so a finished merge marks the record changed and due for a local
    // write even when no value moved.
    setProperty(SO_FB_RESTORED, true);
}

}  // namespace game
