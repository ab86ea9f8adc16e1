/*
 * Turns an opener's loosely typed page request into a frame index, steps that index round the ends
 * and words it for display; nothing is stored, so the caller keeps the current frame and passes
 * the count each time.
 */
#include "game/forms/HelpPages.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

namespace game::HelpPages {

std::optional<double> requestedPage(const std::any& value) {
    if (const auto* number = std::any_cast<double>(&value)) return *number;
    if (const auto* number = std::any_cast<int>(&value)) return *number;
    if (const auto* json = std::any_cast<nlohmann::json>(&value); json && json->is_number()) return json->get<double>();
    return std::nullopt;
}

std::size_t firstFrame(std::optional<double> page, std::size_t count) {
    // The finite check comes before the cast, since converting NaN or infinity to an integer is
    // undefined. With 5 pages, 2.7 gives frame 1 and 9 gives frame 4.
    if (!page || !std::isfinite(*page) || count == 0 || *page <= 1) return 0;
    const double last = static_cast<double>(count);
    return static_cast<std::size_t>((*page >= last ? last : std::floor(*page)) - 1);
}

std::size_t stepFrame(std::size_t frame, std::size_t count, int step) {
    if (count == 0) return 0;
    if (step < 0) return frame == 0 || frame >= count ? count - 1 : frame - 1;
    return frame + 1 >= count ? 0 : frame + 1;
}

std::string caption(std::size_t frame, std::size_t count) {
    return std::to_string(count == 0 ? 0 : frame + 1) + "/" + std::to_string(count);
}

}  // namespace game::HelpPages
