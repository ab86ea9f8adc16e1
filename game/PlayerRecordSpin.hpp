#pragma once
#include <nlohmann/json.hpp>

namespace game {

// A wheel spin takes its price when it starts and pays its prize when it stops, hundreds
// of frames later. From the one to the other the player record keeps the prize the spin
// will stop on ("so_whell_prize"), written with the price and dropped with the payment,
// so a game that ends while the wheel turns (a kill, a crash, a quit) loses neither: a
// record that still keeps a prize when it is opened gets it once then.
struct PlayerRecordSpin {
    // Adds a kept prize to the crystals and drops it, with one line; a kept value that is
    // not a prize is dropped with its line. False when the record kept nothing.
    static bool creditUnlanded(nlohmann::json& record);
};

}  // namespace game
