#pragma once
#include <filesystem>

#include "platform/analytics/AnalyticsSink.hpp"

namespace platform {

// The desktop build's tracker: appends one JSON line per event to a file in the data
// folder instead of sending it anywhere.
class FileAnalyticsSink final : public AnalyticsSink {
public:
    explicit FileAnalyticsSink(std::filesystem::path file) : _file(std::move(file)) {}
    void send(const std::string& trackingId, const std::string& category, const std::string& action) override;

private:
    std::filesystem::path _file;
};

}  // namespace platform
