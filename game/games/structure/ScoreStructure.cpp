/*
 * Reads a leaderboard's ids from its element at each call; an id that is absent comes back as an
 * empty string.
 */
#include "game/games/structure/ScoreStructure.hpp"

namespace game {

ScoreStructure::ScoreStructure(ConfigElement score) : _score(std::move(score)) {}

std::string ScoreStructure::id() const { return _score.text("id"); }
std::string ScoreStructure::webID() const { return _score.text("web_id"); }
std::string ScoreStructure::iOsID() const { return _score.text("ios_id"); }
std::string ScoreStructure::androidID() const { return _score.text("android_id"); }

}  // namespace game
