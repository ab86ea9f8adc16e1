#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Singletons.hpp"
#include "platform/store/LocalStore.hpp"

namespace pyrel {
class TextField;
}

namespace game {

// The player's record: one JSON object kept under "so_store" in the platform store named
// by the application id, exactly as the descriptor writes it. It is read and written in
// memory; the store is written when the record is opened and when the store goes away
// (the end of the application). Counters on screen are text fields bound by name and
// refreshed on every change; a field that has gone is dropped from its list.
// Invariant: `_record` is always a JSON object.
class GameStore : public platform::Singleton<GameStore> {
public:
    // Counter names of the bound text fields.
    static constexpr const char* COINTS = "coint";
    static constexpr const char* CRYSTALS = "crystals";
    // Keys: the record in the platform store, and fields of the record.
    static constexpr const char* STORE_KEY = "so_store";
    static constexpr const char* SO_CRYSTAL = "so_crystal";
    static constexpr const char* SO_WHELL = "so_whell";
    // Crystals a new player starts with (the debug build's in brackets).
    static constexpr double START_CRYSTALS = 100;
    static constexpr double START_CRYSTALS_DEBUG = 1000;

    explicit GameStore(Token);
    ~GameStore();

    double getCrystals() const;
    // Adds `delta` crystals (a negative one spends), refreshes the "crystals" fields and
    // plays the gain sound for a positive delta, the spend sound otherwise.
    void addCrystals(double delta = 1);

    // Wheel-of-fortune spins held, rounded half up; 0 when the record holds no number.
    std::uint32_t getWheelOfFortune() const;
    void setWheelOfFortune(double count);

    // Binds `field` to a counter and shows the count at once; no field only makes the list.
    void addTextFieldToUpdate(const std::string& counter, const std::shared_ptr<pyrel::TextField>& field);

private:
    void open();
    void updateTextFields(const std::string& counter);
    double number(const char* key) const;
    void write();

    platform::LocalStore _so;
    nlohmann::json _record = nlohmann::json::object();
    std::map<std::string, std::vector<std::weak_ptr<pyrel::TextField>>> _fields;
};

}  // namespace game
