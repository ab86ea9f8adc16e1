#pragma once
#include <string>

namespace platform {

// Where analytics events go: a category and an action.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void send(const std::string& trackingId, const std::string& category, const std::string& action) = 0;
};

}  // namespace platform
