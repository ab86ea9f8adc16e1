/*
 * Spreads a server answer over the friend list: each key is matched to a friend by id, its value
 * is turned into one JSON record, and the store's score reader then picks every pack and mode out
 * of that record. A text that does not parse is traced and replaced by an empty object, so the
 * loop goes on to the next friend.
 */
#include "game/games/FriendScores.hpp"

#include <algorithm>

#include "framework/extensions/structure/AmbrixFaceBookUser.hpp"
#include "game/GameEngine.hpp"
#include "game/GameStore.hpp"
#include "platform/loop/Runtime.hpp"

namespace game {

namespace {

constexpr const char* PARSE_ERROR_LINE = "initScoreForFriends";

// Steps over null entries in the list and gives null when no id matches.
std::shared_ptr<ambrix::AmbrixFaceBookUser> friendOf(const ambrix::IAmbrixFaceBookInterface::FriendList& friends,
                                                     const std::string& id) {
    auto found = std::find_if(friends.begin(), friends.end(),
                              [&](const auto& user) { return user && user->id() == id; });
    return found == friends.end() ? nullptr : *found;
}

// The friend's record from its JSON text; an empty one when it does not parse. A record
// sent as an object is taken as it is.
nlohmann::json savedRecord(const nlohmann::json& value) {
    if (value.is_object()) return value;
    if (value.is_string()) {
        // The parser throws on malformed text.
        try {
            return nlohmann::json::parse(value.get<std::string>());
        } catch (const std::exception& error) {
            platform::Runtime::instance().trace().write(std::string(PARSE_ERROR_LINE) + " " + error.what());
            return nlohmann::json::object();
        }
    }
    platform::Runtime::instance().trace().write(std::string(PARSE_ERROR_LINE) + " the record is no text");
    return nlohmann::json::object();
}

}  // namespace

void FriendScores::update(const nlohmann::json& result, const ambrix::IAmbrixFaceBookInterface::FriendList& friends) {
    // On an array, items() would hand out the indexes as keys, which are no friend ids.
    if (!result.is_object()) return;
    const auto& store = GameStore::instance();
    const auto& packs = GameEngine::instance().getGameStructure().packs();
    for (const auto& [id, value] : result.items()) {
        auto user = friendOf(friends, id);
        if (!user) continue;
        const nlohmann::json record = savedRecord(value);
        for (const auto& pack : packs) {
            for (const char* mode : GameStore::MODES) user->setScore(pack.first, mode, store.getScoreByData(pack.first, mode, record));
        }
    }
}

}  // namespace game
