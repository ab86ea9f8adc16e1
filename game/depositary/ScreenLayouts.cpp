/*
 * Turns the embedded layout file into a JSON object, or into a log line and no value.
 */
#include "game/depositary/ScreenLayouts.hpp"

#include "framework/core/AmbrixTraceModule.hpp"
#include "platform/files/EmbeddedFiles.hpp"

namespace game {

std::optional<nlohmann::json> ScreenLayouts::embedded() {
    const auto bytes = platform::EmbeddedFiles::find(FILE);
    // The false switches exceptions off: malformed text gives a discarded value, which is not an
    // object and so takes the error branch below.
    auto document = bytes ? nlohmann::json::parse(*bytes, nullptr, false) : nlohmann::json();
    if (!bytes || !document.is_object()) {
        ambrix::AmbrixTraceModule::instance().log(ambrix::AmbrixTraceModule::SYSTEM, "Error embedded data", FILE,
                                                  bytes ? "not an object of layout records" : "missing");
        return std::nullopt;
    }
    return document;
}

}  // namespace game
