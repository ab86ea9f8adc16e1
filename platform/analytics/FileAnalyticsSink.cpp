#include "platform/analytics/FileAnalyticsSink.hpp"

#include <fstream>

#include <nlohmann/json.hpp>

namespace platform {

void FileAnalyticsSink::send(const std::string& trackingId, const std::string& category, const std::string& action) {
    std::error_code error;
    std::filesystem::create_directories(_file.parent_path(), error);
    std::ofstream out(_file, std::ios::app);
    if (!out) return;
    out << nlohmann::json{{"tid", trackingId}, {"category", category}, {"action", action}}.dump() << '\n';
}

}  // namespace platform
