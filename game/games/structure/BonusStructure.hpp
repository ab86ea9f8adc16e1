#pragma once
#include <string>

#include "game/games/structure/ConfigElement.hpp"

namespace game {

// The social bonuses (the root's `bonuses` element): for logging in, a like, a share and
// an invitation, the amount of each reward kind, read from a child named by the kind.
class BonusStructure {
public:
    static constexpr const char* CRYSTALS = "crystals";
    static constexpr const char* COINTS = "coints";

    explicit BonusStructure(ConfigElement bonuses);

    // The amount of that kind; 0 when absent.
    double getConnect(const std::string& kind) const;
    double getLikes(const std::string& kind) const;
    double getShare(const std::string& kind) const;
    double getInvite(const std::string& kind) const;

private:
    double amount(const char* reward, const std::string& kind) const;

    ConfigElement _bonuses;
};

}  // namespace game
