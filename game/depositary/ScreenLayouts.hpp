#pragma once
#include <optional>

#include <nlohmann/json.hpp>

namespace game {

// The layout records of the screen assets, kept in the embedded "screen_layouts.json":
// one object keyed by asset name, each value the asset's root record. The screen-art
// store hands it to its base as its layout description.
struct ScreenLayouts {
    static constexpr const char* FILE = "screen_layouts.json";

    // The parsed file; nothing (after a log line) when it is missing or not an object.
    static std::optional<nlohmann::json> embedded();
};

}  // namespace game
