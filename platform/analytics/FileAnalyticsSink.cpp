/*
 * Writes each event as a line of JSON, opening the file anew in append mode so earlier lines stay.
 */
#include "platform/analytics/FileAnalyticsSink.hpp"

#include <fstream>

#include "platform/core/JsonText.hpp"

namespace platform {

void FileAnalyticsSink::send(const std::string& trackingId, const std::string& category, const std::string& action) {
    std::error_code error;
    // A failure here is not thrown; if the file then cannot be opened, the event is dropped
    // silently.
    std::filesystem::create_directories(_file.parent_path(), error);
    std::ofstream out(_file, std::ios::app);
    if (!out) return;
    out << jsonText({{"tid", trackingId}, {"category", category}, {"action", action}}) << '\n';
}

}  // namespace platform
