/*
 * Copies the configuration root once, then builds id-keyed maps of packs, scores and medals from
 * its list elements. The records and the bonus and billing sections point into that same copied
 * document and share its ownership. Plain values are not cached: each getter reads the root's
 * child again.
 */
#include "game/games/structure/GameStructure.hpp"

namespace game {

namespace {

// The id is read before the element is moved into its record, as the moved-from element can no
// longer be relied on. An entry without an id is filed under the empty string.
template <class Record>
void keepById(GameStructure::ById<Record>& map, const ConfigElement& list, const char* entry) {
    for (auto& element : list.children(entry)) {
        auto id = element.text("id");
        map[id] = std::make_shared<const Record>(std::move(element));
    }
}

// The result shares ownership, so a record that a caller holds outlives this model.
template <class Record>
std::shared_ptr<const Record> findById(const GameStructure::ById<Record>& map, const std::string& id) {
    auto found = map.find(id);
    return found == map.end() ? nullptr : found->second;
}

}  // namespace

// Members are initialised in declaration order, so _root has to stay declared ahead of the
// sections taken from it. A missing list element yields no entries and leaves its map empty.
GameStructure::GameStructure(const pugi::xml_node& root)
    : _root(ConfigElement::copyOf(root)), _bonuses(_root.child("bonuses")), _billing(_root.child("billing")) {
    keepById(_packs, _root.child("packs"), "pack");
    keepById(_scores, _root.child("scores"), "score");
    keepById(_medals, _root.child("medals"), "medal");
}

std::shared_ptr<const PackStructure> GameStructure::getPack(const std::string& id) const { return findById(_packs, id); }
std::shared_ptr<const MedalStructure> GameStructure::getMedalStructureByID(const std::string& id) const {
    return findById(_medals, id);
}

double GameStructure::costLife() const { return _root.number("cost_life"); }
double GameStructure::costPin() const { return _root.number("cost_pin"); }
double GameStructure::cointsToOneCrystal() const { return _root.number("coints_to_one_crystal"); }
nlohmann::json GameStructure::life() const { return _root.json("life"); }
std::string GameStructure::facebookAppID() const { return _root.text("facebook_app_id"); }
std::string GameStructure::facebookAppUrl() const { return _root.text("facebook_app_url"); }
std::string GameStructure::facebookInviteUrl() const { return _root.text("facebook_invite_url"); }
std::string GameStructure::facebookInviteImage() const { return _root.text("facebook_invite_image"); }
std::string GameStructure::facebookShareUrl() const { return _root.text("facebook_share_url"); }
std::string GameStructure::facebookShareImage() const { return _root.text("facebook_share_image"); }
std::string GameStructure::gcmAndroidSenderID() const { return _root.text("gcm_andoid_sender_id"); }
std::string GameStructure::gcmIOsSenderID() const { return _root.text("gcm_ios_sender_id"); }

}  // namespace game
