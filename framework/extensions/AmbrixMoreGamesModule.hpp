#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "framework/extensions/structure/AmbrixGameStructure.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/time/MillisecondTimers.hpp"

namespace ambrix {

// The maker's other games, for cross-promotion. The list comes from the hub's
// `more_games_url` (https only, answered within 30 s) and is merged into hub store key
// "games": one entry per game offered on this platform, with the player's seen flag
// (every game counts as seen on the first run) and its place in the list. A load that
// fails keeps the stored list untouched; the copy built into the application stands in
// only while nothing is stored. The module counts the games not yet seen, tells whether the list names a newer
// version of this application, and raises local notifications about both.
class AmbrixMoreGamesModule : public platform::EventDispatcher, public platform::Singleton<AmbrixMoreGamesModule> {
public:
    static constexpr const char* STORE_KEY = "games";
    static constexpr const char* BUILT_IN_LIST = "moregames.xml";
    static constexpr const char* LOAD_ERROR = "Error loading ";
    // A load not answered by then has failed.
    static constexpr double LOAD_TIMEOUT_MS = 30000;
    // More games than the views can show (24) and some room for the list to grow: a
    // longer list is refused whole, as a failed load, before anything of it is stored.
    static constexpr std::size_t MAX_GAMES = 32;

    explicit AmbrixMoreGamesModule(Token);
    ~AmbrixMoreGamesModule() override;

    void ini();
    // Loads the list again, unless a load is running or the last merge ended 1000 ms ago
    // or less.
    void update();
    // Raises the notifications now, or right after the merge in progress.
    void natificate();

    bool initialized() const { return _bIinitialized; }
    // The stored games, last of the list first; a copy.
    std::vector<AmbrixGameStructure> games() const;
    std::uint32_t isNewGamesNotification() const;
    bool isUpdateNotification() const;
    std::uint32_t amount_notifications() const;
    void clearNewGamesNotifications();

    // Whether `listed` is a newer dotted version than `own`. Parts compare as numbers from
    // the left over as many parts as `own` has; a part that is not a number on either side
    // is skipped.
    static bool isNewerVersion(const std::string& own, const std::string& listed);

private:
    void endLoad(std::shared_ptr<const pugi::xml_document> xml, const std::string& url);
    static bool isGamesList(const pugi::xml_document& xml);
    void merge(const pugi::xml_document& xml);
    void finishLoad();
    void notify();
    static std::optional<nlohmann::json> storedGames();

    bool _bIinitialized = false;
    bool _bLoading = false;
    bool _bFirst = false;
    // Steady-clock time of the end of the last merge; none before the first.
    std::optional<double> _nLastUpdateTime;
    double _nTimeInterval = 1000;
    std::uint64_t _loadNumber = 0;
    platform::TimerHandle _loadTimeout;
    platform::Subscription _pendingNotification;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace ambrix
