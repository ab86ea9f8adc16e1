/*
 * Matches categories by exact, case-sensitive text, so repeated names change nothing, and hands
 * finished lines to the runtime's trace.
 */
#include "framework/core/AmbrixTraceModule.hpp"

#include <algorithm>

#include "platform/loop/Runtime.hpp"

namespace ambrix {

bool AmbrixTraceModule::isEnabled(const std::string& category) const {
    return std::find(_arr.begin(), _arr.end(), category) != _arr.end();
}

void AmbrixTraceModule::write(const std::string& line) { platform::Runtime::instance().trace().write(line); }

}  // namespace ambrix
