#pragma once
#include <optional>
#include <string>

#include "game/games/structure/ConfigElement.hpp"

namespace game {

// One store product (an `item` of the billing section). Every property is read from the
// element at each access; `value` stays text, for the caller to convert.
class InAppProductStructure {
public:
    explicit InAppProductStructure(ConfigElement item);

    std::string id() const;
    std::string value() const;
    std::string iosID() const;
    std::string androidID() const;
    std::string facebookID() const;
    // The id of the store this edition buys from: the App Store's on iOS, Google Play's on
    // Android, none elsewhere (the web edition, the desktop).
    std::optional<std::string> billingID() const;
    std::string name() const;
    std::string cost() const;
    // A consumable product; clear: a permanent one.
    bool countable() const;

private:
    ConfigElement _item;
};

}  // namespace game
