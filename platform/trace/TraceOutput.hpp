#pragma once
#include <functional>
#include <string>

namespace platform {

// The runtime's debug output: one text line at a time, to stderr unless a test captures it.
class TraceOutput {
public:
    using Sink = std::function<void(const std::string&)>;
    void write(const std::string& line);
    void setSink(Sink sink) { _sink = std::move(sink); }

private:
    Sink _sink;
};

}  // namespace platform
