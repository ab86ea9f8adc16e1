/*
 * Collects the runtime's trace lines through a sink that points back at this object.
 */
#include "tests/support/TraceCapture.hpp"

#include <algorithm>

#include "platform/loop/Runtime.hpp"

namespace test {

TraceCapture::TraceCapture() {
    platform::Runtime::instance().trace().setSink([this](const std::string& line) { _lines.push_back(line); });
}

TraceCapture::~TraceCapture() {
    // The sink holds `this`, so it must go before the object does, unless the runtime went first.
    if (platform::Runtime::exists()) platform::Runtime::instance().trace().setSink(nullptr);
}

bool TraceCapture::contains(const std::string& line) const { return count(line) > 0; }

std::size_t TraceCapture::count(const std::string& line) const {
    return static_cast<std::size_t>(std::count(_lines.begin(), _lines.end(), line));
}

}  // namespace test
