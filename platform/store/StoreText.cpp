#include "platform/store/StoreText.hpp"

namespace platform::store_text {

using nlohmann::json;

std::optional<json> read(const std::string& text) {
    bool tooDeep = false;
    // The depth given is the number of containers around the one that starts; returning
    // false drops it, so the deep part is never built.
    auto limitDepth = [&tooDeep](int depth, json::parse_event_t event, json&) {
        bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        if (opens && depth >= MAX_DEPTH) tooDeep = true;
        return !tooDeep;
    };
    json parsed = json::parse(text, limitDepth, false);
    if (tooDeep || parsed.is_discarded()) return std::nullopt;
    return parsed;
}

std::string write(const json& document) { return document.dump(-1, ' ', false, json::error_handler_t::replace); }

json repaired(const json& value) { return json::parse(write(value)); }

}  // namespace platform::store_text
