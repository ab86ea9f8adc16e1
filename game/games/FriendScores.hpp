#pragma once
#include <nlohmann/json.hpp>

#include "framework/extensions/IAmbrixFaceBookInterface.hpp"

namespace game {

// Puts the best scores of the friends' saved records, as the game server hands them out
// (friend's id to the JSON text of that friend's record), on the friends' user records:
// every pack of the game's rules in every mode. A key that names no friend is skipped; a
// value that is no JSON text counts as an empty record, so that friend's scores become 0;
// friends the answer does not name keep theirs.
class FriendScores {
public:
    static void update(const nlohmann::json& result, const ambrix::IAmbrixFaceBookInterface::FriendList& friends);
};

}  // namespace game
