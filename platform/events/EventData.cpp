/*
 * Reads a stored number as a double by trying one arithmetic type after another, and gives nothing
 * for a missing key or another type.
 */
#include "platform/events/EventData.hpp"

#include <cstdint>

namespace platform {

std::optional<double> EventData::number(const std::string& key) const {
    auto found = _fields.find(key);
    if (found == _fields.end()) return std::nullopt;
    const std::any& value = found->second;
    // any_cast matches the exact type and converts nothing, so each type needs its own line.
    if (auto v = std::any_cast<double>(&value)) return *v;
    if (auto v = std::any_cast<float>(&value)) return *v;
    if (auto v = std::any_cast<int>(&value)) return *v;
    if (auto v = std::any_cast<unsigned>(&value)) return *v;
    if (auto v = std::any_cast<std::int64_t>(&value)) return static_cast<double>(*v);
    if (auto v = std::any_cast<std::uint64_t>(&value)) return static_cast<double>(*v);
    return std::nullopt;
}

}  // namespace platform
