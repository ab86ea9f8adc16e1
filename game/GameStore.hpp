#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/PassEndWrite.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/store/LocalStore.hpp"

namespace pyrel {
class TextField;
}

namespace game {

class GameStoreHooks;

// Everything the player owns and has achieved, in one record kept under "so_store" in the
// platform store named by the application id, exactly as the descriptor writes it. The
// record changes in memory and is handed to the platform store at the end of the loop
// pass that changed it, which writes it behind on its writer's thread, so no pass waits
// on the disk; it is written and synced before the call returns when the application
// goes to the background, when the store goes away and for a write asked for at once. Counters on screen are text fields bound by name, held
// weakly and refreshed on every change. A server snapshot merges in by the rule of
// `restore`; only finite counts of at least 0 are taken from it.
// Invariant: `_record` is a map holding every key of the opening's start values.
class GameStore : public platform::Singleton<GameStore> {
public:
    // Counter names of the bound text fields.
    static constexpr const char* COINTS = "coint";
    static constexpr const char* CRYSTALS = "crystals";
    // The record in the platform store, and its keys.
    static constexpr const char* STORE_KEY = "so_store";
    static constexpr const char* SO_COINTS = "so_coints";
    static constexpr const char* SO_CRYSTAL = "so_crystal";
    static constexpr const char* SO_LAST_BONUS_DATA = "so_last_bonus_data";
    static constexpr const char* SO_RATING = "so_rating";
    static constexpr const char* SO_WHELL = "so_whell";
    static constexpr const char* SO_FB_LIKE = "so_fb_like";
    static constexpr const char* SO_FB_SHARE = "so_fb_share";
    static constexpr const char* SO_LIFES = "so_lifes";
    static constexpr const char* SO_LIFES_DATE = "so_lifes_date";
    static constexpr const char* SO_PACK = "so_pack";
    static constexpr const char* SO_MODE = "so_mode";
    static constexpr const char* SO_SCORE = "so_score";
    static constexpr const char* SO_LOCKED = "so_locked";
    static constexpr const char* SO_FB_RESTORED = "so_fb_restored";
    // The prize of the wheel spin under way, from its price to its stop (PlayerRecordSpin).
    static constexpr const char* SO_WHELL_PRIZE = "so_whell_prize";
    // A pack's crushed total is kept under this prefix and the pack id.
    static constexpr const char* COL_PREFIX = "col_";
    static constexpr std::array<const char*, 3> MODES{"easy", "medium", "hard"};

    explicit GameStore(Token);
    ~GameStore();

    // Generic access. A snapshot read that fails gives nothing and a line.
    std::optional<nlohmann::json> getProperty(const std::string& key, const nlohmann::json* snapshot = nullptr) const;
    void setProperty(const std::string& key, nlohmann::json value, bool flush = false);

    double getCoints(const nlohmann::json* snapshot = nullptr) const;
    void setCoints(double value);
    // A negative delta spends and sounds it; the callers check the balance first.
    void addCoints(double delta = 1);
    double getCrystals(const nlohmann::json* snapshot = nullptr) const;
    void setCrystals(double value);
    // Sounds a gain above 0, a spend otherwise (0 included).
    void addCrystals(double delta = 1);

    double getScore(const std::string& packId, const std::string& modeId) const;
    double getScoreByData(const std::string& packId, const std::string& modeId, const nlohmann::json& snapshot) const;
    // Keeps the higher score as the best, reports a new best to the leaderboards and the
    // best to the player record. Does not set the changed flag.
    void setScore(const std::string& packId, const std::string& modeId, double score);
    double getTotalScore() const;
    bool isModeLocked(const std::string& packId, const std::string& modeId,
                      const nlohmann::json* snapshot = nullptr) const;
    void unlockedMode(const std::string& packId, const std::string& modeId);

    double getLifes() const;
    void setLifes(double value);
    // The start of the running life period in ms since 1970; the current time when the
    // record holds no number.
    double getLifesDate() const;
    void setLifesDate(double value);
    double getBonusLastData() const;
    void setBonusLastData(double value);
    // Wheel-of-fortune spins held, rounded half up both ways; 0 when the record holds no number.
    std::uint32_t getWheelOfFortune() const;
    void setWheelOfFortune(double count);
    // The prize of a spin that has just taken its price, kept until the wheel stops: taken
    // in the same pass as the price, so the same write holds both.
    void keepSpinPrize(double prize);
    // The wheel stopped, its prize paid in the same pass, or it closed first, forfeiting it.
    void dropSpinPrize();

    // Binds `field` to a counter and shows the count at once; no field only makes the list.
    void addTextFieldToUpdate(const std::string& counter, const std::shared_ptr<pyrel::TextField>& field);

    // The live record, as the game server is sent it.
    const nlohmann::json& getStoredData() const { return _record; }
    // Returns once the record handed to the platform store's writer is on disk.
    void waitUntilWritten() { _so.waitUntilWritten(); }
    // In the web edition with the social network supported, sends the record to the server now.
    void checkSave();
    // Merges the server's answer to a connect (player id to saved record); `bonus` is the
    // connect reward already added to the local crystals.
    void restore(const nlohmann::json& serverResult, double bonus = 0);
    // The record may differ from what the game server last acknowledged.
    bool isChanged() const { return _changed; }
    void changed(bool value) { _changed = value; }

    void setHooks(std::shared_ptr<GameStoreHooks> hooks) { _hooks = std::move(hooks); }

private:
    void open();
    void write();
    // Written and synced before returning, overtaking the platform store's writer.
    void writeNow();
    // A change made straight in the record: written at the end of the pass.
    void touched() { _write.mark(); }
    std::optional<nlohmann::json> snapshotOf(const nlohmann::json& serverResult) const;
    void merge(const nlohmann::json& snapshot, double bonus);
    double number(const char* key, const nlohmann::json* snapshot = nullptr) const;
    bool setCounter(const char* key, const char* counter, double value);
    void updateTextFields(const std::string& counter);
    void reportScore(const std::string& packId, const std::string& modeId, double best, bool isNewBest);

    platform::LocalStore _so;
    nlohmann::json _record = nlohmann::json::object();
    bool _changed = true;
    PassEndWrite _write;
    platform::Subscription _background;
    std::shared_ptr<GameStoreHooks> _hooks;
    std::map<std::string, std::vector<std::weak_ptr<pyrel::TextField>>> _fields;
};

}  // namespace game
