#pragma once
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "game/games/structure/BillingStructure.hpp"
#include "game/games/structure/BonusStructure.hpp"
#include "game/games/structure/ConfigElement.hpp"
#include "game/games/structure/MedalStructure.hpp"
#include "game/games/structure/PackStructure.hpp"
#include "game/games/structure/ScoreStructure.hpp"

namespace game {

// The game-rules model: the whole game configuration read from its root element `game`.
// It keeps a copy of that element, so it does not depend on the caller's document. Packs,
// scores and medals are kept by id (a later id replaces an earlier one); nothing changes
// after construction.
class GameStructure {
public:
    template <class Record>
    using ById = std::map<std::string, std::shared_ptr<const Record>>;

    explicit GameStructure(const pugi::xml_node& root);

    const ById<PackStructure>& packs() const { return _packs; }
    // The pack of that id, or nullptr.
    std::shared_ptr<const PackStructure> getPack(const std::string& id) const;
    const ById<ScoreStructure>& scores() const { return _scores; }
    // The achievement of that id, or nullptr.
    std::shared_ptr<const MedalStructure> getMedalStructureByID(const std::string& id) const;
    const BonusStructure& bonuses() const { return _bonuses; }
    const BillingStructure& billing() const { return _billing; }

    double costLife() const;
    double costPin() const;
    double cointsToOneCrystal() const;
    // Seconds to regain a life while k + 1 lives are missing, for each k; its length is
    // the greatest number of lives. Parsed at every call.
    nlohmann::json life() const;
    std::string facebookAppID() const;
    std::string facebookAppUrl() const;
    std::string facebookInviteUrl() const;
    std::string facebookInviteImage() const;
    std::string facebookShareUrl() const;
    std::string facebookShareImage() const;
    std::string gcmAndroidSenderID() const;
    std::string gcmIOsSenderID() const;

private:
    ConfigElement _root;
    ById<PackStructure> _packs;
    ById<ScoreStructure> _scores;
    ById<MedalStructure> _medals;
    BonusStructure _bonuses;
    BillingStructure _billing;
};

}  // namespace game
