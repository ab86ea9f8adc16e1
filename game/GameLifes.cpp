/*
 * Counts the player's lives and grants new ones as waiting periods run out. The stored count and
 * period start are the source of truth: synchronise rereads them, startPeriod grants what has
 * already fallen due and starts a one-second countdown for the rest, and tick grants the life when
 * that reaches zero. Spending or adding a life saves both values and synchronises again, so the
 * countdown and the text fields follow the store.
 */
#include "game/GameLifes.hpp"

#include <string>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "game/GameEngine.hpp"
#include "game/GameStore.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/TextField.hpp"

namespace game {

namespace {
constexpr double COUNTDOWN_INTERVAL_MS = 1000;

// Wall time, on the same scale as the stored period start it is compared with.
double nowMs() { return static_cast<double>(platform::Runtime::instance().clock().wallMs()); }

void setTexts(std::vector<std::weak_ptr<pyrel::TextField>>& fields, const std::string& text) {
    // Fields are held weakly, so destroyed ones must go before the loop locks each entry without a
    // null check.
    std::erase_if(fields, [](const std::weak_ptr<pyrel::TextField>& field) { return field.expired(); });
    for (const auto& field : fields) field.lock()->setText(text);
}
}  // namespace

GameLifes::GameLifes(Token)
    : _list(GameEngine::instance().getGameStructure()),
      _countdown(COUNTDOWN_INTERVAL_MS, 1, [this](double, double) { tick(); }) {
    auto& core = ambrix::AmbrixGameFramework::instance();
    // Nothing is counted in the background; on return synchronise works out the time that passed
    // from the stored start.
    _background = core.addEventListener(ambrix::FrameworkEvents::PYREL_DIACTIVATE,
                                        [this](const platform::Event&) { _countdown.stop(); });
    _foreground =
        core.addEventListener(ambrix::FrameworkEvents::PYREL_ACTIVE, [this](const platform::Event&) { synchronise(); });
    synchronise();
}

void GameLifes::synchronise() {
    _lifes = platform::toUnsignedCount(GameStore::instance().getLifes());
    _secondsLeft = 0;
    _periodLength = 0;
    _countdown.stop();
    if (_lifes < maximum()) startPeriod();
    updateFields();
}

// Periods that ended while nobody counted are made up one after another, each life at
// the moment its period ended, until one is still running or the lives are full.
void GameLifes::startPeriod() {
    auto& store = GameStore::instance();
    while (_lifes < maximum()) {
        double start = store.getLifesDate();
        double now = nowMs();
        // A start that is not before now, as after the clock was set back, counts as no time
        // passed, so the full period is waited.
        double elapsed = start < now ? platform::roundHalfUp((now - start) / 1000) : 0;
        std::uint32_t length = _list.periodSeconds(missing());
        if (elapsed < length) {
            _periodLength = length;
            _secondsLeft = length - static_cast<std::uint32_t>(elapsed);
            _countdown.setRepeate(_secondsLeft);
            _countdown.start();
            return;
        }
        // With three or more lives missing, periods of 600 s and 1500 s passed, lives are saved at
        // start + 600 s and start + 1200 s; the third period then runs with 300 s left.
        save(_lifes + 1, start + length * 1000.0);
    }
}

void GameLifes::tick() {
    if (_secondsLeft > 0) --_secondsLeft;
    updateTimeFields();
    if (_secondsLeft > 0) return;
    _countdown.stop();
    // The next period starts now. A count that is already full is saved unchanged.
    save(_lifes < maximum() ? _lifes + 1 : _lifes, nowMs());
    synchronise();
}

bool GameLifes::getOneLife() {
    if (_lifes == 0) return false;
    // With 400 s left of 600 s, the start is saved as 200 s ago, so spending a life keeps the
    // progress made. From full lives no period is running, and a new one starts now.
    double run = _periodLength > 0 ? (_periodLength - _secondsLeft) * 1000.0 : 0;
    save(_lifes - 1, nowMs() - run);
    synchronise();
    return true;
}

// The running period keeps its start, so a life given by a video costs no progress.
bool GameLifes::addOneLife() {
    if (_lifes >= maximum()) return false;
    save(_lifes + 1, GameStore::instance().getLifesDate());
    synchronise();
    return true;
}

double GameLifes::getDelayForAllLifes() const { return static_cast<double>(_list.secondsToRefill(missing())) * 1000; }

void GameLifes::save(std::uint32_t lifes, double periodStartMs) {
    _lifes = lifes;
    auto& store = GameStore::instance();
    store.setLifes(lifes);
    store.setLifesDate(periodStartMs);
}

void GameLifes::addTextFiledsToUpdate(const std::shared_ptr<pyrel::TextField>& lifesField,
                                      const std::shared_ptr<pyrel::TextField>& timeField) {
    _lifesFields.push_back(lifesField);
    _timeFields.push_back(timeField);
    updateFields();
}

void GameLifes::updateFields() {
    setTexts(_lifesFields, std::to_string(_lifes) + "/" + std::to_string(maximum()));
    updateTimeFields();
}

void GameLifes::updateTimeFields() {
    // A length of 0 means that no period is running, which blanks the time text when lives are
    // full.
    setTexts(_timeFields, _periodLength > 0
                              ? ambrix::AmbrixGameFrameworkAddons::instance().getTimeFormatMinures(_secondsLeft)
                              : std::string());
}

}  // namespace game
