#pragma once
#include <cstdint>
#include <vector>

namespace game {

class GameStructure;

// The configuration's life list: entry n (from 1) is the length in seconds of the life
// period that runs while n lives are missing; its length is the greatest number of lives.
// A list that is not an array is empty; an entry that is not a number lasts 0 seconds.
class LifeList {
public:
    explicit LifeList(const GameStructure& rules);

    std::uint32_t maximum() const { return static_cast<std::uint32_t>(_seconds.size()); }
    // The period while `missing` lives are missing (1 to maximum); 0 outside that range.
    std::uint32_t periodSeconds(std::uint32_t missing) const;
    // Seconds of the periods while 1 to `missing` lives are missing, all at full length.
    std::uint64_t secondsToRefill(std::uint32_t missing) const;

private:
    std::vector<std::uint32_t> _seconds;
};

}  // namespace game
