#pragma once
#include <string>

#include "platform/core/Singletons.hpp"

namespace game {

// Turns the game's leaderboard ids into the platform's boards: Game Center on iOS, Google
// Play games on Android, and on the web the portal's score page (shown only, never
// submitted to). The platform ids come from the game configuration; a board it lacks, or
// one without an id on this platform, is shown and submitted nowhere. Nothing is reported
// back to the caller.
class GameLeaderboards : public platform::Singleton<GameLeaderboards> {
public:
    static constexpr const char* TOP_SCORE = "top";
    static constexpr const char* HOUSES_EASY = "1:easy";
    static constexpr const char* HOUSES_MEDIUM = "1:medium";
    static constexpr const char* HOUSES_HARD = "1:hard";
    static constexpr const char* CARS_EASY = "2:easy";
    static constexpr const char* CARS_MEDIUM = "2:medium";
    static constexpr const char* CARS_HARD = "2:hard";
    static constexpr const char* TANKS_EASY = "3:easy";
    static constexpr const char* TANKS_MEDIUM = "3:medium";
    static constexpr const char* TANKS_HARD = "3:hard";
    static constexpr const char* SHIPS_EASY = "4:easy";
    static constexpr const char* SHIPS_MEDIUM = "4:medium";
    static constexpr const char* SHIPS_HARD = "4:hard";
    static constexpr const char* ROCKETS_EASY = "5:easy";
    static constexpr const char* ROCKETS_MEDIUM = "5:medium";
    static constexpr const char* ROCKETS_HARD = "5:hard";
    static constexpr const char* MOON_EASY = "6:easy";
    static constexpr const char* MOON_MEDIUM = "6:medium";
    static constexpr const char* MOON_HARD = "6:hard";

    explicit GameLeaderboards(Token) {}

    // The board of a pack and mode: pack id, a colon, mode ("2:medium").
    static std::string boardID(const std::string& packId, const std::string& modeId);

    void showByID(const std::string& id);
    void show(const std::string& packId, const std::string& modeId);
    void submitByID(const std::string& id, double value);
    void submit(const std::string& packId, const std::string& modeId, double value);

private:
    // On the web: the portal's score page, or its home page when the API cannot open it.
    static void showPortalScores();
};

}  // namespace game
