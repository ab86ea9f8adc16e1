#include "game/GameStore.hpp"

#include <cmath>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/LogText.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "framework/media/AmbrixGameFrameworkSound.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/TextField.hpp"

namespace game {

namespace {

// The game's sound store.
constexpr const char* MEDIA_STORE = "depositary_media";
constexpr const char* SOUND_ADD_CRYSTALS = "AssetAddCrystals";
constexpr const char* SOUND_MINUS_CRYSTALS = "AssetMinusCrystals";
constexpr const char* SO_COINTS = "so_coints";

void playSound(const char* name) {
    auto media = ambrix::AmbrixGameFrameworkDepositaryManager::instance().getMedia(MEDIA_STORE, name);
    ambrix::AmbrixGameFramework::instance().sound().play(media);
}

// A value that counts as not set, so a start value takes its place.
bool unset(const nlohmann::json& value) {
    if (!value.is_number()) return true;
    double number = value.get<double>();
    return number == 0 || std::isnan(number);
}

// An unset counter takes its start value; one that holds something other than a number
// loses it, which is worth a line.
void startWith(nlohmann::json& counter, const char* key, double start) {
    if (!counter.is_null() && !counter.is_number()) {
        platform::Runtime::instance().trace().write(std::string("GameStore: ") + key + " holds " + counter.type_name() +
                                                    ", not number; using the default");
    }
    if (unset(counter)) counter = start;
}

}  // namespace

GameStore::GameStore(Token) : _so(ambrix::AmbrixGameFramework::instance().getAppProperty("id")) { open(); }

// The platform store keeps what it was last given; this is its write at the end.
GameStore::~GameStore() { write(); }

void GameStore::open() {
    const bool debug = ambrix::AmbrixGameFrameworkAddons::instance().debug();
    if (debug) {
        _so.remove(STORE_KEY);
        _so.flush();
    }
    if (auto stored = _so.get(STORE_KEY, platform::LocalStore::Kind::Object)) _record = std::move(*stored);

    startWith(_record[SO_CRYSTAL], SO_CRYSTAL, debug ? START_CRYSTALS_DEBUG : START_CRYSTALS);
    startWith(_record[SO_WHELL], SO_WHELL, 0);

    // The browser's store is written by the page; the app writes the opened record at once.
    if (ambrix::AmbrixGameFramework::instance().isNuvo()) write();
}

void GameStore::write() { _so.set(STORE_KEY, _record); }

double GameStore::number(const char* key) const {
    auto found = _record.find(key);
    if (found == _record.end() || !found->is_number()) return 0;
    return found->get<double>();
}

double GameStore::getCrystals() const { return number(SO_CRYSTAL); }

void GameStore::addCrystals(double delta) {
    _record[SO_CRYSTAL] = getCrystals() + delta;
    updateTextFields(CRYSTALS);
    playSound(delta > 0 ? SOUND_ADD_CRYSTALS : SOUND_MINUS_CRYSTALS);
}

std::uint32_t GameStore::getWheelOfFortune() const { return platform::roundToUnsigned(number(SO_WHELL)); }

void GameStore::setWheelOfFortune(double count) { _record[SO_WHELL] = platform::roundToUnsigned(count); }

void GameStore::addTextFieldToUpdate(const std::string& counter, const std::shared_ptr<pyrel::TextField>& field) {
    auto& list = _fields[counter];
    if (!field) return;
    list.push_back(field);
    updateTextFields(counter);
}

void GameStore::updateTextFields(const std::string& counter) {
    auto found = _fields.find(counter);
    if (found == _fields.end()) return;
    double count = counter == CRYSTALS ? getCrystals() : counter == COINTS ? number(SO_COINTS) : 0;
    std::string text = ambrix::logText(count);
    auto& list = found->second;
    std::erase_if(list, [](const std::weak_ptr<pyrel::TextField>& field) { return field.expired(); });
    for (const auto& field : list) field.lock()->setText(text);
}

}  // namespace game
